#pragma once
// Internal to engine/audio: the sounds playing in the current Engine (an Engine extension) and
// the process-wide device state behind AudioMixer.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

struct Mix_Chunk;

namespace engine {

class AudioSource;
class Engine;

namespace detail {

struct Voice {
    Ref<AudioSource> source;
    const AudioSource* owner = nullptr;  ///< identity even after the source is gone
    std::string clip;
    double position = 0.0;
    double length = 0.0;
    bool loop = false;
    bool oneShot = false;
    float volumeScale = 1.0f;
    int channel = -1;  ///< mixer channel, -1 when silent
};

class AudioVoices {
  public:
    explicit AudioVoices(Engine& engine);
    ~AudioVoices();
    AudioVoices(const AudioVoices&) = delete;
    AudioVoices& operator=(const AudioVoices&) = delete;

    static AudioVoices* Current();
    static AudioVoices* Existing();

    /// Starts a voice; false for an unknown clip.
    bool Start(AudioSource& source, const std::string& clip, bool loop, bool oneShot,
               float volumeScale);
    /// Stops the voices of `source` (only the main one when `mainOnly`).
    void StopSource(const AudioSource& source, bool mainOnly);
    const Voice* MainVoice(const AudioSource& source) const;
    bool AnyVoice(const AudioSource& source) const;
    /// Re-applies volumes (after a mute, volume or master change).
    void RefreshVolumes();
    /// Advances every voice by `seconds`, ending finished ones.
    void Advance(double seconds);
    /// Halts every channel (the device is closing).
    void DetachChannels();

  private:
    void End(Voice& voice);
    void ApplyVolume(const Voice& voice) const;

    std::vector<Voice> voices_;
};

/// Device state: open flag, chunks by clip id, master volume.
struct AudioDevice {
    bool open = false;
    std::string lastError;
    float masterVolume = 1.0f;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;

    static AudioDevice& Get();
    /// The clip's chunk for the device, made on first use; nullptr when closed or unknown.
    Mix_Chunk* Chunk(const std::string& clip);
};

}  // namespace detail
}  // namespace engine
