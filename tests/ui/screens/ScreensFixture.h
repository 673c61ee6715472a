#pragma once
// The screens' tests: the UI world over a player with a save store and small level tables
// (world 1: levels 101-103, world 2: 201-202, world 3: 301; 3 lives), remote feature switches
// on demand, and a stand-in ads manager whose rewarded videos the test closes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsSystem.h"
#include "frame/SingletonInstance.h"
#include "remote/FlightHelper.h"
#include "remote/config/ConfigSystem.h"
#include "remote/config/EagerConfigSystem.h"
#include "tests/ads/FakeAdsManager.h"
#include "tests/progress/user/PlayerProgressTestSupport.h"
#include "tests/remote/FlightReplyText.h"
#include "tests/ui/UIFixture.h"
#include "ui/core/UILabel.h"
#include "ui/flow/UIManager.h"

namespace tovrin::test {

class ScreensTest : public tovrin::test::PlayerProgressTest, public UIWorld {
  protected:
    ScreensTest() {
        BuildRoot();
        Step();
    }
    ~ScreensTest() override { FlightHelper::ResetInstanceForTests(); }

    /// Turns remote feature switches ("LevelStars", ...) on or off.
    void UseSwitches(const std::vector<std::pair<std::string, bool>>& switches) {
        if (!EagerConfigSystem::Current()) {
            engine::GameObject& object = engine::GameObject::Create("ConfigSystem");
            SingletonInstance::RegisterOnObject(object.AddComponent<ConfigSystem>(), false);
        }
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& [key, on] : switches)
            rows.emplace_back("EnableFeatures",
                              "pk_ConfigKey=" + key + ";ConfigValue=" + (on ? "1" : "0") + ";");
        reply_ = test::FlightReply(rows);
        FlightHelper::Instance().SetBuiltInSourceForTests([this] { return reply_; });
        FlightHelper::Instance().ReloadFlightData();
    }

    /// A player who has won these levels of world 1 (in order).
    void PlayerWith(const std::vector<std::int32_t>& wonLevels) {
        StartUser();
        StartProgress();
        for (std::int32_t level : wonLevels) WinLevel(1, level, 0);
    }

    std::shared_ptr<FakeAdsManager> UseVideoAds(bool available = true) {
        auto ads = std::make_shared<FakeAdsManager>();
        ads->available = available;
        AdsSystem::SetManager(ads);
        return ads;
    }

    /// Shows a state and waits until its screens are in.
    void Show(UIState state) {
        UIManager::SetState(state);
        StepUntil([this, state] {
            const std::string unit = UIManager::StateUnit(state);
            return System().IsShown(unit) && !System().IsLoading(unit);
        });
    }
    template <class T>
    T* Screen(const char* unit) {
        const UIScene* scene = System().FindLoadedUi(unit);
        return scene ? dynamic_cast<T*>(scene->Controller.Get()) : nullptr;
    }
    std::string LabelText(const std::string& tag) {
        auto* label = dynamic_cast<UILabel*>(UIAutomation::FindElement(tag));
        return label ? label->Text() : "<no label " + tag + ">";
    }
    /// Waits for the button's click wait, then taps it.
    void PressWhenReady(const std::string& tag) {
        StepUntil([tag] { return UIAutomation::CanPress(tag); }, 120);
        Press(tag);
    }

    std::string reply_;
};

}  // namespace tovrin::test
