#include "gameplay/flow/RunStatistics.h"

namespace tovrin {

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
