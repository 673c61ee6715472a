#include "scenes/ui/UIRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/SceneNames.h"
#include "frame/SingletonInstance.h"
#include "scenes/GameAudio.h"
#include "scenes/ui/UIScreenBuildersInternal.h"
#include "scenes/ui/popups/PopupSystems.h"
#include "ui/core/UIEventSystem.h"
#include "ui/core/UISceneAssetDefinition.h"
#include "ui/flow/OutcomeUIEventHandlers.h"
#include "ui/flow/UIScreenFlow.h"
#include "ui/levelselect/LevelSelectUIEventHandler.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationSystem.h"

namespace tovrin {
namespace {

engine::GameObject& MakeCanvasObject(const char* name, engine::Transform& parent, int order) {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.AddComponent<engine::Canvas>(engine::CanvasDef{.sortingOrder = order});
    object.AddComponent<engine::GraphicRaycaster>();
    return object;
}

UIView& MakeTouchBlocker(engine::Transform& parent) {
    engine::GameObject& canvas =
        MakeCanvasObject("TouchBlockerCanvas", parent, kTouchBlockerSortingOrder);
    engine::GameObject& blocker = engine::GameObject::Create("TouchBlocker", canvas.transform());
    blocker.AddComponent<engine::RectTransform>(engine::RectTransformDef::Stretch());
    blocker.AddComponent<engine::Image>(engine::ImageDef{.color = engine::Color::clear()});
    return blocker.AddComponent<UIView>();
}

/// The units in build-index order.
struct UnitScene {
    const char* name;
    engine::SceneBuilder builder;
};

const UnitScene kUnitScenes[] = {
    {SceneNames::UI_MAIN, &BuildMainScreenUIScene},
    {SceneNames::UI_GAME, &BuildGameScreenUIScene},
    {SceneNames::UI_GAME_ANIMATION, &BuildGameplayAnimationUIScene},
    {SceneNames::UI_QUIT_LEVEL, &BuildQuitLevelUIScene},
    {SceneNames::UI_TUTORIAL, &BuildTutorialUIScene},
    {SceneNames::UI_GAME_OVER, &BuildGameOverUIScene},
    {SceneNames::UI_GAME_WON, &BuildGameWonUIScene},
    {SceneNames::UI_COINS, &BuildCoinUIScene},
    {SceneNames::UI_SETTTINGS, &BuildSettingsUIScene},
    {SceneNames::UI_ABOUT, &BuildAboutUIScene},
    {SceneNames::UI_LEVEL_SELECT, &BuildLevelSelectUIScene},
};

/// The services the screens use: sounds, popups, the back key, the level-select reactions.
void BuildScreenServices(engine::Transform& parent) {
    BuildAudioSystem(parent);
    BuildPopupManager(parent);
    BuildBackButton(parent);
    engine::GameObject::Create("LevelSelectEvents", parent)
        .AddComponent<LevelSelectUIEventHandler>();
}

}  // namespace

std::shared_ptr<AssetDatabase> UIUnitDatabase() {
    auto database = std::make_shared<AssetDatabase>();
    database->DatabaseName_ = "UI_SCENES";
    for (const UnitScene& unit : kUnitScenes)
        database->Add(UISceneAssetDefinition::Scene(unit.name));
    return database;
}

void RegisterUIScenes(engine::SceneRegistry& registry) {
    int index = kFirstUISceneBuildIndex;
    for (const UnitScene& unit : kUnitScenes) registry.Register(index++, unit.name, unit.builder);
}

void InstallGameLocalization() {
    LocalizationHelper::Instance();
    LocalizationSystem::Install();
}

UIRoot BuildUIRoot(std::shared_ptr<AssetDatabase> units) {
    // Fields are set before the components wake.
    engine::ActivationBatch batch;
    engine::GameObject& root = engine::GameObject::Create("UI");
    UIRoot made;

    engine::GameObject& master = MakeCanvasObject("MasterCanvas", root.transform(), 0);
    auto& masterCanvas = master.AddComponent<UICanvas>();
    masterCanvas.IsMasterCanvas_ = true;
    made.MasterCanvas = &masterCanvas;

    made.TouchBlocker = &MakeTouchBlocker(root.transform());

    engine::GameObject& systemObject = engine::GameObject::Create("UISystem", root.transform());
    auto& assets = systemObject.AddComponent<AssetManager>();
    assets.Database_ = std::move(units);
    auto& system = systemObject.AddComponent<UISystem>();
    system.AssetManager_ = &assets;
    system.TouchBlocker_ = made.TouchBlocker;
    systemObject.AddComponent<SingletonInstance>(
        SingletonInstanceDef{.target = &system, .dontDestroyOnLoad = false});
    // The game flow's screens: installed in the engine while the UI is there.
    systemObject.AddComponent<UIScreenFlow>();
    made.System = &system;
    made.Units = &assets;

    engine::GameObject& handlers = engine::GameObject::Create("UIEventHandlers", root.transform());
    handlers.AddComponent<GameOverUIEventHandler>();
    handlers.AddComponent<GameWonUIEventHandler>();

    BuildScreenServices(root.transform());
    root.AddComponent<UISetupDependencies>();
    return made;
}

}  // namespace tovrin
