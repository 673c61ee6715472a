#pragma once
// SerializableArray<T>: a fixed-length-style array whose elements live in the member
// `array`, so that the engine's JSON utility stores it as {"array":[...]} (see RecordJson.h).
// Every operation forwards to `array`.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

namespace tovrin {

template <class T>
class SerializableArray {
  public:
    std::vector<T> array;

    SerializableArray() = default;
    /// `capacity` default elements.
    explicit SerializableArray(std::size_t capacity) : array(capacity) {}
    explicit SerializableArray(std::vector<T> items) : array(std::move(items)) {}
    SerializableArray(std::initializer_list<T> items) : array(items) {}
    template <class Iterator>
    SerializableArray(Iterator first, Iterator last) : array(first, last) {}

    T& operator[](std::size_t index) { return array.at(index); }
    const T& operator[](std::size_t index) const { return array.at(index); }
    int Length() const { return static_cast<int>(array.size()); }

    void Add(T item) { array.push_back(std::move(item)); }
    void Insert(std::size_t index, T item) {
        array.insert(array.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    }
    /// Removes the first equal element; false when there is none.
    bool Remove(const T& item) {
        const auto found = std::find(array.begin(), array.end(), item);
        if (found == array.end())
            return false;
        array.erase(found);
        return true;
    }
    void RemoveAt(std::size_t index) {
        array.erase(array.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Clear() { array.clear(); }
    bool Contains(const T& item) const {
        return std::find(array.begin(), array.end(), item) != array.end();
    }
    /// The first element matching, or a default element when none does.
    T Find(const std::function<bool(const T&)>& match) const {
        const auto found = std::find_if(array.begin(), array.end(), match);
        return found == array.end() ? T{} : *found;
    }
    /// Index of the first equal element, or -1.
    int IndexOf(const T& item) const {
        const auto found = std::find(array.begin(), array.end(), item);
        return found == array.end() ? -1 : static_cast<int>(found - array.begin());
    }
    void Sort() { std::stable_sort(array.begin(), array.end()); }
    template <class Less>
    void Sort(Less less) {
        std::stable_sort(array.begin(), array.end(), less);
    }
    void Reverse() { std::reverse(array.begin(), array.end()); }
    std::vector<T> ToArray() const { return array; }

    auto begin() { return array.begin(); }
    auto end() { return array.end(); }
    auto begin() const { return array.begin(); }
    auto end() const { return array.end(); }

    bool operator==(const SerializableArray&) const = default;
};

}  // namespace tovrin
