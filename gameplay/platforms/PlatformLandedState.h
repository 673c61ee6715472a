#pragma once
// The outcome of a landing, the kinds of landing effects, and the custom-data key under which
// a platform's slot index is stored in its EntityIdentity.

#include <cstdint>
#include <string_view>

namespace tovrin {

enum class PlatformLandedState : std::int32_t {
    Success = 1,
    Failed = 2,
    Perfect = 3,
};

/// The state's name as the landing toast shows it ("Success", "Failed", "Perfect").
std::string_view PlatformLandedStateName(PlatformLandedState state);

enum class PlatformVisualEffectType : std::int32_t {
    Landed = 1,
    Perfect = 2,
    Revive = 3,
};

struct PlatformCustomDataKey {
    static constexpr std::string_view INDEX = "IDX";
};

}  // namespace tovrin
