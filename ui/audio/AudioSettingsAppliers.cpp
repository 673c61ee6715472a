/*
 * Copies the settings manager's music and sound switches onto an audio system, at Awake for the
 * one on the same object and at Start for the current one.
 */
#include "ui/audio/AudioSettingsAppliers.h"

#include "ui/audio/AudioSystem.h"
#include "ui/audio/SettingsManager.h"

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
