// The game's sounds, synthesized: short effects from tones, noise and envelopes, a fanfare and
// a calm gameplay loop (pad chords, bass, a plucked melody and soft ticks). Every generator is
// deterministic: noise comes from fixed seeds.

#include <array>
#include <map>

#include "art/AudioClipIds.h"
#include "art/GameSounds.h"
#include "engine/audio/AudioSynth.h"

namespace tovrin {

using namespace engine::synth;

namespace {

engine::AudioClip Flap() {
    Signal s(0.2f);
    s.Noise(0, 0.09f, 2500, 700, 1.0f,
            {.attack = 0.012f, .decay = 0.05f, .sustain = 0.4f, .release = 0.08f}, 11);
    s.Tone(0, 0.06f, 420, 260, Wave::Sine, 0.25f,
           {.attack = 0.004f, .decay = 0.04f, .sustain = 0.3f, .release = 0.05f});
    return s.ToClip("", 0.7f);
}

void Thud(Signal& s, float gain) {
    s.Tone(0, 0.07f, 150, 55, Wave::Sine, gain,
           {.attack = 0.002f, .decay = 0.06f, .sustain = 0.2f, .release = 0.08f});
    s.Noise(0, 0.03f, 1800, 300, gain * 0.5f,
            {.attack = 0.001f, .decay = 0.02f, .sustain = 0.2f, .release = 0.03f}, 23);
}

engine::AudioClip LandNormal() {
    Signal s(0.2f);
    Thud(s, 1.0f);
    return s.ToClip("", 0.75f);
}

/// A bell: a fundamental with a bright partial, decaying.
void Bell(Signal& s, float start, float hz, float gain, float length) {
    const Envelope ring{.attack = 0.003f, .decay = length, .sustain = 0.0f, .release = 0.05f};
    s.Tone(start, length, hz, hz, Wave::Sine, gain, ring);
    s.Tone(start, length * 0.6f, hz * 2.76f, hz * 2.76f, Wave::Sine, gain * 0.25f, ring);
}

engine::AudioClip LandPerfect() {
    Signal s(0.6f);
    Thud(s, 0.6f);
    Bell(s, 0.02f, NoteHz(88), 0.6f, 0.45f);  // E6
    Bell(s, 0.09f, NoteHz(95), 0.45f, 0.4f);  // B6
    return s.ToClip("", 0.8f);
}

engine::AudioClip LandGoal() {
    Signal s(0.9f);
    Thud(s, 0.6f);
    for (int i = 0; i < 3; ++i)
        Bell(s, 0.03f + 0.06f * i, NoteHz(84.0f + std::array{0, 4, 7}[i]), 0.4f, 0.7f);
    Bell(s, 0.21f, NoteHz(96), 0.35f, 0.6f);
    return s.ToClip("", 0.8f);
}

engine::AudioClip Coin() {
    Signal s(0.35f);
    const Envelope blip{.attack = 0.002f, .decay = 0.05f, .sustain = 0.6f, .release = 0.12f};
    s.Tone(0, 0.06f, NoteHz(83), NoteHz(83), Wave::Square, 0.35f, blip);      // B5
    s.Tone(0.06f, 0.16f, NoteHz(88), NoteHz(88), Wave::Square, 0.35f, blip);  // E6
    s.Tone(0.06f, 0.16f, NoteHz(100), NoteHz(100), Wave::Sine, 0.2f, blip);
    return s.ToClip("", 0.6f);
}

engine::AudioClip Death() {
    Signal s(0.8f);
    s.Tone(0, 0.6f, 700, 140, Wave::Triangle, 0.7f,
           {.attack = 0.01f, .decay = 0.1f, .sustain = 0.8f, .release = 0.15f}, 9.0f, 0.6f);
    s.Noise(0, 0.12f, 3000, 400, 0.3f,
            {.attack = 0.001f, .decay = 0.08f, .sustain = 0.2f, .release = 0.05f}, 37);
    return s.ToClip("", 0.75f);
}

engine::AudioClip Star() {
    Signal s(0.7f);
    for (int i = 0; i < 4; ++i)
        Bell(s, 0.05f * i, NoteHz(91.0f + std::array{0, 4, 7, 12}[i]), 0.35f, 0.45f);
    s.Tone(0, 0.3f, 1800, 3600, Wave::Sine, 0.12f,
           {.attack = 0.05f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f});
    s.Echo(0.11f, 0.3f, 0.35f);
    return s.ToClip("", 0.7f);
}

engine::AudioClip Click() {
    Signal s(0.06f);
    s.Tone(0, 0.015f, 1400, 900, Wave::Sine, 0.7f,
           {.attack = 0.001f, .decay = 0.012f, .sustain = 0.2f, .release = 0.03f});
    s.Noise(0, 0.01f, 5000, 2000, 0.25f,
            {.attack = 0.001f, .decay = 0.008f, .sustain = 0.1f, .release = 0.01f}, 41);
    return s.ToClip("", 0.5f);
}

engine::AudioClip WinJingle() {
    Signal s(2.2f);
    const float beat = 0.14f;
    const std::array<float, 5> notes = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
    const Envelope lead{.attack = 0.005f, .decay = 0.08f, .sustain = 0.55f, .release = 0.12f};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const float at = beat * static_cast<float>(i);
        s.Tone(at, beat * 0.9f, NoteHz(notes[i]), NoteHz(notes[i]), Wave::Square, 0.22f, lead);
        s.Tone(at, beat * 0.9f, NoteHz(notes[i] - 12), NoteHz(notes[i] - 12), Wave::Triangle, 0.25f,
               lead);
    }
    // A held final chord with a bell on top.
    const float end = beat * 5.0f;
    const Envelope hold{.attack = 0.01f, .decay = 0.3f, .sustain = 0.6f, .release = 0.6f};
    for (float n : {72.0f, 76.0f, 79.0f, 84.0f})
        s.Tone(end, 0.9f, NoteHz(n), NoteHz(n), Wave::Triangle, 0.2f, hold, 5.0f, 0.08f);
    Bell(s, end, NoteHz(96), 0.3f, 1.0f);
    s.Echo(0.18f, 0.25f, 0.25f);
    return s.ToClip("", 0.8f);
}

engine::AudioClip GameplayMusic() {
    constexpr float kBeat = 60.0f / 90.0f;
    constexpr int kBars = 6;
    constexpr float kLength = kBeat * 4 * kBars;  // 16 s
    // One chord per bar: C, Am, F, C, F, G (root in the bass octave, three pad notes).
    const std::array<std::array<float, 4>, kBars> chords = {{{48, 60, 64, 67},
                                                             {45, 60, 64, 69},
                                                             {41, 60, 65, 69},
                                                             {48, 60, 64, 67},
                                                             {41, 60, 65, 69},
                                                             {43, 59, 62, 67}}};
    Signal s(kLength + 2.0f);  // room for tails, folded back onto the start
    const Envelope pad{.attack = 0.6f, .decay = 0.5f, .sustain = 0.8f, .release = 0.9f};
    const Envelope bass{.attack = 0.01f, .decay = 0.3f, .sustain = 0.5f, .release = 0.2f};
    for (int bar = 0; bar < kBars; ++bar) {
        const float at = kBeat * 4 * static_cast<float>(bar);
        const auto& chord = chords[static_cast<std::size_t>(bar)];
        for (int i = 1; i < 4; ++i)
            s.Tone(at, kBeat * 4, NoteHz(chord[static_cast<std::size_t>(i)]),
                   NoteHz(chord[static_cast<std::size_t>(i)]), Wave::Triangle, 0.07f, pad, 4.5f,
                   0.05f);
        for (int beat : {0, 2})
            s.Tone(at + kBeat * static_cast<float>(beat), kBeat * 1.5f, NoteHz(chord[0]),
                   NoteHz(chord[0]), Wave::Sine, 0.22f, bass);
        // Soft ticks on the off-beats.
        for (int eighth = 1; eighth < 8; eighth += 2)
            s.Noise(at + kBeat * 0.5f * static_cast<float>(eighth), 0.02f, 7000, 5000, 0.04f,
                    {.attack = 0.001f, .decay = 0.02f, .sustain = 0.1f, .release = 0.03f},
                    static_cast<std::uint32_t>(100 + bar * 8 + eighth));
    }
    // A plucked melody over the pentatonic scale, two bars repeated with a change at the end.
    const std::array<int, 16> melody = {76, -1, 79, 81, -1, 79, 76, -1,
                                        74, -1, 72, 74, 76, -1, -1, -1};
    const std::array<int, 16> ending = {77, -1, 76, 74, -1, 72, 74, -1,
                                        71, -1, 74, -1, 79, -1, -1, -1};
    for (int bar = 0; bar < kBars; bar += 2) {
        const auto& line = bar == kBars - 2 ? ending : melody;
        for (int step = 0; step < 16; ++step) {
            const int note = line[static_cast<std::size_t>(step)];
            if (note < 0)
                continue;
            const float at =
                kBeat * 4 * static_cast<float>(bar) + kBeat * 0.5f * static_cast<float>(step);
            s.Pluck(at, NoteHz(static_cast<float>(note)), kBeat * 1.5f, 0.22f,
                    static_cast<std::uint32_t>(1000 + bar * 16 + step));
        }
    }
    s.Echo(kBeat * 0.75f, 0.3f, 0.25f);
    std::vector<float>& samples = s.samples();
    const std::size_t loop = static_cast<std::size_t>(kLength * engine::AudioClip::kSampleRate);
    for (std::size_t i = loop; i < samples.size(); ++i) samples[i - loop] += samples[i];
    samples.resize(loop);
    return s.ToClip("", 0.5f, 0.0f);
}

const std::map<std::string_view, engine::AudioClip (*)()>& Generators() {
    static const std::map<std::string_view, engine::AudioClip (*)()> generators = {
        {AudioClipIds::kFlap, Flap},
        {AudioClipIds::kLandNormal, LandNormal},
        {AudioClipIds::kLandPerfect, LandPerfect},
        {AudioClipIds::kLandGoal, LandGoal},
        {AudioClipIds::kCoin, Coin},
        {AudioClipIds::kDeath, Death},
        {AudioClipIds::kStar, Star},
        {AudioClipIds::kClick, Click},
        {AudioClipIds::kWinJingle, WinJingle},
        {AudioClipIds::kGameplayMusic, GameplayMusic},
    };
    return generators;
}

}  // namespace

int GameSounds::RegisterAll(engine::AudioClipLibrary& library) {
    int count = 0;
    for (const auto& [id, generator] : Generators())
        count += library.Register(id,
                                  [id = id, generator = generator] {
                                      engine::AudioClip clip = generator();
                                      clip.id = std::string(id);
                                      return clip;
                                  })
                     ? 1
                     : 0;
    return count;
}

engine::AudioClip GameSounds::Make(std::string_view id) {
    auto it = Generators().find(id);
    if (it == Generators().end())
        return {};
    engine::AudioClip clip = it->second();
    clip.id = std::string(id);
    return clip;
}

}  // namespace tovrin
