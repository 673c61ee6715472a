#pragma once
// TypeKeyedLists: subscriber lists keyed by an exact class, the storage behind EventCenter and
// ObservingSystem. Each key's value is a SubscriberList whose callback signature depends on the
// key; keys are the classes themselves, so a derived class is a different key.

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "frame/SubscriberList.h"

namespace tovrin {

class TypeKeyedLists {
  public:
    template <class Key, class... Args>
    bool Has() const {
        return lists_.contains(KeyOf<Key, Args...>());
    }

    /// The key's list (an empty list when the key is absent).
    template <class Key, class... Args>
    SubscriberList<Args...> Get() const {
        auto it = lists_.find(KeyOf<Key, Args...>());
        if (it == lists_.end())
            return {};
        return static_cast<const Entry<Args...>&>(*it->second).list;
    }

    /// Stores `list` under the key, adding the key when needed.
    template <class Key, class... Args>
    void Set(SubscriberList<Args...> list) {
        auto& slot = lists_[KeyOf<Key, Args...>()];
        if (!slot)
            slot = std::make_unique<Entry<Args...>>();
        static_cast<Entry<Args...>&>(*slot).list = std::move(list);
    }

    template <class Key, class... Args>
    void Remove() {
        lists_.erase(KeyOf<Key, Args...>());
    }

    void Clear() { lists_.clear(); }
    size_t KeyCount() const { return lists_.size(); }

  private:
    struct EntryBase {
        virtual ~EntryBase() = default;
    };
    template <class... Args>
    struct Entry : EntryBase {
        SubscriberList<Args...> list;
    };
    /// The key class and the signature together, so one map can never mix up list types.
    template <class Key, class... Args>
    struct Tag {};
    template <class Key, class... Args>
    static std::type_index KeyOf() {
        return std::type_index(typeid(Tag<Key, Args...>));
    }

    std::unordered_map<std::type_index, std::unique_ptr<EntryBase>> lists_;
};

}  // namespace tovrin
