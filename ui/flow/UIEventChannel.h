#pragma once
// UIEventChannel: one event of a screen (a button press, a reward). Handlers subscribe when
// enabled and unsubscribe with an equal callback when disabled; a dispatch runs over the
// subscribers taken when it starts.
//
// A channel is a static front: its subscribers belong to the live Engine (one list per channel
// in an engine extension), so a second engine starts with none. Without a live Engine a
// dispatch or an unsubscription does nothing.

#include <cstddef>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "frame/Callback.h"
#include "frame/SubscriberList.h"

namespace tovrin {

/// The subscribers of every channel in one Engine's run, by channel.
struct UIEventChannelLists {
    std::map<const void*, std::shared_ptr<void>> byChannel;
};

template <class... Args>
class UIEventChannel {
  public:
    using Handler = Callback<Args...>;
    using List = SubscriberList<Args...>;

    UIEventChannel() = default;
    UIEventChannel(const UIEventChannel&) = delete;
    UIEventChannel& operator=(const UIEventChannel&) = delete;

    void Subscribe(const Handler& handler) {
        List& list = RunList();
        list = list.Added(handler);
    }
    void Unsubscribe(const Handler& handler) const {
        if (List* list = FindRunList())
            *list = list->WithoutLast(handler);
    }
    void Invoke(Args... args) const {
        if (const List* list = FindRunList()) {
            const List taken = *list;
            taken.Invoke(args...);
        }
    }
    std::size_t Size() const {
        const List* list = FindRunList();
        return list ? list->Size() : 0;
    }

  private:
    List& RunList() {
        std::shared_ptr<void>& slot =
            engine::CurrentExtension<UIEventChannelLists>().byChannel[this];
        if (!slot)
            slot = std::make_shared<List>();
        return *static_cast<List*>(slot.get());
    }
    List* FindRunList() const {
        const UIEventChannelLists* lists = engine::FindCurrentExtension<UIEventChannelLists>();
        if (!lists)
            return nullptr;
        const auto found = lists->byChannel.find(this);
        return found == lists->byChannel.end() ? nullptr : static_cast<List*>(found->second.get());
    }
};

}  // namespace tovrin
