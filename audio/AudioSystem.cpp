/*
 * Turns an audio ID into sound in three steps: the asset manager finds the definition, its clip
 * reference is loaded, and the callback hands the clip's key to the music or effect source. The
 * enabled switches touch only the mute flag of those sources, so playback requests go through
 * while muted. A missing source, manager or clip ends the request without a sound.
 */
#include "audio/AudioSystem.h"

#include "frame/QoDebug.h"
#include "frame/Singleton.h"

namespace tovrin {

AudioSystem* AudioSystem::Current() {
    return Singleton::GetInstance<AudioSystem>();
}

bool AudioSystem::Play(std::string_view audioID) {
    AudioSystem* system = Current();
    if (!system)
        return false;
    system->PlayAudio(audioID);
    // True means a system took the request, not that a sound was heard: an unknown ID also returns
    // true.
    return true;
}

void AudioSystem::Awake() {
    // Fills the reference that PlayAudio needs, before Start asks for the first music; one
    // assigned earlier is kept.
    if (!AssetManager_)
        AssetManager_ = GetComponent<AssetManager>();
}

void AudioSystem::Start() {
    if (!StartMusic_.empty())
        PlayAudio(StartMusic_);
}

bool AudioSystem::IsMusicEnabled() const {
    const engine::AudioSource* source = MusicSource_.Get();
    // Without a source this reads as disabled.
    return source && !source->mute();
}

void AudioSystem::SetIsMusicEnabled(bool enabled) {
    if (engine::AudioSource* source = MusicSource_.Get())
        source->SetMute(!enabled);
}

bool AudioSystem::IsEffectEnabled() const {
    const engine::AudioSource* source = EffectSource_.Get();
    return source && !source->mute();
}

void AudioSystem::SetIsEffectEnabled(bool enabled) {
    if (engine::AudioSource* source = EffectSource_.Get())
        source->SetMute(!enabled);
}

void AudioSystem::PlayAudio(std::string_view audioID) {
    const AssetManager* assets = AssetManager_.Get();
    auto definition = assets ? assets->FindAsset<AudioClipAssetDefinition>(audioID) : nullptr;
    if (!definition) {
        QoDebug::LogWarning(TAG, "No audio definition " + std::string(audioID));
        return;
    }
    PlayAudio(definition);
}

void AudioSystem::PlayAudio(const std::shared_ptr<AudioClipAssetDefinition>& audio) {
    const AssetManager* assets = AssetManager_.Get();
    if (!audio || !assets)
        return;
    // The callback may run after this call has returned, so it holds a Ref that it can test, and
    // copies of the definition's settings.
    engine::Ref<AudioSystem> self = this;
    const bool isMusic = audio->IsMusic_;
    const bool isLooping = audio->IsLooping_;
    const float volume = audio->Volume_;
    assets->LoadAssetAsync<AudioClipReference>(
        audio, [self, isMusic, isLooping, volume](std::shared_ptr<AudioClipReference> clip) {
            if (!self || !clip)
                return;
            if (isMusic)
                self->PlayMusic(clip->ClipId, volume, isLooping);
            else
                self->PlayEffect(clip->ClipId, volume);
        });
}

void AudioSystem::PlayEffect(std::string_view clip, float volume) {
    engine::AudioSource* source = EffectSource_.Get();
    if (source && source->isActiveAndEnabled())
        source->PlayOneShot(clip, volume);
}

void AudioSystem::PlayMusic(std::string_view clip, float volume, bool loop) {
    engine::AudioSource* source = MusicSource_.Get();
    if (!source || !source->isActiveAndEnabled())
        return;
    // The old track is stopped before its clip, volume and loop flag are replaced, so the new
    // settings don't reach it; asking for the same clip again restarts it.
    source->Stop();
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->Play();
}

}  // namespace tovrin
