// The game flow's screens in the UI: the UI root installs them, and the flow's requests become
// screen changes.

#include "ui/flow/UIScreenFlow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "frame/SceneNames.h"
#include "gameplay/flow/GameScreens.h"
#include "tests/ui/UIFixture.h"

namespace tovrin::test {
namespace {

using ::testing::ElementsAre;

class UIScreenFlowTest : public UIFixture {
  protected:
    UIScreenFlowTest() {
        BuildRoot();
        Step();
    }
    // Waits until no UI is held back by a touch block, then runs four more frames so that work
    // started by the last change can finish before the shown units are read.
    void Settle() {
        StepUntil([this] { return System().PendingTouchBlockedUis().empty(); });
        Step(4);
    }
};

TEST_F(UIScreenFlowTest, TheUIRootInstallsTheScreensOfTheGameFlowWhileItIsThere) {
    // Nothing in this test installs the screens: building the root in the constructor must have
    // done it, and the pointer has to be the component on that root.
    GameScreens* installed = GameScreens::Installed();
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed, root.System->GetComponent<UIScreenFlow>());
    // Destroys the root of the hierarchy, not just the system object. The step afterwards lets the
    // destruction take effect before the pointer is read again.
    engine::Destroy(root.System->transform().root().gameObject());
    Step();
    EXPECT_EQ(GameScreens::Installed(), nullptr);
}

TEST_F(UIScreenFlowTest, TheFlowsRequestsBecomeScreenChanges) {
    ASSERT_TRUE(GameScreens::Show(UIState::Main));
    // The counter is requested before the main screen has settled. It belongs to no state, so it
    // stays up through the swap to Game and is listed first both times.
    GameScreens::Installed()->ShowCoinCounter();
    Settle();
    EXPECT_THAT(System().ShownUis(), ElementsAre(SceneNames::UI_COINS, SceneNames::UI_MAIN));
    GameScreens::Swap(UIState::Main, UIState::Game);
    Settle();
    EXPECT_THAT(System().ShownUis(), ElementsAre(SceneNames::UI_COINS, SceneNames::UI_GAME,
                                                 SceneNames::UI_GAME_ANIMATION));
}

}  // namespace
}  // namespace tovrin::test
