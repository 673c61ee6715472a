#include "gameplay/platforms/PlatformLandEffects.h"

#include "audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace tovrin {
namespace {

struct RunAudioPlayer {
    Callback<const std::string&> player;
};

}  // namespace

Callback<const std::string&>& PlatformLandAudioHandler::AudioPlayer() {
    return engine::CurrentExtension<RunAudioPlayer>().player;
}

void PlatformLandAnimationHandler::Play(engine::Vector3 position, PlatformLandedState state,
                                        PlatformType type) {
    switch (state) {
        case PlatformLandedState::Success:
            LandFx_.Play(position, PlatformVisualEffectType::Landed);
            break;
        case PlatformLandedState::Perfect:
            if (type != PlatformType::Falling)
                LandFx_.Play(position, PlatformVisualEffectType::Perfect);
            break;
        case PlatformLandedState::Failed:
            break;
    }
}

engine::Vector3 PerfectGlowEffectHandler::GlowScale(engine::Vector3 current,
                                                    std::string_view sizeMark) {
    if (sizeMark == "s")
        return {0.7f, current.y, current.z};
    if (sizeMark == "m")
        return {1.0f, current.y, current.z};
    if (sizeMark == "l")
        return {1.6f, current.y, current.z};
    return {1.0f, 1.0f, 1.0f};
}

void PerfectGlowEffectHandler::Play(engine::Transform& parent, PlatformLandedState state,
                                    std::string_view sizeMark) {
    if (state != PlatformLandedState::Perfect)
        return;
    if (!GlowEffect && GlowEffectPrefab.valid())
        GlowEffect = engine::Instantiate(GlowEffectPrefab).GetComponent<PlatformGlowEffect>();
    PlatformGlowEffect* glow = GlowEffect.Get();
    if (!glow)
        return;
    engine::Transform& transform = glow->transform();
    transform.SetLocalScale(GlowScale(transform.localScale(), sizeMark));
    glow->gameObject().SetActive(true);
    transform.SetParent(parent, /*worldPositionStays=*/false);
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    glow->FadeIn();
}

std::string_view PlatformLandAudioHandler::PlayAudio(PlatformLandedState state, bool isGoal) const {
    if (state == PlatformLandedState::Failed)
        return {};
    const std::string& asset = isGoal                                  ? GoalLandingAudioAsset
                               : state == PlatformLandedState::Perfect ? PerfectLandingAudioAsset
                                                                       : NormalLandingAudioAsset;
    if (asset.empty())
        return asset;
    if (const Callback<const std::string&>& player = AudioPlayer())
        player(asset);
    else
        AudioSystem::Play(asset);
    return asset;
}

}  // namespace tovrin
