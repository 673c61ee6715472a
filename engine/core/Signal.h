#pragma once
// A list of callbacks with removable tokens. Listeners may subscribe or unsubscribe (also
// themselves) while the signal is being emitted: a listener removed during an emission is not
// called afterwards; one added during an emission is first called on the next emission.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Identifies one subscription; 0 is never a valid token.
using ListenerToken = std::uint64_t;

template <class... Args>
class Signal {
  public:
    using Callback = std::function<void(Args...)>;

    /// Adds a listener; keep the token to remove it.
    ListenerToken Subscribe(Callback callback) {
        auto entry = std::make_shared<Entry>(Entry{++lastToken_, std::move(callback), true});
        entries_.push_back(entry);
        return entry->token;
    }
    /// Removes a listener; unknown or already removed tokens are ignored.
    void Unsubscribe(ListenerToken token) {
        for (auto& e : entries_) {
            if (e->token == token)
                e->alive = false;
        }
        if (emitting_ == 0)
            Compact();
    }
    /// Calls the listeners in subscription order. Exceptions propagate to the caller.
    void Emit(Args... args) {
        auto snapshot = entries_;
        ++emitting_;
        struct Guard {
            Signal* s;
            ~Guard() {
                if (--s->emitting_ == 0)
                    s->Compact();
            }
        } guard{this};
        for (auto& e : snapshot) {
            if (e->alive)
                e->callback(args...);
        }
    }
    std::size_t size() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e->alive; }));
    }
    void Clear() {
        for (auto& e : entries_) e->alive = false;
        if (emitting_ == 0)
            Compact();
    }

  private:
    struct Entry {
        ListenerToken token;
        Callback callback;
        bool alive;
    };
    void Compact() {
        std::erase_if(entries_, [](auto& e) { return !e->alive; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerToken lastToken_ = 0;
    int emitting_ = 0;
};

}  // namespace engine
