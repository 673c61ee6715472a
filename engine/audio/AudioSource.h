#pragma once
// AudioSource: plays clips of the AudioClipLibrary from a scene object. Play() starts the
// source's clip from the beginning (looping if set); PlayOneShot layers a clip on top without
// touching the main one. A muted source keeps playing silently, so unmuting makes the current
// sound audible again where it has got to. Disabling the source or its object stops it.

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

struct AudioSourceDef {
    /// Key into AudioClipLibrary::Global().
    std::string clip{};
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    /// Play when enabled.
    bool playOnAwake = false;
};

class AudioSource final : public Component {
  public:
    explicit AudioSource(const AudioSourceDef& def = {});

    const std::string& clip() const { return def_.clip; }
    /// Changing the clip does not restart it; the next Play() uses it.
    void SetClip(std::string_view id) { def_.clip = id; }
    float volume() const { return def_.volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    bool loop() const { return def_.loop; }
    void SetLoop(bool loop);
    bool mute() const { return def_.mute; }
    void SetMute(bool mute);
    bool playOnAwake() const { return def_.playOnAwake; }
    void SetPlayOnAwake(bool value) { def_.playOnAwake = value; }

    /// Starts the clip from the beginning; an unknown clip logs a warning and does nothing.
    /// Legal only while the source is active and enabled (otherwise a warning, nothing plays).
    void Play();
    /// Stops the main clip and every one-shot.
    void Stop();
    /// Plays `clipId` once at volume() × `volumeScale`, overlapping whatever plays.
    void PlayOneShot(std::string_view clipId, float volumeScale = 1.0f);
    /// True while the main clip or a one-shot is playing.
    bool isPlaying() const;
    /// Seconds into the main clip (0 when it is not playing).
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    AudioSourceDef def_;
};

}  // namespace engine
