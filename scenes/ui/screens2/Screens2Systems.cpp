// The audio system with the game's sounds, the popup manager, the back key and the
// level-select reactions, and the registration of the screens as UI units.

#include <memory>

#include "engine/audio/AudioClipIds.h"
#include "engine/audio/AudioSource.h"
#include "frame/AssetManager.h"
#include "frame/SceneNames.h"
#include "frame/SingletonInstance.h"
#include "scenes/ui/screens2/Screens2.h"
#include "ui/audio/AudioClipAssetDefinition.h"
#include "ui/audio/AudioSettingsAppliers.h"
#include "ui/audio/AudioSystem.h"
#include "ui/core/UISceneAssetDefinition.h"
#include "ui/levelselect/LevelSelectUIEventHandler.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationSystem.h"
#include "ui/popups/BackButtonService.h"
#include "ui/popups/UIBackNavigator.h"
#include "ui/popups/UIPopupManager.h"

namespace tovrin {

namespace screens2 {
engine::Template LanguagePopupTemplate();
}  // namespace screens2

namespace {

namespace Clips = engine::AudioClipIds;

struct SoundRow {
    const char* id;
    std::string_view clip;
    bool isMusic;
    bool isLooping;
    float volume;
};

/// Volumes balance the synthesized sounds against each other; the music sits under them.
constexpr SoundRow kSounds[] = {
    {GameAudioIds::FLAP, Clips::kFlap, false, false, 0.6f},
    {GameAudioIds::DEATH, Clips::kDeath, false, false, 0.9f},
    {GameAudioIds::LAND, Clips::kLandNormal, false, false, 0.7f},
    {GameAudioIds::LAND_PERFECT, Clips::kLandPerfect, false, false, 0.9f},
    {GameAudioIds::LAND_GOAL, Clips::kLandGoal, false, false, 1.0f},
    {GameAudioIds::COIN, Clips::kCoin, false, false, 0.7f},
    {GameAudioIds::STAR, Clips::kStar, false, false, 0.9f},
    {GameAudioIds::CLICK, Clips::kClick, false, false, 0.5f},
    {GameAudioIds::WIN, Clips::kWinJingle, false, false, 1.0f},
    {GameAudioIds::GAMEPLAY_MUSIC, Clips::kGameplayMusic, true, true, 0.45f},
};

void Register(engine::Component& target) {
    target.gameObject().AddComponent<SingletonInstance>(
        SingletonInstanceDef{.target = &target, .dontDestroyOnLoad = false});
}

void BuildAudio(engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::Create("AudioSystem", parent);
    auto& assets = object.AddComponent<AssetManager>();
    assets.Database_ = GameAudioDatabase();
    auto& music = object.AddComponent<engine::AudioSource>(engine::AudioSourceDef{.loop = true});
    auto& effects = object.AddComponent<engine::AudioSource>();
    auto& audio = object.AddComponent<AudioSystem>();
    audio.MusicSource_ = &music;
    audio.EffectSource_ = &effects;
    audio.AssetManager_ = &assets;
    audio.StartMusic_ = GameAudioIds::GAMEPLAY_MUSIC;
    object.AddComponent<SetAudioSystemOnAwake>();
    Register(audio);
}

void BuildPopups(engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::Create("PopupManager", parent);
    auto& assets = object.AddComponent<AssetManager>();
    assets.Database_ = PopupDatabase();
    auto& popups = object.AddComponent<UIPopupManager>();
    popups.AssetManager_ = &assets;
    Register(popups);
}

void BuildBackButton(engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::Create("BackButton", parent);
    Register(object.AddComponent<BackButtonService>());
    auto& navigator = object.AddComponent<UIBackNavigator>();
    navigator.BackScreens_ = {SceneNames::UI_ABOUT, SceneNames::UI_SETTTINGS,
                              SceneNames::UI_LEVEL_SELECT, SceneNames::UI_CUSTOMIZE};
}

}  // namespace

std::shared_ptr<AssetDatabase> GameAudioDatabase() {
    static const std::shared_ptr<AssetDatabase> database = [] {
        auto made = std::make_shared<AssetDatabase>();
        made->DatabaseName_ = "AUDIO_ASSETS";
        for (const SoundRow& row : kSounds) {
            made->Add(AudioClipAssetDefinition::Make(row.id, std::string(row.clip), row.isMusic,
                                                     row.isLooping, row.volume));
        }
        return made;
    }();
    return database;
}

std::shared_ptr<AssetDatabase> PopupDatabase() {
    auto database = std::make_shared<AssetDatabase>();
    database->DatabaseName_ = "POPUP_ASSETS";
    database->Add(UIPopupAssetDefinition::Make("LanguagePopup", screens2::LanguagePopupTemplate()));
    return database;
}

const std::vector<Screens2Unit>& Screens2Units() {
    static const std::vector<Screens2Unit> units = {
        {SceneNames::UI_SETTTINGS, &BuildSettingsUIScene},
        {SceneNames::UI_ABOUT, &BuildAboutUIScene},
        {SceneNames::UI_LEVEL_SELECT, &BuildLevelSelectUIScene},
    };
    return units;
}

void AddScreens2Units(AssetDatabase& database) {
    for (const Screens2Unit& unit : Screens2Units())
        database.Add(UISceneAssetDefinition::Scene(unit.name));
}

int RegisterScreens2Scenes(engine::SceneRegistry& registry, int firstBuildIndex) {
    int index = firstBuildIndex;
    for (const Screens2Unit& unit : Screens2Units())
        registry.Register(index++, unit.name, unit.builder);
    return index;
}

void InstallGameLocalization() {
    LocalizationHelper::Instance();
    LocalizationSystem::Install();
}

void BuildScreens2Systems(engine::Transform& parent) {
    BuildAudio(parent);
    BuildPopups(parent);
    BuildBackButton(parent);
    engine::GameObject::Create("LevelSelectEvents", parent)
        .AddComponent<LevelSelectUIEventHandler>();
}

}  // namespace tovrin
