#pragma once
// PlayAudioBase: a component that plays one sound through the registered audio system.
// UIPlayAudioOnClick plays it whenever the button on its object is clicked. PlayAudioAction is
// the condition action that plays a sound (its asset, or the asset named AudioName).

#include <memory>
#include <string>

#include "audio/AudioClipAssetDefinition.h"
#include "engine/core/Ref.h"
#include "frame/BehaviorBase.h"
#include "frame/actions/ActionBase.h"

namespace tovrin {

class UIButton;

class PlayAudioBase : public BehaviorBase {
  public:
    void PlayAudio() { PlayAudio(AudioAsset_); }
    /// Plays `audioAsset` when it is set, PlaySound_ is on and an audio system is registered.
    void PlayAudio(const std::shared_ptr<AudioClipAssetDefinition>& audioAsset);

    std::shared_ptr<AudioClipAssetDefinition> AudioAsset_;
    bool PlaySound_ = true;
};

class UIPlayAudioOnClick : public PlayAudioBase {
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnClicked(UIButton& button);
    engine::Ref<UIButton> button_;
};

class PlayAudioAction : public ActionBase {
  public:
    /// Plays, then reports success.
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override;

    bool UseAudioAsset = false;
    std::shared_ptr<AudioClipAssetDefinition> AudioAsset;
    std::string AudioName;
};

}  // namespace tovrin
