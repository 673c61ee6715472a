// What a run installs through the UI's static fronts lives as long as its Engine: set in one
// engine it is seen there, and the next engine in the process starts without it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "frame/BackButtonService.h"
#include "frame/Callback.h"
#include "frame/QoDebug.h"
#include "ui/flow/UIEvents.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/screens/PlainUIControllers.h"
#include "ui/screens/ScreenText.h"
#include "ui/settings/UrlOpener.h"

namespace tovrin::test {
namespace {

// Makes an engine without registered scenes or start hooks, so that what a case finds installed
// comes from the case itself and not from engine startup.
std::unique_ptr<engine::Engine> MakeEngine() {
    engine::EngineSettings settings;
    settings.useRegisteredScenes = false;
    settings.runRegisteredStartHooks = false;
    return std::make_unique<engine::Engine>(settings);
}

// One static front to try: `install` changes it and `installed` reads it back. A new front with
// state per run is covered by adding a row to kFronts.
struct FrontCase {
    const char* name;
    std::function<void()> install;
    /// Whether the live engine's run has what `install` put in.
    std::function<bool()> installed;
};

constexpr std::string_view kPretendedLanguageCode = "xx";

// The counting checks ask for exactly one entry, so they also fail if an earlier engine's entry is
// still there when the case installs its own.
const FrontCase kFronts[] = {
    {"screen event subscribers",
     [] { MainScreenUIEvents::TapToStartButtonClicked.Subscribe(Callback<>([] {})); },
     [] { return MainScreenUIEvents::TapToStartButtonClicked.Size() == 1; }},
    {"quit-level subscribers", [] { QuitLevelUIController::Quit.Subscribe(Callback<>([] {})); },
     [] { return QuitLevelUIController::Quit.Size() == 1; }},
    {"back-key actions", [] { BackButtonService::AddBackButtonAction([] {}, false); },
     [] { return BackButtonService::BackButtonActions().size() == 1; }},
    {"opened addresses", [] { UrlOpener::Open("https://example.com/terms"); },
     [] { return UrlOpener::OpenedUrls().size() == 1; }},
    {"screen translator",
     [] { ScreenText::SetTranslator([](std::string_view) { return std::string("x"); }); },
     [] { return ScreenText::HasTranslator(); }},
    {"pretended device locale",
     [] {
         // Just the language code is read back below, so it has to be one that the real device
         // would not report.
         LocalizationHelper::SetDeviceLocaleOverride(LocalizationDeviceLocale{
             engine::SystemLanguage::Unknown, std::string(kPretendedLanguageCode), "xxx"});
     },
     [] {
         return LocalizationHelper::CurrentDeviceLocale().languageCode == kPretendedLanguageCode;
     }},
};

TEST(UIRunStateTest, WhatARunInstallsIsGoneInTheNextEngine) {
    QoDebugCapture log;
    for (const FrontCase& front : kFronts) {
        SCOPED_TRACE(front.name);
        auto first = MakeEngine();
        front.install();
        EXPECT_TRUE(front.installed()) << "seen by the run that installed it";
        // The first engine is gone before the second is made, so two never live at once and the
        // state has to end with its owner.
        first.reset();
        auto second = MakeEngine();
        EXPECT_FALSE(front.installed()) << "left over for the next engine";
    }
}

}  // namespace
}  // namespace tovrin::test
