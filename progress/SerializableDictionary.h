#pragma once
// SerializableDictionary<K, V>: a dictionary that the engine's JSON utility can store, in
// enumeration order (the order keys were first added). The members `keys` and `values` are
// what gets written: OnBeforeSerialize fills them from the pairs; OnAfterDeserialize clears
// the dictionary and adds the i-th key with the i-th value for every key that has a value.
// Stored text is {"keys":[...],"values":[...]} (see RecordJson.h). Lookups are linear: these
// dictionaries hold a few dozen pairs.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tovrin {

template <class K, class V>
class SerializableDictionary {
  public:
    std::vector<K> keys;
    std::vector<V> values;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<std::pair<K, V>> pairs) {
        for (const auto& [key, value] : pairs) Set(key, value);
    }

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : pairs_) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    void OnAfterDeserialize() {
        pairs_.clear();
        const std::size_t count = std::min(keys.size(), values.size());
        for (std::size_t i = 0; i < count; ++i) Set(keys[i], values[i]);
    }

    /// Adds or replaces (a replaced key keeps its place).
    void Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            pairs_.emplace_back(key, std::move(value));
        }
    }
    /// Adds a new key; false (and no change) when it is present.
    bool Add(const K& key, V value) {
        if (Find(key))
            return false;
        pairs_.emplace_back(key, std::move(value));
        return true;
    }
    /// The value under key, inserting a default one when absent.
    V& operator[](const K& key) {
        if (V* existing = Find(key))
            return *existing;
        pairs_.emplace_back(key, V{});
        return pairs_.back().second;
    }
    V* Find(const K& key) {
        for (auto& pair : pairs_) {
            if (pair.first == key)
                return &pair.second;
        }
        return nullptr;
    }
    const V* Find(const K& key) const {
        for (const auto& pair : pairs_) {
            if (pair.first == key)
                return &pair.second;
        }
        return nullptr;
    }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (found)
            value = *found;
        return found != nullptr;
    }
    bool Remove(const K& key) {
        const auto found = std::find_if(pairs_.begin(), pairs_.end(),
                                        [&](const auto& pair) { return pair.first == key; });
        if (found == pairs_.end())
            return false;
        pairs_.erase(found);
        return true;
    }
    void Clear() { pairs_.clear(); }
    int Count() const { return static_cast<int>(pairs_.size()); }

    auto begin() { return pairs_.begin(); }
    auto end() { return pairs_.end(); }
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }

    /// Same pairs in the same order (the serialised members are not compared).
    bool operator==(const SerializableDictionary& other) const { return pairs_ == other.pairs_; }

  private:
    std::vector<std::pair<K, V>> pairs_;
};

}  // namespace tovrin
