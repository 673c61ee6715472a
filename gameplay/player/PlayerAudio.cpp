#include "gameplay/player/PlayerAudio.h"

#include "audio/AudioSystem.h"

namespace tovrin {

void PlayerAudio::OnFlap() const {
    if (!FlapAudioAsset.empty())
        AudioSystem::Play(FlapAudioAsset);
}

void PlayerAudio::OnDeath() const {
    if (!DeathAudioAsset.empty())
        AudioSystem::Play(DeathAudioAsset);
}

}  // namespace tovrin
