#pragma once
// AudioSystem: plays every sound of the game from its audio definitions: music on a dedicated
// looping source, effects as one-shots on a second source. Registered in the singleton map;
// callers that find none skip their sound.
//
// Switching music or effects off mutes the source without stopping it, so the current track
// goes on silently and is heard again, where it has got to, when switched back on. A machine
// without a sound device runs the same way, silently (see engine::AudioMixer).

#include <memory>
#include <string>
#include <string_view>

#include "audio/AudioClipAssetDefinition.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "frame/AssetManager.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class AudioSystem : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.Audio.AudioSystem";
    static constexpr const char* TAG = "Audio";

    /// The registered audio system, or nullptr.
    static AudioSystem* Current();
    /// Plays `audioID` through the registered system; false when there is none.
    static bool Play(std::string_view audioID);

    /// True while the music source is not muted.
    bool IsMusicEnabled() const;
    void SetIsMusicEnabled(bool enabled);
    /// True while the effect source is not muted.
    bool IsEffectEnabled() const;
    void SetIsEffectEnabled(bool enabled);

    /// The definition with this ID, played; an unknown ID logs a warning.
    void PlayAudio(std::string_view audioID);
    /// Music through PlayMusic with the definition's volume and looping; an effect once on
    /// the effect source at the definition's volume. Nothing without a definition.
    void PlayAudio(const std::shared_ptr<AudioClipAssetDefinition>& audio);
    /// `clip` once on the effect source, over whatever plays.
    void PlayEffect(std::string_view clip, float volume);
    /// Stops the music source and starts `clip` on it.
    void PlayMusic(std::string_view clip, float volume, bool loop);

    /// The asset manager on this object when none was given.
    void Awake() override;
    /// Starts StartMusic_, when set.
    void Start() override;

    engine::Ref<engine::AudioSource> MusicSource_;
    engine::Ref<engine::AudioSource> EffectSource_;
    engine::Ref<AssetManager> AssetManager_;
    /// The audio ID of the music played from the first frame on (empty: none).
    std::string StartMusic_;
};

}  // namespace tovrin
