#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

std::string_view PlatformLandedStateName(PlatformLandedState state) {
    switch (state) {
        case PlatformLandedState::Success:
            return "Success";
        case PlatformLandedState::Failed:
            return "Failed";
        case PlatformLandedState::Perfect:
            return "Perfect";
    }
    return "Unknown";
}

}  // namespace tovrin
