/*
 * Keeps dictionary entries in one vector, in the order they were added, with an optional hash
 * table of their positions beside it. Small dictionaries are scanned; a lookup in a larger one
 * builds the table when it is absent, and appends then keep it current. The table is only a cache:
 * code that shifts or replaces the entries must drop it, or lookups would land on wrong positions.
 * Find, Set, operator[] and Erase all locate keys through IndexOf, which chooses between scan and
 * table.
 */
#include "progress/JsonValue.h"

#include <functional>

namespace tovrin {

namespace {

/// Below this many keys a linear scan beats hashing.
constexpr std::size_t kLinearScanLimit = 8;
// The largest size_t, which no entry position reaches.
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

std::size_t HashKey(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

}  // namespace

/// Open-addressing table of entry positions (position + 1; 0 marks a free slot). The
/// capacity is a power of two at least twice the number of entries.
struct JsonDictionary::Index {
    // Positions rather than pointers, so the table stays valid when the entry vector reallocates.
    std::vector<std::uint32_t> slots;
    std::size_t mask = 0;

    explicit Index(std::size_t entryCount) {
        // For 9 entries, 16 is below 18, so the capacity becomes 32 and the mask 31. A power of
        // two lets "& mask" stand in for the remainder.
        std::size_t capacity = 16;
        while (capacity < entryCount * 2) capacity *= 2;
        slots.assign(capacity, 0);
        mask = capacity - 1;
    }
};

// Defaulted here and not in the header because unique_ptr needs the complete Index type to destroy
// it.
JsonDictionary::JsonDictionary() = default;
JsonDictionary::~JsonDictionary() = default;
// The copy starts without a table and builds its own at the first lookup that needs one.
JsonDictionary::JsonDictionary(const JsonDictionary& other) : entries_(other.entries_) {}
JsonDictionary::JsonDictionary(JsonDictionary&& other) noexcept = default;
JsonDictionary& JsonDictionary::operator=(JsonDictionary&& other) noexcept = default;

JsonDictionary& JsonDictionary::operator=(const JsonDictionary& other) {
    if (this != &other) {
        entries_ = other.entries_;
        // The old table describes the replaced entries.
        index_.reset();
    }
    return *this;
}

JsonDictionary::JsonDictionary(std::vector<JsonEntry> entries) : entries_(std::move(entries)) {
    if (HasDuplicateKeys())
        RemoveDuplicateKeys();
}

bool JsonDictionary::HasDuplicateKeys() const {
    const std::size_t count = entries_.size();
    if (count <= kLinearScanLimit) {
        // At the limit of 8 entries this is at most 28 comparisons, with no allocation.
        for (std::size_t i = 1; i < count; ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (entries_[i].key == entries_[j].key)
                    return true;
            }
        }
        return false;
    }
    // Builds the index on the way: the common case (no repeats) keeps it.
    index_ = std::make_unique<Index>(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t slot = HashKey(entries_[i].key) & index_->mask;
        // Linear probing; it ends at a free slot, which exists because at most half the slots are
        // used.
        while (std::uint32_t stored = index_->slots[slot]) {
            if (entries_[stored - 1].key == entries_[i].key) {
                // The partial table covers only the entries before i; left in place, IndexOf would
                // trust it and miss the later ones.
                index_.reset();
                return true;
            }
            slot = (slot + 1) & index_->mask;
        }
        index_->slots[slot] = static_cast<std::uint32_t>(i + 1);
    }
    return false;
}

void JsonDictionary::RemoveDuplicateKeys() {
    std::vector<JsonEntry> all = std::move(entries_);
    entries_.clear();
    index_.reset();
    entries_.reserve(all.size());
    for (JsonEntry& entry : all) {
        // With a:1, b:2, a:3 the second a finds the first and overwrites its value, leaving a:3,
        // b:2.
        if (JsonValue* existing = Find(entry.key)) {
            *existing = std::move(entry.value);
            continue;
        }
        entries_.push_back(std::move(entry));
        // Find builds the table once more than 8 entries are kept; from then on an append must be
        // added too, or a later repeat of its key would go unnoticed.
        if (index_)
            AddToIndex(entries_.size() - 1);
    }
}

void JsonDictionary::BuildIndex() const {
    index_ = std::make_unique<Index>(entries_.size());
    // The table is already sized for the full count, so AddToIndex does not grow it and call back
    // here.
    for (std::size_t i = 0; i < entries_.size(); ++i) AddToIndex(i);
}

void JsonDictionary::AddToIndex(std::size_t position) const {
    // Keeps half the slots free: a table of 32 takes 16 entries, and the 17th (34 > 32) leads to a
    // rebuild with 64.
    if ((position + 1) * 2 > index_->slots.size()) {
        BuildIndex();  // grows; re-adds every entry including this one
        return;
    }
    std::size_t slot = HashKey(entries_[position].key) & index_->mask;
    while (index_->slots[slot] != 0) slot = (slot + 1) & index_->mask;
    index_->slots[slot] = static_cast<std::uint32_t>(position + 1);
}

std::size_t JsonDictionary::IndexOf(std::string_view key) const {
    if (entries_.size() <= kLinearScanLimit) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].key == key)
                return i;
        }
        return kNotFound;
    }
    // A lookup on a const dictionary can therefore allocate and write index_.
    if (!index_)
        BuildIndex();
    std::size_t slot = HashKey(key) & index_->mask;
    while (std::uint32_t stored = index_->slots[slot]) {
        if (entries_[stored - 1].key == key)
            return stored - 1;
        slot = (slot + 1) & index_->mask;
    }
    return kNotFound;
}

