#pragma once
// RVPlayerButton: a button that plays a rewarded video. It is interactable only while a video
// was available when its display was last updated (when it was enabled, and whenever a screen
// shows it); a click then asks the current ads manager to show a video for its source, and the
// result is raised as AdShownResult(source, shouldBeRewarded). Without an ads manager it stays
// not interactable and a click does nothing.
//
// It works on the engine button on its own object (the screens' UIButton, if any, wraps the
// same widget), so it sits below the UI framework in the layers.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class RVPlayerButton : public BehaviorBase {
  public:
    static constexpr const char* DEFAULT_SOURCE = "RVPlayerButton";

    /// (source, shouldBeRewarded) of every video this button started.
    engine::Signal<const std::string&, bool> AdShownResult;

    /// The availability snapshot of the last display update.
    bool Available() const { return Available_; }
    /// The engine button on this object (found on first use), or nullptr.
    engine::Button* Button();
    /// Takes the manager's availability (false without one) and becomes interactable with it.
    void UpdateButtonDisplay();
    void SetInteractable(bool interactable);

    const std::string& Source() const { return Source_; }
    void SetSource(const std::string& source) { Source_ = source; }
    void SetUpdateWhenEnabled(bool value) { UpdateWhenEnabled_ = value; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnClicked();

    bool Available_ = false;
    std::string Source_ = DEFAULT_SOURCE;
    bool UpdateWhenEnabled_ = true;
    engine::Ref<engine::Button> Button_;
    engine::Subscription click_;
};

}  // namespace tovrin
