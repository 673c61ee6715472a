#pragma once
// SubscriberList<Args...>: an ordered list of callbacks with value semantics. Adding or
// removing gives a new list and leaves the old one as it was, so a dispatch that started over
// a list is never changed under it: callbacks added during it are not called, callbacks
// removed during it are still called if they come later.

#include <memory>
#include <vector>

#include "frame/Callback.h"

namespace tovrin {

template <class... Args>
class SubscriberList {
  public:
    using Item = Callback<Args...>;

    SubscriberList() = default;

    /// This list followed by `callback` (a callback already present is added again).
    SubscriberList Added(const Item& callback) const {
        auto items = std::make_shared<std::vector<Item>>(Items());
        items->push_back(callback);
        return SubscriberList(std::move(items));
    }

    /// This list less the last callback equal to `callback`; the same list if there is none.
    SubscriberList WithoutLast(const Item& callback) const {
        const std::vector<Item>& items = Items();
        for (size_t i = items.size(); i-- > 0;) {
            if (items[i] == callback) {
                auto copy = std::make_shared<std::vector<Item>>(items);
                copy->erase(copy->begin() + static_cast<std::ptrdiff_t>(i));
                return SubscriberList(std::move(copy));
            }
        }
        return *this;
    }

    /// Calls every callback in list order over this list as it is now. A failure raised by a
    /// callback stops the dispatch and propagates.
    void Invoke(Args... args) const {
        const std::shared_ptr<const std::vector<Item>> taken = items_;
        if (!taken)
            return;
        for (const Item& callback : *taken) callback(args...);
    }

    bool Empty() const { return Size() == 0; }
    size_t Size() const { return items_ ? items_->size() : 0; }
    size_t Count(const Item& callback) const {
        size_t count = 0;
        for (const Item& item : Items()) count += item == callback ? 1 : 0;
        return count;
    }
    const std::vector<Item>& Items() const {
        static const std::vector<Item> empty;
        return items_ ? *items_ : empty;
    }

  private:
    explicit SubscriberList(std::shared_ptr<const std::vector<Item>> items)
        : items_(std::move(items)) {}

    std::shared_ptr<const std::vector<Item>> items_;
};

}  // namespace tovrin
