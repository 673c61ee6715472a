#pragma once
// The form fields of a server request: a string-to-string map that enumerates its entries
// in insertion order, as the wire contract needs (the form carries the fields in the order
// the caller added them, while the signature sorts the keys itself).
//
// Standard library only, so the reference server can share it.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovrin {

class RequestParameters {
  public:
    using Entry = std::pair<std::string, std::string>;
    using const_iterator = std::vector<Entry>::const_iterator;

    RequestParameters() = default;
    /// Entries in the given order; a repeated key keeps its first position and last value.
    RequestParameters(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Set(e.first, e.second);
    }

    /// Adds a new entry at the end. Returns false (and changes nothing) when the key exists.
    bool Add(std::string_view key, std::string_view value) {
        if (Contains(key))
            return false;
        entries_.emplace_back(std::string(key), std::string(value));
        return true;
    }
    /// Replaces the value of an existing key in place, or adds the entry at the end.
    void Set(std::string_view key, std::string_view value) {
        if (std::string* existing = FindMutable(key)) {
            *existing = std::string(value);
        } else {
            entries_.emplace_back(std::string(key), std::string(value));
        }
    }
    /// Removes the entry; returns whether there was one.
    bool Remove(std::string_view key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == key) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The value of the key, or nullptr.
    const std::string* Find(std::string_view key) const {
        for (const Entry& e : entries_) {
            if (e.first == key)
                return &e.second;
        }
        return nullptr;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    bool operator==(const RequestParameters&) const = default;

  private:
    std::string* FindMutable(std::string_view key) {
        for (Entry& e : entries_) {
            if (e.first == key)
                return &e.second;
        }
        return nullptr;
    }

    std::vector<Entry> entries_;
};

}  // namespace tovrin
