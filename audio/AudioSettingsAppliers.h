#pragma once
// The two components that bring the stored music and sound switches to the audio system:
// SetAudioSystemOnAwake on the audio system's own object (at creation), and
// ApplyAudioSettingsOnStart anywhere (on its first frame, through the registered system).

#include "frame/BehaviorBase.h"

namespace tovrin {

class AudioSystem;

/// Sets the system's music and effect switches from the stored settings.
void ApplyAudioSettings(AudioSystem& system);

class SetAudioSystemOnAwake : public BehaviorBase {
  public:
    void Awake() override;
};

class ApplyAudioSettingsOnStart : public BehaviorBase {
  public:
    void Start() override;
};

}  // namespace tovrin
