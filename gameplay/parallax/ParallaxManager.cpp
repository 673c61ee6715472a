#include "gameplay/parallax/ParallaxManager.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "frame/AssetManager.h"
#include "frame/Singleton.h"
#include "gameplay/parallax/ParallaxBackgroundController.h"

namespace tovrin {

ParallaxManager::RunState& ParallaxManager::State() {
    return engine::CurrentExtension<RunState>();
}

const std::string& ParallaxManager::LoadedParallaxID() {
    return State().loadedParallaxID;
}

ParallaxBackgroundController* ParallaxManager::ActiveController() {
    return State().activeController.Get();
}

float ParallaxManager::BottomForegroundHeight() {
    return State().bottomForegroundHeight;
}

namespace {

AssetManager* BackgroundAssets() {
    return Singleton::GetInstance<AssetManager>(ParallaxManager::PARALLAX_BACKGROUND_ASSETS);
}

}  // namespace

void ParallaxManager::LoadParallaxBackground(std::string_view id, LoadCallback callback) {
    // After the active background has gone (a scene unload), its id counts as not loaded.
    const bool loaded = id == State().loadedParallaxID && !State().activeController.IsDestroyed();
    if (loaded)
        return;
    State().loadedParallaxID = std::string(id);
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
    ParallaxBackgroundController* previous = State().activeController.Get();
    if (previous && previous != controller)
        engine::Destroy(previous->gameObject());
    State().activeController = controller;
}

void ParallaxManager::HandleMainScreenActive() {
    State().bottomForegroundHeight = BOTTOM_FOREGROUND_HEIGHT_MAIN_SCREEN_ACTIVE;
    ApplyBottomForegroundHeight();
}

void ParallaxManager::HandleGameStart() {
    State().bottomForegroundHeight = BOTTOM_FOREGROUND_HEIGHT_GAME_START;
    ApplyBottomForegroundHeight();
}

void ParallaxManager::ApplyBottomForegroundHeight() {
    if (ParallaxBackgroundController* controller = State().activeController.Get())
        controller->SetBottomForegroundHeight(State().bottomForegroundHeight);
}

}  // namespace tovrin
