#pragma once

#include <string>
#include <string_view>

#include "frame/CommandBase.h"

namespace tovrin {

/// Requests the unload of a scene by name and completes at once.
class UnloadSceneCommand : public CommandBase {
  public:
    explicit UnloadSceneCommand(std::string_view sceneName) : SceneName_(sceneName) {}
    const std::string& SceneName() const { return SceneName_; }

  protected:
    void ExecuteImpl() override;

  private:
    std::string SceneName_;
};

}  // namespace tovrin
