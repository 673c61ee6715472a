#pragma once
// CoinValueChangedEvent: raised on every coin change of the user record (also when the
// balance stayed the same), so the coin label can animate from the old to the new amount.

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/ObservingSystem.h"

namespace tovrin {

class CoinValueChangedEvent : public ObservableBase<CoinValueChangedEvent> {
  public:
    std::string Source;
    std::int32_t FromAmount = 0;
    std::int32_t ToAmount = 0;

    using ObservableBase<CoinValueChangedEvent>::NotifyObservers;
    /// Builds the event, notifies every observer and disposes it (also when an observer
    /// fails; the failure then propagates).
    static void NotifyObservers(std::string_view source, std::int32_t fromAmount,
                                std::int32_t toAmount) {
        CoinValueChangedEvent event;
        event.Source = source;
        event.FromAmount = fromAmount;
        event.ToAmount = toAmount;
        NotifyAndDispose(event);
    }
};

}  // namespace tovrin
