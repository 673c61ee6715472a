/*
 * Passes sound requests from a component, a button click or a condition action to the current
 * audio system, and plays nothing when there is none. The click component subscribes on enable and
 * unsubscribes on disable, so clicks reach it only in between.
 */
#include "ui/audio/PlayAudioBase.h"

#include "audio/AudioSystem.h"
#include "ui/core/UIButton.h"

namespace tovrin {

void PlayAudioBase::PlayAudio(const std::shared_ptr<AudioClipAssetDefinition>& audioAsset) {
    if (!audioAsset || !PlaySound_)
        return;
    if (AudioSystem* system = AudioSystem::Current())
        system->PlayAudio(audioAsset);
}

void UIPlayAudioOnClick::OnEnable() {
    button_ = GetComponent<UIButton>();
    if (UIButton* button = button_.Get())
        button->AddClicked({this, &UIPlayAudioOnClick::OnClicked});
}

void UIPlayAudioOnClick::OnDisable() {
    if (UIButton* button = button_.Get())
        button->RemoveClicked({this, &UIPlayAudioOnClick::OnClicked});
}

void UIPlayAudioOnClick::OnClicked(UIButton& /*button*/) {
    PlayAudio();
}

engine::Routine PlayAudioAction::ExecuteAction(engine::Ref<engine::GameObject> /*other*/) {
    if (AudioSystem* system = AudioSystem::Current()) {
        if (UseAudioAsset)
            system->PlayAudio(AudioAsset);
        else
            system->PlayAudio(AudioName);
    }
    // Set outside the check above, so the action succeeds even when no audio system took the
    // sound.
    SetResult(true);
    co_return;
}

}  // namespace tovrin
