#pragma once
// AudioSynth: the building blocks of the game's sounds, all deterministic (noise comes from a
// seeded generator). A Signal is a float buffer at AudioClip::kSampleRate; voices are added
// into it at a start time and the result is turned into a clip with a peak level.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

enum class Wave { Sine, Triangle, Square, Saw };

/// Attack, decay to sustain, release (seconds; sustain 0..1). The note lasts its duration;
/// the release follows it.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;
    /// Level at time t of a note held `duration` seconds.
    float At(float t, float duration) const;
    float Length(float duration) const { return duration + release; }
};

/// A float buffer being mixed.
class Signal {
  public:
    explicit Signal(float seconds);

    int size() const { return static_cast<int>(samples_.size()); }
    std::vector<float>& samples() { return samples_; }

    /// Adds a tone: frequency glides exponentially from `from` to `to` Hz over the note,
    /// with vibrato of `vibratoDepth` semitones at `vibratoRate` Hz.
    void Tone(float start, float duration, float from, float to, Wave wave, float gain,
              const Envelope& envelope, float vibratoRate = 0.0f, float vibratoDepth = 0.0f);
    /// Adds noise low-passed by a one-pole filter (cutoff gliding from `cutoffFrom` to
    /// `cutoffTo` Hz).
    void Noise(float start, float duration, float cutoffFrom, float cutoffTo, float gain,
               const Envelope& envelope, std::uint32_t seed);
    /// A soft plucked string (Karplus-Strong) at `frequency`.
    void Pluck(float start, float frequency, float duration, float gain, std::uint32_t seed);
    /// A simple feedback echo.
    void Echo(float delay, float feedback, float mix);
    /// Scales to `peak` (0..1) and converts to a clip, fading the last `fadeOut` seconds so
    /// a cut tail does not click (0 for loops, whose end joins their start).
    AudioClip ToClip(std::string id, float peak, float fadeOut = 0.005f) const;

  private:
    std::vector<float> samples_;
};

/// Equal-tempered frequency of a MIDI note (69 = A4 = 440 Hz).
float NoteHz(float midiNote);

}  // namespace engine::synth
