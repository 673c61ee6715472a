#pragma once
// ObservingSystem and ObservableBase<T>: the game's publish/subscribe, of the live Engine's run
// (observers go with the Engine; without one, a notification reaches nobody). Keys are the
// exact event classes; observers receive the event object. A key whose list becomes empty is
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
        TypeKeyedLists& observers = Observers();
        observers.Set<T, T&>(observers.Get<T, T&>().Added(observerAction));
    }

    /// Removes the last equal observer; the key goes when its list is then empty.
    template <class T>
    static void RemoveObserver(const ObserverAction<T>& observerAction) {
        TypeKeyedLists* observers = ExistingObservers();
        if (!observers || !observers->Has<T, T&>())
            return;
        SubscriberList<T&> list = observers->Get<T, T&>().WithoutLast(observerAction);
        if (list.Empty()) {
            observers->Remove<T, T&>();
        } else {
            observers->Set<T, T&>(std::move(list));
        }
    }

    template <class T>
    static void NotifyObservers(T& observable) {
        if (TypeKeyedLists* observers = ExistingObservers())
            observers->Get<T, T&>().Invoke(observable);
    }

    template <class T>
    static bool HasKey() {
        TypeKeyedLists* observers = ExistingObservers();
        return observers && observers->Has<T, T&>();
    }
    template <class T>
    static size_t ObserverCount() {
        TypeKeyedLists* observers = ExistingObservers();
        return observers ? observers->Get<T, T&>().Size() : 0;
    }

    /// Drops every observer (tests; the process never needs it).
    static void Clear();

  private:
    /// The live Engine's observers, made on first use (they go with the Engine).
    static TypeKeyedLists& Observers();
    /// Without a live Engine, or before anything observed in it: nullptr.
    static TypeKeyedLists* ExistingObservers();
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
