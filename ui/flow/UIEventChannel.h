#pragma once
// UIEventChannel: one static event of a screen (a button press, a reward). Handlers subscribe
// when enabled and unsubscribe with an equal callback when disabled; a dispatch runs over the
// subscribers taken when it starts.

#include <cstddef>

#include "frame/Callback.h"
#include "frame/SubscriberList.h"

namespace tovrin {

template <class... Args>
class UIEventChannel {
  public:
    using Handler = Callback<Args...>;

    void Subscribe(const Handler& handler) { list_ = list_.Added(handler); }
    void Unsubscribe(const Handler& handler) { list_ = list_.WithoutLast(handler); }
    void Invoke(Args... args) const {
        const SubscriberList<Args...> taken = list_;
        taken.Invoke(args...);
    }
    std::size_t Size() const { return list_.Size(); }
    /// Drops every subscriber (tests).
    void Clear() { list_ = {}; }

  private:
    SubscriberList<Args...> list_;
};

}  // namespace tovrin
