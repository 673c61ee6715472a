#include "gameplay/parallax/CreateParallaxBackgroundCommand.h"

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "frame/Singleton.h"
#include "gameplay/camera/CameraReference.h"
#include "gameplay/camera/FollowPlayerPositionX.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/parallax/ParallaxBackgroundController.h"
#include "gameplay/parallax/ParallaxManager.h"
#include "gameplay/player/PlayerController.h"
#include "remote/config/EnableFeatureConfigValue.h"

namespace tovrin {

void CreateParallaxBackgroundCommand::PreExecuteImpl() {
    ParallaxCameras.clear();
    // The skybox camera follows the bird like the others (the sky layer moves with it); it
    // comes last so that the first camera stays the one the background is placed by.
    for (std::string_view id : {PARALLAX_1_CAMERA, PARALLAX_2_CAMERA, PARALLAX_3_CAMERA,
                                PARALLAX_4_CAMERA, SKYBOX_CAMERA}) {
        if (engine::Camera* camera = CameraReference::GetCamera(id))
            ParallaxCameras.emplace_back(camera);
    }
}

void CreateParallaxBackgroundCommand::ExecuteImpl() {
    const std::string id = ParallaxBackgroundID.empty()
                               ? ParallaxManager::GetRandomParallaxBackgroundID()
                               : ParallaxBackgroundID;
    std::weak_ptr<CommandBase> weak = weak_from_this();
    ParallaxManager::LoadParallaxBackground(id, [weak](engine::GameObject* background) {
        std::shared_ptr<CommandBase> self = weak.lock();
        if (!self)
            return;
        static_cast<CreateParallaxBackgroundCommand&>(*self).OnBackgroundLoaded(background);
    });
}

void CreateParallaxBackgroundCommand::OnBackgroundLoaded(engine::GameObject* background) {
    if (!background) {
        Complete();
        return;
    }
    const engine::Camera* first = ParallaxCameras.empty() ? nullptr : ParallaxCameras.front().Get();
    const float height = first ? first->orthographicSize() : 0.0f;
    background->transform().SetPosition({0.0f, -height, 0.0f});
    ParallaxManager::SetupActiveController(
        background->GetComponent<ParallaxBackgroundController>());
    if (EnableFeatureConfigValue::IsParallaxBackgroundEnabled())
        FollowPlayer(*background);
    // A run may have begun while the background loaded (a level of the level select in
    // another world): the new one takes the strip of the screen now shown.
    ParallaxManager::ApplyBottomForegroundHeight();
    Complete();
}

void CreateParallaxBackgroundCommand::FollowPlayer(engine::GameObject& background) {
    const GameplayEnvironment* environment = Singleton::GetInstance<GameplayEnvironment>();
    PlayerController* player = environment ? environment->Player.Get() : nullptr;
    engine::GameObject* bird = player ? &player->gameObject() : nullptr;
    for (const engine::Ref<engine::Camera>& entry : ParallaxCameras) {
        engine::Camera* camera = entry.Get();
        if (!camera)
            continue;
        // A camera keeps one follower across backgrounds.
        auto* follower = camera->GetComponent<FollowPlayerPositionX>();
        if (!follower)
            follower = &camera->gameObject().AddComponent<FollowPlayerPositionX>();
        follower->SetPlayer(bird);
    }
    if (auto* controller = background.GetComponent<ParallaxBackgroundController>())
        controller->Setup(bird);
}

}  // namespace tovrin
