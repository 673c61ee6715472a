#pragma once
// AudioClip: a short sound in memory, mono 16-bit PCM at a fixed sample rate. Clips are made
// in code (AudioSynth) and kept by the AudioClipLibrary; the mixer converts them for the
// device when one is open.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string id;
    int sampleRate = kSampleRate;
    /// Mono samples, -32768..32767.
    std::vector<std::int16_t> samples;

    double length() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
    /// Largest absolute sample as a fraction of full scale (0..1).
    float peak() const;
    /// Root mean square level as a fraction of full scale.
    float rms() const;
    /// FNV-1a over the samples: equal clips give equal hashes.
    std::uint64_t Hash() const;
    /// The clip as a RIFF/WAVE file (PCM, mono, 16 bit).
    std::vector<std::uint8_t> ToWav() const;
};

}  // namespace engine
