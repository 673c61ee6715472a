#pragma once
// EventCenter: the service layer's publish/subscribe of the live Engine's run (subscribers go
// with the Engine; without one, a post reaches nobody), keyed by the exact event class. Events
// without data implement IEvent and reach callbacks without arguments; events with data
// implement IEventWithData and reach EventCallbackWithData<T> callbacks with the posted object. The
// two kinds have separate maps that never share subscribers. A key, once added, stays in its map
// (its list may become empty).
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
        TypeKeyedLists& plain = Maps().plain;
        plain.Set<T>(plain.Get<T>().Added(callback));
    }

    template <std::derived_from<IEventWithData> T>
    static void RegisterEvent(const EventCallbackWithData<T>& callback) {
        TypeKeyedLists& withData = Maps().withData;
        withData.Set<T, T&>(withData.Get<T, T&>().Added(callback));
    }

    /// Removes the last occurrence of an equal callback; silent when there is none.
    template <std::derived_from<IEvent> T>
    static void UnregisterEvent(const EventCallback& callback) {
        if (RunMaps* maps = ExistingMaps(); maps && maps->plain.Has<T>())
            maps->plain.Set<T>(maps->plain.Get<T>().WithoutLast(callback));
    }

    template <std::derived_from<IEventWithData> T>
    static void UnregisterEvent(const EventCallbackWithData<T>& callback) {
        if (RunMaps* maps = ExistingMaps(); maps && maps->withData.Has<T, T&>())
            maps->withData.Set<T, T&>(maps->withData.Get<T, T&>().WithoutLast(callback));
    }

    /// Calls T's callbacks without arguments in registration order.
    template <std::derived_from<IEvent> T>
    static void PostEvent() {
        if (RunMaps* maps = ExistingMaps())
            maps->plain.Get<T>().Invoke();
    }

    /// Calls T's callbacks with data in registration order, each with `postedEvent`.
    template <std::derived_from<IEventWithData> T>
    static void PostEvent(T& postedEvent) {
        if (RunMaps* maps = ExistingMaps())
            maps->withData.Get<T, T&>().Invoke(postedEvent);
    }

    template <class T>
    requires(!std::is_reference_v<T> &&
             std::derived_from<T, IEventWithData>) static void PostEvent(T&& postedEvent) {
        PostEvent<T>(static_cast<T&>(postedEvent));
    }

    template <std::derived_from<IEvent> T>
    static size_t SubscriberCount() {
        RunMaps* maps = ExistingMaps();
        return maps ? maps->plain.Get<T>().Size() : 0;
    }
    template <std::derived_from<IEventWithData> T>
    static size_t SubscriberCount() {
        RunMaps* maps = ExistingMaps();
        return maps ? maps->withData.Get<T, T&>().Size() : 0;
    }
    template <std::derived_from<IEvent> T>
    static bool HasKey() {
        RunMaps* maps = ExistingMaps();
        return maps && maps->plain.Has<T>();
    }
    template <std::derived_from<IEventWithData> T>
    static bool HasKey() {
        RunMaps* maps = ExistingMaps();
        return maps && maps->withData.Has<T, T&>();
    }

    /// Drops every subscriber of both maps (tests; the process never needs it).
    static void Clear();

  private:
    /// The live Engine's maps (they go with it).
    struct RunMaps {
        TypeKeyedLists plain;
        TypeKeyedLists withData;
    };
    /// Made on first use; needs a live Engine.
    static RunMaps& Maps();
    /// Without a live Engine, or before anything subscribed in it: nullptr.
    static RunMaps* ExistingMaps();
};

}  // namespace tovrin
