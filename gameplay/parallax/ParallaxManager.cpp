#include "gameplay/parallax/ParallaxManager.h"

#include <memory>

#include "engine/core/Template.h"
#include "frame/AssetManager.h"
#include "frame/Singleton.h"
#include "gameplay/parallax/ParallaxBackgroundController.h"

namespace tovrin {
namespace {

AssetManager* BackgroundAssets() {
    return Singleton::GetInstance<AssetManager>(ParallaxManager::PARALLAX_BACKGROUND_ASSETS);
}

}  // namespace

void ParallaxManager::LoadParallaxBackground(std::string_view id, LoadCallback callback) {
    // After the active background has gone (a scene unload), its id counts as not loaded.
    const bool loaded = id == LoadedParallaxID_ && !ActiveController_.IsDestroyed();
    if (loaded)
        return;
    LoadedParallaxID_ = std::string(id);
    const AssetManager* manager = BackgroundAssets();
    if (!manager) {
        if (callback)
            callback(nullptr);
        return;
    }
    manager->LoadAssetAsync<engine::Template>(
        id, [callback](std::shared_ptr<engine::Template> backgroundTemplate) {
            engine::GameObject* background = nullptr;
            if (backgroundTemplate && backgroundTemplate->valid())
                background = &engine::Instantiate(*backgroundTemplate);
            if (callback)
                callback(background);
        });
}

std::string ParallaxManager::GetRandomParallaxBackgroundID() {
    const AssetManager* manager = BackgroundAssets();
    std::shared_ptr<AssetDefinition> background =
        manager ? manager->GetRandomAsset<AssetDefinition>() : nullptr;
    return background ? background->AssetID() : std::string(MISSING_PARALLAX_BACKGROUND_ID);
}

void ParallaxManager::SetupActiveController(ParallaxBackgroundController* controller) {
    ParallaxBackgroundController* previous = ActiveController_.Get();
    if (previous && previous != controller)
        engine::Destroy(previous->gameObject());
    ActiveController_ = controller;
}

void ParallaxManager::HandleMainScreenActive() {
    BottomForegroundHeight_ = BOTTOM_FOREGROUND_HEIGHT_MAIN_SCREEN_ACTIVE;
    ApplyBottomForegroundHeight();
}

void ParallaxManager::HandleGameStart() {
    BottomForegroundHeight_ = BOTTOM_FOREGROUND_HEIGHT_GAME_START;
    ApplyBottomForegroundHeight();
}

void ParallaxManager::ApplyBottomForegroundHeight() {
    if (ParallaxBackgroundController* controller = ActiveController_.Get())
        controller->SetBottomForegroundHeight(BottomForegroundHeight_);
}

void ParallaxManager::ResetForTests() {
    LoadedParallaxID_.clear();
    ActiveController_.Reset();
    BottomForegroundHeight_ = BOTTOM_FOREGROUND_HEIGHT_MAIN_SCREEN_ACTIVE;
}

}  // namespace tovrin
