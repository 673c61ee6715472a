/*
 * Opens and closes the SDL audio device and applies the master volume, with all state held in the
 * shared AudioDevice. Open brings up the SDL subsystem, then the mixer, then its channels; Close
 * takes them down in the opposite order. The open flag makes a repeated call to either do nothing.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioVoicesInternal.h"
#include "engine/core/Log.h"

namespace engine {

using detail::AudioDevice;

bool AudioMixer::Open(const AudioMixerOptions& options) {
    AudioDevice& device = AudioDevice::Get();
    if (device.open)
        return true;
    auto fail = [&](const std::string& reason) {
        device.lastError = reason;
        Log::Warning("Audio> no sound device (" + reason + "); the game runs silent");
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(SDL_GetError());
    if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, options.channels, options.chunkSize) != 0) {
        // The message is copied before the subsystem shuts down, as later SDL calls may overwrite
        // it. Quitting here balances the successful init above.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(reason);
    }
    Mix_AllocateChannels(std::max(options.voices, 1));
    device.open = true;
    device.lastError.clear();
    Log::Info(std::string("Audio> sound on (") + SDL_GetCurrentAudioDriver() + ")");
    return true;
}

void AudioMixer::Close() {
    AudioDevice& device = AudioDevice::Get();
    if (!device.open)
        return;
    if (auto* voices = detail::AudioVoices::Existing())
        voices->DetachChannels();
    // Channels stop before their chunks are freed, and the chunks are freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : device.chunks)
        if (chunk)
            Mix_FreeChunk(chunk);
    device.chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device.open = false;
}

bool AudioMixer::IsOpen() {
    return AudioDevice::Get().open;
}

const std::string& AudioMixer::lastError() {
    return AudioDevice::Get().lastError;
}

float AudioMixer::masterVolume() {
    return AudioDevice::Get().masterVolume;
}

void AudioMixer::SetMasterVolume(float volume) {
    // Stored even without a device, so a volume set before Open is kept; 1.5 becomes 1.
    AudioDevice::Get().masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (auto* voices = detail::AudioVoices::Existing())
        voices->RefreshVolumes();
}

}  // namespace engine
