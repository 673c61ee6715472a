#include "scenes/ui/popups/PopupSystems.h"

#include "frame/AssetManager.h"
#include "frame/BackButtonService.h"
#include "frame/SceneNames.h"
#include "frame/SingletonInstance.h"
#include "ui/popups/UIBackNavigator.h"
#include "ui/popups/UIPopupManager.h"

namespace tovrin {

std::shared_ptr<AssetDatabase> PopupDatabase() {
    auto database = std::make_shared<AssetDatabase>();
    database->DatabaseName_ = "POPUP_ASSETS";
    database->Add(UIPopupAssetDefinition::Make("LanguagePopup", LanguagePopupTemplate()));
    return database;
}

void BuildPopupManager(engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::Create("PopupManager", parent);
    auto& assets = object.AddComponent<AssetManager>();
    assets.Database_ = PopupDatabase();
    auto& popups = object.AddComponent<UIPopupManager>();
    popups.AssetManager_ = &assets;
    SingletonInstance::RegisterOnObject(popups, false);
}

void BuildBackButton(engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::Create("BackButton", parent);
    SingletonInstance::RegisterOnObject(object.AddComponent<BackButtonService>(), false);
    auto& navigator = object.AddComponent<UIBackNavigator>();
    navigator.BackScreens_ = {SceneNames::UI_ABOUT, SceneNames::UI_SETTTINGS,
                              SceneNames::UI_LEVEL_SELECT, SceneNames::UI_CUSTOMIZE};
}

}  // namespace tovrin
