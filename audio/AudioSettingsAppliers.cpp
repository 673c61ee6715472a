/*
 * Copies the stored music and sound switches into an audio system's mute state, once per
 * component; later changes to the settings need another ApplyAudioSettings call.
 */
#include "audio/AudioSettingsAppliers.h"

#include "audio/AudioSystem.h"
#include "audio/SettingsManager.h"

namespace tovrin {

void ApplyAudioSettings(AudioSystem& system) {
    system.SetIsMusicEnabled(SettingsManager::IsMusicOn());
    system.SetIsEffectEnabled(SettingsManager::IsSoundOn());
}

void SetAudioSystemOnAwake::Awake() {
    if (AudioSystem* system = GetComponent<AudioSystem>())
        ApplyAudioSettings(*system);
}

void ApplyAudioSettingsOnStart::Start() {
    if (AudioSystem* system = AudioSystem::Current())
        ApplyAudioSettings(*system);
}

}  // namespace tovrin
