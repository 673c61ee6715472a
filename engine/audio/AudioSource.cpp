/*
 * Turns a source's settings and calls into voices held by the shared AudioVoices, while the source
 * itself keeps only its definition. Starting a sound goes through Current(); stopping, refreshing
 * and queries use Existing() and treat a missing system as nothing playing. Enabling may start the
 * clip, and disabling or destroying stops the source.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioVoicesInternal.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource(const AudioSourceDef& def) : def_(def) {
    def_.volume = std::clamp(def_.volume, 0.0f, 1.0f);
}

void AudioSource::SetVolume(float volume) {
    def_.volume = std::clamp(volume, 0.0f, 1.0f);
    if (auto* voices = detail::AudioVoices::Existing())
        voices->RefreshVolumes();
}

void AudioSource::SetLoop(bool loop) {
    // Play hands this value to Start; unlike volume and mute, a change here refreshes no voices.
    def_.loop = loop;
}

void AudioSource::SetMute(bool mute) {
    def_.mute = mute;
    if (auto* voices = detail::AudioVoices::Existing())
        voices->RefreshVolumes();
}

void AudioSource::Play() {
    auto* voices = detail::AudioVoices::Current();
    if (!voices || !isActiveAndEnabled()) {
        Log::Warning("Audio> '" + name() + "' cannot play while it is disabled");
        return;
    }
    // Stopping first makes a repeated Play start the clip again. PlayOneShot skips this step, so
    // it does not cut off what the source already plays.
    voices->StopSource(*this, true);
    if (!voices->Start(*this, def_.clip, def_.loop, false, 1.0f))
        Log::Warning("Audio> no clip '" + def_.clip + "' to play on '" + name() + "'");
}

void AudioSource::Stop() {
    if (auto* voices = detail::AudioVoices::Existing())
        voices->StopSource(*this, false);
}

void AudioSource::PlayOneShot(std::string_view clipId, float volumeScale) {
    auto* voices = detail::AudioVoices::Current();
    if (!voices || !isActiveAndEnabled()) {
        Log::Warning("Audio> '" + name() + "' cannot play while it is disabled");
        return;
    }
    // A negative scale becomes 0, but there is no upper limit here: 1.5 is passed on as it is.
    if (!voices->Start(*this, std::string(clipId), false, true, std::max(volumeScale, 0.0f)))
        Log::Warning("Audio> no clip '" + std::string(clipId) + "' to play on '" + name() + "'");
}

bool AudioSource::isPlaying() const {
    auto* voices = detail::AudioVoices::Existing();
    return voices && voices->AnyVoice(*this);
}

float AudioSource::time() const {
    auto* voices = detail::AudioVoices::Existing();
    const detail::Voice* voice = voices ? voices->MainVoice(*this) : nullptr;
    // Only the main voice counts; without one the time is 0, even if isPlaying() is true because
    // of another voice.
    return voice ? static_cast<float>(voice->position) : 0.0f;
}

void AudioSource::OnEnable() {
    // Applies on each enable, not just the first. Play refuses unless isActiveAndEnabled() already
    // holds at this point.
    if (def_.playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
