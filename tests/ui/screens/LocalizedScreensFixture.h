#pragma once
// The world of the tests of the localized screens (settings, about, level select, the
// language popup, the back key): the UI world (tests/ui/UIFixture.h) over a player with a save
// store and small level tables (world 1: levels 101-103, world 2: 201-202, world 3: 301), the
// game's UI root with every unit and the services behind them, and the game's localization in
// English. Remote feature switches and game-config values on demand.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "art/AudioClipIds.h"
#include "art/GameSounds.h"
#include "audio/AudioSystem.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/PreferenceStore.h"
#include "frame/BackButtonService.h"
#include "frame/SceneNames.h"
#include "frame/Singleton.h"
#include "frame/SingletonInstance.h"
#include "progress/SaveDataHelper.h"
#include "remote/FlightHelper.h"
#include "remote/config/ConfigSystem.h"
#include "remote/config/EagerConfigSystem.h"
#include "scenes/ui/UIRoot.h"
#include "tests/progress/user/PlayerProgressTestSupport.h"
#include "tests/remote/FlightReplyText.h"
#include "tests/ui/UIFixture.h"
#include "ui/core/UIAutomation.h"
#include "ui/core/UILabel.h"
#include "ui/flow/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationSystem.h"
#include "ui/settings/UrlOpener.h"

namespace tovrin::test {

/// Everything the screens keep process-wide, back to a fresh start.
inline void ResetLocalizedScreenStatics() {
    LocalizationHelper::ResetInstanceForTests();
    SaveDataHelper::ResetInstanceForTests();
}

/// An English-speaking device.
inline LocalizationDeviceLocale EnglishDevice() {
    return {engine::SystemLanguage::English, "en", "eng"};
}

/// The game's sounds, with a short clip in place of the synthesized music (which takes a while
/// to make).
inline void UseGameSounds() {
    GameSounds::RegisterAll(engine::AudioClipLibrary::Global());
    engine::AudioClip clip;
    clip.id = std::string(AudioClipIds::kGameplayMusic);
    clip.samples.assign(engine::AudioClip::kSampleRate * 2, 1000);
    engine::AudioClipLibrary::Global().Register(std::move(clip));
}

class LocalizedScreensTest : public tovrin::test::PlayerProgressTest, public UIWorld {
  protected:
    LocalizedScreensTest() {
        ResetLocalizedScreenStatics();
        LocalizationHelper::SetDeviceLocaleOverride(EnglishDevice());
        UseGameSounds();
        InstallGameLocalization();
        BuildRoot();
        Step();
    }
    ~LocalizedScreensTest() override {
        engine_.reset();
        FlightHelper::ResetInstanceForTests();
        ResetLocalizedScreenStatics();
    }

    /// Remote switches ("LevelStars", "Vibration", ...) and game-config rows
    /// ("DefaultPlayerName", ...), through the Flight copy the game reads.
    void UseFlight(const std::vector<std::pair<std::string, bool>>& switches,
                   const std::vector<std::pair<std::string, std::string>>& gameConfig = {}) {
        if (!EagerConfigSystem::Current()) {
            engine::GameObject& object = engine::GameObject::Create("ConfigSystem");
            SingletonInstance::RegisterOnObject(object.AddComponent<ConfigSystem>(), false);
        }
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& [key, on] : switches)
            rows.emplace_back("EnableFeatures",
                              "pk_ConfigKey=" + key + ";ConfigValue=" + (on ? "1" : "0") + ";");
        for (const auto& [key, value] : gameConfig)
            rows.emplace_back("GameConfig", "pk_ConfigKey=" + key + ";ConfigValue=" + value + ";");
        reply_ = test::FlightReply(rows);
        FlightHelper::Instance().SetBuiltInSourceForTests([this] { return reply_; });
        FlightHelper::Instance().ReloadFlightData();
    }

    /// A player who has won these levels of world 1, in order, each with these perfect
    /// landings (thresholds 3, 6, 9 give the stars).
    void PlayerWith(const std::vector<std::pair<std::int32_t, std::int32_t>>& wonLevels) {
        StartUser();
        StartProgress();
        for (const auto& [level, perfect] : wonLevels) WinLevel(1, level, perfect);
    }

    /// Shows a state and waits until its screen is in.
    void Show(UIState state) {
        UIManager::SetState(state);
        WaitShown(UIManager::StateUnit(state));
    }
    void WaitShown(const std::string& unit) {
        StepUntil([this, unit] { return System().IsShown(unit) && !System().IsLoading(unit); });
    }
    template <class T>
    T* Screen(const char* unit) {
        const UIScene* scene = System().FindLoadedUi(unit);
        return scene ? dynamic_cast<T*>(scene->Controller.Get()) : nullptr;
    }
    template <class T>
    T* Element(const std::string& tag) {
        return dynamic_cast<T*>(UIAutomation::FindElement(tag));
    }
    std::string LabelText(const std::string& tag) {
        auto* label = Element<UILabel>(tag);
        return label ? label->Text() : "<no label " + tag + ">";
    }
    /// Waits for the button's click wait, then taps it.
    void PressWhenReady(const std::string& tag) {
        StepUntil([tag] { return UIAutomation::CanPress(tag); }, 120);
        Press(tag);
    }
    /// Presses the back key (Escape) for one frame.
    void PressBack() {
        engine::InputSystem::QueuePress(engine::InputControlPaths::kEscape);
        Step();
        engine::InputSystem::QueueRelease(engine::InputControlPaths::kEscape);
        Step();
    }
    /// The units shown now, for messages.
    std::string Shown() {
        std::string names;
        for (const std::string& name : System().ShownUis()) names += name + " ";
        return names;
    }

  private:
    std::string reply_;
};

}  // namespace tovrin::test
