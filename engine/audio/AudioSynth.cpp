/*
 * Builds sounds by adding voices into one float buffer and turning the sum into 16-bit samples.
 * Tone, Noise and Pluck each add onto what the buffer already holds and drop whatever falls
 * outside it. Echo works on the mix as it stands, so voices added after it get no repeats. ToClip
 * scales by the loudest sample and leaves the buffer unchanged, so voice gains matter relative to
 * each other, not as absolute levels.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);

/// xorshift32 in -1..1.
struct NoiseSource {
    // Must not be zero: the shifts and xors would keep it at zero forever. Noise and Pluck
    // therefore replace a seed of 0 with 1.
    std::uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Keeps the top 24 bits, which a float holds exactly: 0 maps to -1 and 16777215 to just
        // under 1.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

float Oscillator(Wave wave, float phase) {
    // Phase counts cycles, not radians; only its fraction matters, so 2.25 and 0.25 give the same
    // value.
    const float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0f * kPi * p);
        case Wave::Triangle:
            // Starts at its peak: p = 0 gives 1, 0.25 gives 0, 0.5 gives -1.
            return 4.0f * std::fabs(p - 0.5f) - 1.0f;
        case Wave::Square:
            // Slightly rounded edges keep the square from buzzing.
            return std::tanh(6.0f * std::sin(2.0f * kPi * p));
        case Wave::Saw:
            return 2.0f * p - 1.0f;
    }
    return 0.0f;
}

int Index(float seconds) {
    // Rounds to the nearest sample. A negative time gives a negative index, which the voices below
    // skip over.
    return static_cast<int>(std::lround(seconds * kRate));
}

}  // namespace

float Envelope::At(float t, float duration) const {
    if (t < 0.0f)
        return 0.0f;
    // With a zero attack or decay the matching branch is never taken, so neither division sees a
    // zero.
    float level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    else
        level = sustain;
    // The inner call has t equal to duration, so it recurses once at most. With attack 0.1 and
    // duration 0.05 the note ends at level 0.5, and the release falls from there instead of
    // jumping to sustain.
    if (t > duration) {
        // Release from the level reached at the note's end.
        const float end = At(duration, duration);
        const float r = (t - duration) / std::max(release, 1e-4f);
        // Squared fall: halfway through the release a quarter of the end level is left.
        return r >= 1.0f ? 0.0f : end * (1.0f - r) * (1.0f - r);
    }
    return level;
}

Signal::Signal(float seconds) : samples_(static_cast<std::size_t>(std::max(0, Index(seconds)))) {}

void Signal::Tone(float start, float duration, float from, float to, Wave wave, float gain,
                  const Envelope& envelope, float vibratoRate, float vibratoDepth) {
    const int first = Index(start);
    const int count = Index(envelope.Length(duration));
    // Phase is summed step by step rather than computed as hz * t, so the wave stays continuous
    // while the frequency changes.
    double phase = 0.0;
    for (int i = 0; i < count && first + i < size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float glide = std::clamp(t / std::max(duration, 1e-4f), 0.0f, 1.0f);
        // Equal times cover equal musical intervals: from 200 to 800 Hz the midpoint is 400, not
        // 500. Both ends must be above zero for the ratio to work.
        float hz = from * std::pow(to / from, glide);
        if (vibratoDepth > 0.0f)
            hz *= std::pow(2.0f, vibratoDepth / 12.0f * std::sin(2.0f * kPi * vibratoRate * t));
        phase += hz / kRate;
        // Samples before the buffer's start still advance the phase, so a tone with a negative
        // start comes in mid-note.
        if (first + i >= 0)
            samples_[static_cast<std::size_t>(first + i)] +=
                gain * envelope.At(t, duration) * Oscillator(wave, static_cast<float>(phase));
    }
}

void Signal::Noise(float start, float duration, float cutoffFrom, float cutoffTo, float gain,
                   const Envelope& envelope, std::uint32_t seed) {
    NoiseSource noise{seed ? seed : 1u};
    const int first = Index(start);
    const int count = Index(envelope.Length(duration));
    float filtered = 0.0f;
    for (int i = 0; i < count && first + i < size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float glide = std::clamp(t / std::max(duration, 1e-4f), 0.0f, 1.0f);
        const float cutoff = cutoffFrom * std::pow(cutoffTo / cutoffFrom, glide);
        // Share of the gap to the new noise value closed per sample: near 0 for a low cutoff,
        // nearing 1 as it rises.
        const float alpha = 1.0f - std::exp(-2.0f * kPi * cutoff / kRate);
        filtered += alpha * (noise.Next() - filtered);
        if (first + i >= 0)
            samples_[static_cast<std::size_t>(first + i)] +=
                gain * envelope.At(t, duration) * filtered;
    }
}

void Signal::Pluck(float start, float frequency, float duration, float gain, std::uint32_t seed) {
    NoiseSource noise{seed ? seed : 1u};
    // One lap of the ring is one cycle of the note. At least two samples, so that a sample and its
    // neighbour below are different ones.
    const int period = std::max(2, static_cast<int>(std::lround(kRate / frequency)));
    std::vector<float> ring(static_cast<std::size_t>(period));
    for (float& v : ring) v = noise.Next();
    // Soften the excitation so the string sounds warm.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 1; i < ring.size(); ++i) ring[i] = 0.5f * (ring[i] + ring[i - 1]);
    const int first = Index(start);
    const int count = Index(duration);
    for (int i = 0; i < count && first + i < size(); ++i) {
        const auto at = static_cast<std::size_t>(i % period);
        const auto next = static_cast<std::size_t>((i + 1) % period);
        const float out = ring[at];
        // Averaging neighbours dulls the string a little on each lap, and 2 * 0.498 = 0.996 makes
        // it lose energy, so it dies away.
        ring[at] = 0.498f * (ring[at] + ring[next]);
        // A 3 ms onset and a short fade at the end keep the string from clicking.
        float fade = i > count - 256 ? static_cast<float>(count - i) / 256.0f : 1.0f;
        fade *= std::min(1.0f, static_cast<float>(i) / (0.003f * kRate));
        if (first + i >= 0)
            samples_[static_cast<std::size_t>(first + i)] += gain * out * fade;
    }
}

void Signal::Echo(float delay, float feedback, float mix) {
    const int d = Index(delay);
    if (d <= 0)
        return;
    // Repeats collect in their own buffer, so samples_ is still dry while being read. With
    // feedback 0.5 and mix 0.4 they come at 0.4, 0.2, 0.1; a feedback of 1 or more would not die
    // out.
    std::vector<float> wet(samples_.size(), 0.0f);
    for (std::size_t i = static_cast<std::size_t>(d); i < samples_.size(); ++i)
        wet[i] = samples_[i - static_cast<std::size_t>(d)] +
                 feedback * wet[i - static_cast<std::size_t>(d)];
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] += mix * wet[i];
}

AudioClip Signal::ToClip(std::string id, float peak, float fadeOut) const {
    float largest = 0.0f;
    for (float s : samples_) largest = std::max(largest, std::fabs(s));
    // A silent or empty buffer has no peak to divide by and stays silent.
    const float scale = largest > 0.0f ? peak / largest : 0.0f;
    AudioClip clip;
    clip.id = std::move(id);
    clip.samples.reserve(samples_.size());
    const std::size_t fade =
        std::min(samples_.size(), static_cast<std::size_t>(std::max(0, Index(fadeOut))));
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // Counts this sample too, so the last one has left = 1 and gain 0. With fade 0 the test
        // never holds and nothing is divided by it.
        const std::size_t left = samples_.size() - i;
        const float gain =
            left <= fade ? static_cast<float>(left - 1) / static_cast<float>(fade) : 1.0f;
        // The clamp keeps a peak above 1 from overflowing the 16-bit range.
        clip.samples.push_back(static_cast<std::int16_t>(
            std::lround(std::clamp(samples_[i] * scale * gain, -1.0f, 1.0f) * 32767.0f)));
    }
    return clip;
}

float NoteHz(float midiNote) {
    // Twelve notes double the frequency: 81 gives 880 Hz.
    return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

}  // namespace engine::synth
