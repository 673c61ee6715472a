#pragma once
// SerializableList<T>: a list that the engine's JSON utility can store. Its elements are held
// in the list itself; the member `list` is what gets written: OnBeforeSerialize copies the
// elements into it, OnAfterDeserialize replaces the elements by its contents. Stored text is
// {"list":[...]} (see RecordJson.h).

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace tovrin {

template <class T>
class SerializableList {
  public:
    /// The serialised copy of the elements.
    std::vector<T> list;

    SerializableList() = default;
    SerializableList(std::initializer_list<T> items) : items_(items) {}
    explicit SerializableList(std::vector<T> items) : items_(std::move(items)) {}

    void OnBeforeSerialize() { list = items_; }
    void OnAfterDeserialize() { items_ = list; }

    T& operator[](std::size_t index) { return items_.at(index); }
    const T& operator[](std::size_t index) const { return items_.at(index); }
    int Count() const { return static_cast<int>(items_.size()); }
    void Add(T item) { items_.push_back(std::move(item)); }
    void Insert(std::size_t index, T item) {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    }
    bool Remove(const T& item) {
        const auto found = std::find(items_.begin(), items_.end(), item);
        if (found == items_.end())
            return false;
        items_.erase(found);
        return true;
    }
    void RemoveAt(std::size_t index) {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Clear() { items_.clear(); }
    bool Contains(const T& item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    int IndexOf(const T& item) const {
        const auto found = std::find(items_.begin(), items_.end(), item);
        return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    }
    void Sort() { std::stable_sort(items_.begin(), items_.end()); }
    void Reverse() { std::reverse(items_.begin(), items_.end()); }
    const std::vector<T>& Items() const { return items_; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// Equal elements (the serialised copy is not compared).
    bool operator==(const SerializableList& other) const { return items_ == other.items_; }

  private:
    std::vector<T> items_;
};

}  // namespace tovrin
