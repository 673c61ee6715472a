#pragma once
// LoadSceneCommand: requests a scene load (single or additive, by build index or by name) and
// completes at once; it does not wait for the scene to finish loading.

#include <string>
#include <string_view>

#include "frame/CommandBase.h"

namespace tovrin {

class LoadSceneCommand : public CommandBase {
  public:
    LoadSceneCommand(int sceneIndex, bool isAdditive)
        : SceneIndex_(sceneIndex), IsAdditive_(isAdditive) {}
    LoadSceneCommand(std::string_view sceneName, bool isAdditive)
        : SceneName_(sceneName), IsAdditive_(isAdditive) {}

    /// True when the command names no scene: it loads by build index.
    bool ShouldUseIndex() const { return SceneName_.empty(); }

    int SceneIndex() const { return SceneIndex_; }
    const std::string& SceneName() const { return SceneName_; }
    bool IsAdditive() const { return IsAdditive_; }

  protected:
    void ExecuteImpl() override;

  private:
    int SceneIndex_ = -1;
    std::string SceneName_;
    bool IsAdditive_ = false;
};

}  // namespace tovrin
