#pragma once
// EventCenter: the service layer's process-wide publish/subscribe, keyed by the exact event
// class. Events without data implement IEvent and reach callbacks without arguments; events
// with data implement IEventWithData and reach EventCallbackWithData<T> callbacks with the
// posted object. The two kinds have separate maps that never share subscribers. A key, once
// added, stays in its map (its list may become empty).
//
// Dispatch runs over the list taken when it starts (see SubscriberList.h); a failure raised
// by a callback stops the dispatch and propagates to the poster. Main thread only.

#include <concepts>
#include <type_traits>

#include "frame/Callback.h"
#include "frame/TypeKeyedLists.h"

namespace tovrin {

/// Marker of events without data.
class IEvent {
  public:
    virtual ~IEvent() = default;
};

/// Marker of events that carry data in their fields.
class IEventWithData {
  public:
    virtual ~IEventWithData() = default;
};

using EventCallback = Callback<>;
template <class T>
using EventCallbackWithData = Callback<T&>;

class EventCenter {
  public:
    template <std::derived_from<IEvent> T>
    static void RegisterEvent(const EventCallback& callback) {
        Plain().Set<T>(Plain().Get<T>().Added(callback));
    }

    template <std::derived_from<IEventWithData> T>
    static void RegisterEvent(const EventCallbackWithData<T>& callback) {
        WithData().Set<T, T&>(WithData().Get<T, T&>().Added(callback));
    }

    /// Removes the last occurrence of an equal callback; silent when there is none.
    template <std::derived_from<IEvent> T>
    static void UnregisterEvent(const EventCallback& callback) {
        if (Plain().Has<T>())
            Plain().Set<T>(Plain().Get<T>().WithoutLast(callback));
    }

    template <std::derived_from<IEventWithData> T>
    static void UnregisterEvent(const EventCallbackWithData<T>& callback) {
        if (WithData().Has<T, T&>()) {
            WithData().Set<T, T&>(WithData().Get<T, T&>().WithoutLast(callback));
        }
    }

    /// Calls T's callbacks without arguments in registration order.
    template <std::derived_from<IEvent> T>
    static void PostEvent() {
        Plain().Get<T>().Invoke();
    }

    /// Calls T's callbacks with data in registration order, each with `postedEvent`.
    template <std::derived_from<IEventWithData> T>
    static void PostEvent(T& postedEvent) {
        WithData().Get<T, T&>().Invoke(postedEvent);
    }

    template <class T>
    requires(!std::is_reference_v<T> &&
             std::derived_from<T, IEventWithData>) static void PostEvent(T&& postedEvent) {
        PostEvent<T>(static_cast<T&>(postedEvent));
    }

    template <std::derived_from<IEvent> T>
    static size_t SubscriberCount() {
        return Plain().Get<T>().Size();
    }
    template <std::derived_from<IEventWithData> T>
    static size_t SubscriberCount() {
        return WithData().Get<T, T&>().Size();
    }
    template <std::derived_from<IEvent> T>
    static bool HasKey() {
        return Plain().Has<T>();
    }
    template <std::derived_from<IEventWithData> T>
    static bool HasKey() {
        return WithData().Has<T, T&>();
    }

    /// Drops every subscriber of both maps (tests; the process never needs it).
    static void Clear() {
        Plain().Clear();
        WithData().Clear();
    }

  private:
    static TypeKeyedLists& Plain() {
        static TypeKeyedLists lists;
        return lists;
    }
    static TypeKeyedLists& WithData() {
        static TypeKeyedLists lists;
        return lists;
    }
};

}  // namespace tovrin
