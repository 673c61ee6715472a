#pragma once
// ObservingSystem and ObservableBase<T>: the game's publish/subscribe. Keys are the exact
// event classes; observers receive the event object. A key whose list becomes empty is
// removed. Notification runs over the list taken when it starts; a failing observer stops
// the remaining ones and the failure propagates to the notifier. Main thread only.

#include <concepts>

#include "frame/Callback.h"
#include "frame/TypeKeyedLists.h"

namespace tovrin {

template <class T>
using ObserverAction = Callback<T&>;

class ObservingSystem {
  public:
    template <class T>
    static void AddObserver(const ObserverAction<T>& observerAction) {
        Observers().Set<T, T&>(Observers().Get<T, T&>().Added(observerAction));
    }

    /// Removes the last equal observer; the key goes when its list is then empty.
    template <class T>
    static void RemoveObserver(const ObserverAction<T>& observerAction) {
        if (!Observers().Has<T, T&>())
            return;
        SubscriberList<T&> list = Observers().Get<T, T&>().WithoutLast(observerAction);
        if (list.Empty()) {
            Observers().Remove<T, T&>();
        } else {
            Observers().Set<T, T&>(std::move(list));
        }
    }

    template <class T>
    static void NotifyObservers(T& observable) {
        Observers().Get<T, T&>().Invoke(observable);
    }

    template <class T>
    static bool HasKey() {
        return Observers().Has<T, T&>();
    }
    template <class T>
    static size_t ObserverCount() {
        return Observers().Get<T, T&>().Size();
    }

    /// Drops every observer (tests; the process never needs it).
    static void Clear() { Observers().Clear(); }

  private:
    static TypeKeyedLists& Observers() {
        static TypeKeyedLists lists;
        return lists;
    }
};

/// Base of the game's observable events; T is the event class itself:
///   class PlayerDeathEvent : public ObservableBase<PlayerDeathEvent> { ... };
template <class T>
class ObservableBase {
  public:
    virtual ~ObservableBase() = default;

    /// Releases what the event holds; nothing in the base.
    virtual void Dispose() {}

    static void AddObserver(const ObserverAction<T>& observerAction) {
        ObservingSystem::AddObserver<T>(observerAction);
    }
    static void RemoveObserver(const ObserverAction<T>& observerAction) {
        ObservingSystem::RemoveObserver<T>(observerAction);
    }
    static void NotifyObservers(T& observable) { ObservingSystem::NotifyObservers<T>(observable); }

    /// Notifies a new T made with its parameterless constructor and disposes it afterwards.
    static void NotifyObservers() {
        T observable;
        NotifyAndDispose(observable);
    }

    /// Notifies every observer of `event`, then disposes it, also when an observer fails (the
    /// failure still propagates). For events built by the one who raises them.
    static void NotifyAndDispose(T& event) {
        try {
            ObservingSystem::NotifyObservers<T>(event);
        } catch (...) {
            event.Dispose();
            throw;
        }
        event.Dispose();
    }
};

}  // namespace tovrin
