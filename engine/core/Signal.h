#pragma once
// A list of callbacks. Listeners may subscribe or unsubscribe (also themselves) while the
// signal is being emitted: a listener removed during an emission is not called afterwards; one
// added during an emission is first called on the next emission.
//
// A listener that may go away before the signal keeps the Subscription that Connect gives and
// is disconnected when it drops it; Subscribe is for listeners that live as long as the signal
// (its owner, or the locals of a test). The listeners are shared with the emissions in
// progress and reached by subscriptions only weakly, so a signal may die inside one of its own
// callbacks and a subscription may outlive its signal.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

/// Identifies one listener of one signal; 0 is never a listener.
using ListenerToken = std::uint64_t;

/// What a subscription reaches back to: one list of listeners (a signal's, whatever its
/// arguments, or the engine's frame hooks).
class ListenerList {
  public:
    virtual ~ListenerList() = default;
    virtual void Remove(ListenerToken token) = 0;
    virtual bool Contains(ListenerToken token) const = 0;
};

}  // namespace detail

/// Owns one listener of a Signal: the listener is removed when the subscription is destroyed,
/// reset, or assigned another one. Move-only; an empty (default) subscription holds nothing.
/// Dropping it inside the listener's own call, or after the signal died, is safe.
class Subscription {
  public:
    Subscription() = default;
    /// Holds the listener `token` of `list`; for lists other than a Signal's.
    Subscription(std::weak_ptr<detail::ListenerList> list, detail::ListenerToken token)
        : listeners_(std::move(list)), token_(token) {}
    Subscription(Subscription&& other) noexcept
        : listeners_(std::move(other.listeners_)), token_(std::exchange(other.token_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            listeners_ = std::move(other.listeners_);
            token_ = std::exchange(other.token_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    /// Removes the listener now (nothing when it is already gone) and leaves this empty.
    void Reset() {
        const std::shared_ptr<detail::ListenerList> listeners = listeners_.lock();
        const detail::ListenerToken token = std::exchange(token_, 0);
        listeners_.reset();
        if (listeners)
            listeners->Remove(token);
    }

    /// Whether the listener is still on a living signal.
    bool Connected() const {
        const std::shared_ptr<detail::ListenerList> listeners = listeners_.lock();
        return listeners && listeners->Contains(token_);
    }

  private:
    std::weak_ptr<detail::ListenerList> listeners_;
    detail::ListenerToken token_ = 0;
};

template <class... Args>
class Signal {
  public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Adds a listener that stays until the signal is cleared or destroyed.
    void Subscribe(Callback callback) { listeners_->Add(std::move(callback)); }

    /// Adds a listener that stays as long as the returned subscription holds it.
    [[nodiscard]] Subscription Connect(Callback callback) {
        return Subscription(listeners_, listeners_->Add(std::move(callback)));
    }

    /// Calls the listeners in subscription order. Exceptions propagate to the caller.
    void Emit(Args... args) {
        // Held, so that a callback may destroy the signal.
        const std::shared_ptr<Listeners> listeners = listeners_;
        listeners->Emit(args...);
    }
    std::size_t size() const { return listeners_->Size(); }
    void Clear() { listeners_->Clear(); }

  private:
    class Listeners final : public detail::ListenerList {
      public:
        detail::ListenerToken Add(Callback callback) {
            entries_.push_back(
                std::make_shared<Entry>(Entry{++lastToken_, std::move(callback), true}));
            return lastToken_;
        }
        void Remove(detail::ListenerToken token) override {
            for (auto& e : entries_) {
                if (e->token == token)
                    e->alive = false;
            }
            CompactUnlessEmitting();
        }
        bool Contains(detail::ListenerToken token) const override {
            return std::any_of(entries_.begin(), entries_.end(),
                               [token](auto& e) { return e->alive && e->token == token; });
        }
        void Emit(Args... args) {
            auto snapshot = entries_;
            ++emitting_;
            struct Guard {
                Listeners* listeners;
                ~Guard() {
                    --listeners->emitting_;
                    listeners->CompactUnlessEmitting();
                }
            } guard{this};
            for (auto& e : snapshot) {
                if (e->alive)
                    e->callback(args...);
            }
        }
        std::size_t Size() const {
            return static_cast<std::size_t>(
                std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e->alive; }));
        }
        void Clear() {
            for (auto& e : entries_) e->alive = false;
            CompactUnlessEmitting();
        }

      private:
        struct Entry {
            detail::ListenerToken token;
            Callback callback;
            bool alive;
        };
        void CompactUnlessEmitting() {
            if (emitting_ != 0)
                return;
            // The removed callbacks are destroyed after the list is whole again, since what
            // they hold may drop subscriptions to this signal on its way out.
            std::vector<std::shared_ptr<Entry>> removed;
            std::erase_if(entries_, [&removed](auto& e) {
                if (e->alive)
                    return false;
                removed.push_back(e);
                return true;
            });
        }

        std::vector<std::shared_ptr<Entry>> entries_;
        detail::ListenerToken lastToken_ = 0;
        int emitting_ = 0;
    };

    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

}  // namespace engine
