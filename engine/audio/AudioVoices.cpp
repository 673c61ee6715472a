/*
 * Tracks the sounds being played and mirrors them onto SDL_mixer channels. The voice list, not the
 * device, decides what is playing: each voice counts its own position, so it runs and ends on time
 * even when it has no channel. Start adds a voice, Advance moves all of them once a frame and
 * drops the finished ones, and StopSource removes them early. Chunks are cached in the
 * process-wide AudioDevice, which the voices look up whenever they touch a channel.
 */
#include "engine/audio/AudioVoicesInternal.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine::detail {

// The mixer is opened once per process (SDL has one audio device); its chunks are made from
// clip ids, which name the same sound in every engine.
AudioDevice& AudioDevice::Get() {
    static AudioDevice device;
    return device;
}

Mix_Chunk* AudioDevice::Chunk(const std::string& clip) {
    if (!open)
        return nullptr;
    auto it = chunks.find(clip);
    if (it != chunks.end())
        return it->second;
    Mix_Chunk* chunk = nullptr;
    if (const AudioClip* found = AudioClipLibrary::Global().Find(clip)) {
        const std::vector<std::uint8_t> wav = found->ToWav();
        // The mixer decodes into memory of its own, so the local wav buffer may go out of scope;
        // the final 1 makes it close the stream.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    }
    // A null result is cached too, so an id that was unknown or failed to load is not tried again
    // while its entry stays.
    chunks[clip] = chunk;
    return chunk;
}

AudioVoices::AudioVoices(Engine& engine) {
    // Unscaled time, because the device plays at real speed whatever the game's time scale is.
    engine.AddFrameHook(FrameStage::EarlyUpdate, [this] { Advance(Time::unscaledDeltaTime()); });
}

AudioVoices::~AudioVoices() {
    DetachChannels();
}

AudioVoices* AudioVoices::Existing() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindExtension<AudioVoices>() : nullptr;
}

AudioVoices* AudioVoices::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->Extension<AudioVoices>() : nullptr;
}

bool AudioVoices::Start(AudioSource& source, const std::string& clip, bool loop, bool oneShot,
                        float volumeScale) {
    const AudioClip* found = AudioClipLibrary::Global().Find(clip);
    if (!found)
        return false;
    Voice voice{&source, &source, clip, 0.0, found->length(), loop, oneShot, volumeScale, -1};
    if (Mix_Chunk* chunk = AudioDevice::Get().Chunk(clip)) {
        // Takes the first free channel; -1 loops forever, 0 plays once. If none is free the result
        // is -1 and the voice runs on silently.
        voice.channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        // A channel the device finished early may be handed out again: it is this voice's now.
        for (Voice& other : voices_)
            if (voice.channel >= 0 && other.channel == voice.channel)
                other.channel = -1;
    }
    voices_.push_back(std::move(voice));
    // A channel keeps the volume of its last user, so the new voice has to set its own.
    ApplyVolume(voices_.back());
    return true;
}

void AudioVoices::End(Voice& voice) {
    if (voice.channel >= 0 && AudioDevice::Get().open)
        Mix_HaltChannel(voice.channel);
    voice.channel = -1;
}

void AudioVoices::StopSource(const AudioSource& source, bool mainOnly) {
    // Channels are halted before the entries go: erasing a Voice does not stop its sound. Matching
    // by owner works even when the weak source reference is already empty.
    for (Voice& voice : voices_)
        if (voice.owner == &source && (!mainOnly || !voice.oneShot))
            End(voice);
    std::erase_if(voices_,
                  [&](const Voice& v) { return v.owner == &source && (!mainOnly || !v.oneShot); });
}

// The pointer leads into voices_ and holds only until the list next changes.
const Voice* AudioVoices::MainVoice(const AudioSource& source) const {
    for (const Voice& voice : voices_)
        if (voice.owner == &source && !voice.oneShot)
            return &voice;
    return nullptr;
}

bool AudioVoices::AnyVoice(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.owner == &source; });
}

void AudioVoices::ApplyVolume(const Voice& voice) const {
    if (voice.channel < 0 || !AudioDevice::Get().open)
        return;
    const AudioSource* source = voice.source.Get();
    // Stays 0 for a muted or vanished source: the channel is silenced but keeps running.
    float level = 0.0f;
    if (source && !source->mute())
        level = source->volume() * voice.volumeScale * AudioDevice::Get().masterVolume;
    // Volume 0.5 with scale 0.5 and master 1 gives 0.25, which is 32 of the mixer's 128.
    Mix_Volume(voice.channel,
               static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void AudioVoices::RefreshVolumes() {
    for (const Voice& voice : voices_) ApplyVolume(voice);
}

void AudioVoices::Advance(double seconds) {
    for (Voice& voice : voices_) {
        if (!voice.source) {
            End(voice);
            // A negative length marks the voice for the erase after the loop; erasing here would
            // upset the iteration.
            voice.length = -1.0;  // gone with its source
            continue;
        }
        voice.position += seconds;
        if (voice.loop && voice.length > 0.0) {
            // Keeps the overshoot: at length 2.0, position 2.2 becomes 0.2. A looping clip of zero
            // length fails the test above and ends at once.
            voice.position = std::fmod(voice.position, voice.length);
        } else if (voice.position >= voice.length) {
            End(voice);
            voice.length = -1.0;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.length < 0.0; });
}

void AudioVoices::DetachChannels() {
    // The voices stay in the list without a channel, so their positions keep advancing.
    for (Voice& voice : voices_) End(voice);
}

}  // namespace engine::detail