// The pointer aims into entries_, so a later append or Erase can invalidate it.
const JsonValue* JsonDictionary::Find(std::string_view key) const {
    const std::size_t i = IndexOf(key);
    return i == kNotFound ? nullptr : &entries_[i].value;
}

JsonValue* JsonDictionary::Find(std::string_view key) {
    const std::size_t i = IndexOf(key);
    return i == kNotFound ? nullptr : &entries_[i].value;
}

void JsonDictionary::Set(std::string_view key, JsonValue value) {
    if (JsonValue* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    entries_.push_back(JsonEntry{std::string(key), std::move(value)});
    if (index_)
        AddToIndex(entries_.size() - 1);
}

JsonValue& JsonDictionary::operator[](std::string_view key) {
    if (JsonValue* existing = Find(key))
        return *existing;
    // The key is known to be absent, so Set appends and back() is the new entry.
    Set(key, JsonValue());
    return entries_.back().value;
}

bool JsonDictionary::Erase(std::string_view key) {
    const std::size_t i = IndexOf(key);
    if (i == kNotFound)
        return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    index_.reset();  // positions after i moved; rebuilt on the next lookup
    return true;
}

void JsonDictionary::Clear() {
    entries_.clear();
    index_.reset();
}

bool JsonDictionary::operator==(const JsonDictionary& other) const {
    // Order counts: a:1, b:2 differs from b:2, a:1. The tables take no part.
    return entries_ == other.entries_;
}

bool JsonValue::IsNumber() const {
    const JsonType type = Type();
    return type == JsonType::Int32 || type == JsonType::Int64 || type == JsonType::Float ||
           type == JsonType::Double;
}

std::string_view JsonTypeName(JsonType type) {
    switch (type) {
        case JsonType::Null:
            return "Null";
        case JsonType::Bool:
            return "Bool";
        case JsonType::Int32:
            return "Int32";
        case JsonType::Int64:
            return "Int64";
        case JsonType::Float:
            return "Float";
        case JsonType::Double:
            return "Double";
        case JsonType::String:
            return "String";
        case JsonType::List:
            return "List";
        case JsonType::Dictionary:
            return "Dictionary";
    }
    // Reached only for a value outside the enumerators.
    return "Unknown";
}

}  // namespace tovrin
