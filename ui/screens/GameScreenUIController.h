#pragma once
// GameScreenUIController: the in-game overlay ("GameScreenUIScene"): level progress, score,
// stars and the life indicator. It follows the level state controller's level-loaded and
// level-completed notifications from its creation to its destruction, and the number of
// characters the attempt has.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "gameplay/flow/MultipleCharacterManager.h"
#include "ui/core/UIController.h"
#include "ui/screens/LevelProgressPanel.h"
#include "ui/screens/LifeIndicatorUIController.h"

namespace tovrin {

class Level;

class GameScreenUIController : public UIController {
  public:
    /// Sprites the preview loader holds at most.
    static constexpr std::int32_t PREVIEW_SPRITE_CAPACITY = 5;

    void HandleLevelLoaded(Level& level, bool didRevive);
    void HandleLevelCompleted(Level& level);
    /// Loads the preview sprites of the attempt's first `count` characters into the life
    /// indicator (the last character's first).
    void UpdateCharacterSprites(std::int32_t count);
    void UpdateLifeIndicatorUI(std::int32_t maxLifeCount, std::int32_t remainingLife);
    /// Shows or hides the level progress panel and the coin counter.
    void EnableGameScreenElements(bool shouldEnable);
    /// The first tutorial tap brings the hidden elements back.
    void HandleTutorialStarted();

    /// Whether `level` is the saved first level of a player who has not passed it: the one
    /// whose score, progress and coins wait for the tutorial.
    static bool IsFirstPlayOfFirstLevel(const Level& level);

    void Awake() override;
    void OnDestroy() override;
    ~GameScreenUIController() override;
    void OnActivated() override;

    engine::Ref<LevelProgressPanel> LevelProgress_;
    engine::Ref<LifeIndicatorUIController> LifeIndicator_;

  private:
    engine::GameObject* CoinButton();
    void OnCharactersGenerated(MultipleCharacterGeneratedEvent& event);
    /// Leaves the level state controller and the character event.
    void Unsubscribe();

    bool DidFinishHidingGameScreenElementsForTutorial_ = false;
    std::vector<std::string> PreviewSprites_;
    std::uint64_t previewGeneration_ = 0;
    engine::Ref<engine::GameObject> CoinButton_;
    engine::Subscription levelLoaded_;
    engine::Subscription levelCompleted_;
    bool observingCharacters_ = false;
};

}  // namespace tovrin
