// The game's sounds by audio ID and the audio system that plays them.

#include "scenes/GameAudio.h"

#include <memory>

#include "art/AudioClipIds.h"
#include "audio/AudioClipAssetDefinition.h"
#include "audio/AudioSettingsAppliers.h"
#include "audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "frame/AssetManager.h"
#include "frame/SingletonInstance.h"

namespace tovrin {
namespace {

namespace Clips = AudioClipIds;

struct SoundRow {
    const char* id;
    std::string_view clip;
    bool isMusic;
    bool isLooping;
    float volume;
};

/// Volumes balance the synthesized sounds against each other; the music sits under them.
constexpr SoundRow kSounds[] = {
    {GameAudioIds::FLAP, Clips::kFlap, false, false, 0.6f},
    {GameAudioIds::DEATH, Clips::kDeath, false, false, 0.9f},
    {GameAudioIds::LAND, Clips::kLandNormal, false, false, 0.7f},
    {GameAudioIds::LAND_PERFECT, Clips::kLandPerfect, false, false, 0.9f},
    {GameAudioIds::LAND_GOAL, Clips::kLandGoal, false, false, 1.0f},
    {GameAudioIds::COIN, Clips::kCoin, false, false, 0.7f},
    {GameAudioIds::STAR, Clips::kStar, false, false, 0.9f},
    {GameAudioIds::CLICK, Clips::kClick, false, false, 0.5f},
    {GameAudioIds::WIN, Clips::kWinJingle, false, false, 1.0f},
    {GameAudioIds::GAMEPLAY_MUSIC, Clips::kGameplayMusic, true, true, 0.45f},
};

}  // namespace

std::shared_ptr<AssetDatabase> GameAudioDatabase() {
    static const std::shared_ptr<AssetDatabase> database = [] {
        auto made = std::make_shared<AssetDatabase>();
        made->DatabaseName_ = "AUDIO_ASSETS";
        for (const SoundRow& row : kSounds) {
            made->Add(AudioClipAssetDefinition::Make(row.id, std::string(row.clip), row.isMusic,
                                                     row.isLooping, row.volume));
        }
        return made;
    }();
    return database;
}

void BuildAudioSystem(engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::Create("AudioSystem", parent);
    auto& assets = object.AddComponent<AssetManager>();
    assets.Database_ = GameAudioDatabase();
    auto& music = object.AddComponent<engine::AudioSource>(engine::AudioSourceDef{.loop = true});
    auto& effects = object.AddComponent<engine::AudioSource>();
    auto& audio = object.AddComponent<AudioSystem>();
    audio.MusicSource_ = &music;
    audio.EffectSource_ = &effects;
    audio.AssetManager_ = &assets;
    audio.StartMusic_ = GameAudioIds::GAMEPLAY_MUSIC;
    object.AddComponent<SetAudioSystemOnAwake>();
    SingletonInstance::RegisterOnObject(audio, false);
}

}  // namespace tovrin
