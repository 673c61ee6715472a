#pragma once
// CreateParallaxBackgroundCommand: loads a world's background (a random one without an id),
// puts it under the parallax cameras, makes it the active background and, while the remote
// switch "ParallaxBackground" is on, makes the parallax cameras and the layers follow the
// player (the gameplay environment's). Completes once the background has arrived, or at once
// when it cannot be built; a request for the background already shown never completes (see
// ParallaxManager).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/CommandBase.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace tovrin {

class CreateParallaxBackgroundCommand : public CommandBase {
  public:
    static constexpr std::string_view SKYBOX_CAMERA = "Skybox";
    static constexpr std::string_view PARALLAX_1_CAMERA = "Parallax1";
    static constexpr std::string_view PARALLAX_2_CAMERA = "Parallax2";
    static constexpr std::string_view PARALLAX_3_CAMERA = "Parallax3";
    static constexpr std::string_view PARALLAX_4_CAMERA = "Parallax4";

    explicit CreateParallaxBackgroundCommand(std::string parallaxBackgroundID)
        : ParallaxBackgroundID(std::move(parallaxBackgroundID)) {}

    std::string ParallaxBackgroundID;
    /// "Parallax1" to "Parallax4", then "Skybox", as registered when the command runs
    /// (missing ones skipped).
    std::vector<engine::Ref<engine::Camera>> ParallaxCameras;

  protected:
    void PreExecuteImpl() override;
    void ExecuteImpl() override;

  private:
    void OnBackgroundLoaded(engine::GameObject* background);
    void FollowPlayer(engine::GameObject& background);
};

}  // namespace tovrin
