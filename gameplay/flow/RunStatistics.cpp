#include "gameplay/flow/RunStatistics.h"

#include "engine/core/Engine.h"

namespace tovrin {

RunStatistics::Counters& RunStatistics::State() {
    return engine::CurrentExtension<Counters>();
}

void RunStatistics::CountLanding(PlatformLandedState state) {
    switch (state) {
        case PlatformLandedState::Success:
            ++State().success;
            break;
        case PlatformLandedState::Perfect:
            ++State().perfect;
            break;
        case PlatformLandedState::Failed:
            ++State().failed;
            break;
    }
}

std::int64_t RunStatistics::Landings(PlatformLandedState state) {
    switch (state) {
        case PlatformLandedState::Success:
            return State().success;
        case PlatformLandedState::Perfect:
            return State().perfect;
        case PlatformLandedState::Failed:
            return State().failed;
    }
    return 0;
}

}  // namespace tovrin
