#pragma once
// The landing reaction's three effect handlers: dust (PlatformLandAnimationHandler), the
// perfect-landing glow (PerfectGlowEffectHandler) and the landing sounds
// (PlatformLandAudioHandler). Each effect instance is made once per game and reused.

#include <string>
#include <string_view>

#include "content/PlatformType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "frame/Callback.h"
#include "gameplay/platforms/LandFx.h"
#include "gameplay/platforms/PlatformGlowEffect.h"
#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

class PlatformLandAnimationHandler {
  public:
    /// The dust template (a LandFxController on its root).
    engine::Template LandEffectPrefab;
    LandFx LandFx_;

    /// Hands the template to the dust holder.
    void Init() { LandFx_.FxPrefab = LandEffectPrefab; }
    /// Success plays Landed; Perfect plays Perfect except on a falling platform (nothing);
    /// Failed plays nothing.
    void Play(engine::Vector3 position, PlatformLandedState state, PlatformType type);
};

class PerfectGlowEffectHandler {
  public:
    /// The glow template (a PlatformGlowEffect on its root).
    engine::Template GlowEffectPrefab;
    engine::Ref<PlatformGlowEffect> GlowEffect;

    /// Only for Perfect: scales the glow to the size mark (x 0.7 / 1 / 1.6 for "s" / "m" /
    /// "l", (1, 1, 1) for other marks), shows it on `parent` at local zero and fades it in.
    void Play(engine::Transform& parent, PlatformLandedState state, std::string_view sizeMark);

    /// The glow's local scale for a size mark, from its current scale.
    static engine::Vector3 GlowScale(engine::Vector3 current, std::string_view sizeMark);
};

class PlatformLandAudioHandler {
  public:
    std::string NormalLandingAudioAsset;
    std::string PerfectLandingAudioAsset;
    std::string GoalLandingAudioAsset;

    /// Where the live engine's chosen sounds go instead of the audio system (AudioSystem::Play,
    /// which takes audio ids and plays nothing without a system); for tests and tools.
    static Callback<const std::string&>& AudioPlayer();

    /// Nothing for Failed; else the goal sound on the goal, the perfect sound for Perfect,
    /// the normal sound otherwise. Returns the chosen asset (empty for none).
    std::string_view PlayAudio(PlatformLandedState state, bool isGoal) const;
};

}  // namespace tovrin
