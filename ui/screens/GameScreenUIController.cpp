/*
 * Keeps the in-game overlay in step with the current attempt. A loaded level resets the progress
 * panel, the stars and the life indicator, a completed one recolours the next-level badge, and a
 * new character count reloads the life icons. Awake subscribes and then feeds the current count
 * and level through the same handlers, so the overlay is filled without waiting for an event. The
 * callbacks hold a bare `this`, which is why Unsubscribe has to run before the object goes.
 */
#include "ui/screens/GameScreenUIController.h"

#include <algorithm>
#include <memory>

#include "gameplay/flow/Level.h"
#include "gameplay/flow/LevelStateController.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "remote/config/EnableFeatureConfigValue.h"
#include "ui/screens/UserCoinLabelDisplay.h"

namespace tovrin {

void GameScreenUIController::Awake() {
    UIController::Awake();
    levelLoaded_ = LevelStateController::LevelLoaded().Connect(
        [this](Level& level, bool didRevive) { HandleLevelLoaded(level, didRevive); });
    levelCompleted_ = LevelStateController::LevelCompleted().Connect(
        [this](Level& level) { HandleLevelCompleted(level); });
    MultipleCharacterGeneratedEvent::AddObserver(
        {this, &GameScreenUIController::OnCharactersGenerated});
    observingCharacters_ = true;
    UpdateCharacterSprites(MultipleCharacterManager::Count());
    // A level may have been loaded before this object subscribed, so the current one is handled by
    // hand, as a fresh start and not a revive.
    HandleLevelLoaded(LevelStateController::CurrentLevel(), false);
}

void GameScreenUIController::OnDestroy() {
    Unsubscribe();
}

GameScreenUIController::~GameScreenUIController() {
    Unsubscribe();
}

// Runs from both OnDestroy and the destructor. The flag makes the second call skip the observer
// removal, and also covers an object whose Awake never ran.
void GameScreenUIController::Unsubscribe() {
    levelLoaded_.Reset();
    levelCompleted_.Reset();
    if (observingCharacters_)
        MultipleCharacterGeneratedEvent::RemoveObserver(
            {this, &GameScreenUIController::OnCharactersGenerated});
    observingCharacters_ = false;
}

void GameScreenUIController::OnActivated() {
    UIController::OnActivated();
    UserCoinLabelDisplay::SetCurrentUserCoins();
}

// The coin display belongs to another controller that may not exist yet, so it is looked up on
// demand and kept once found. Until then the result is null.
engine::GameObject* GameScreenUIController::CoinButton() {
    if (!CoinButton_) {
        if (UserCoinLabelDisplayController* coins = UserCoinLabelDisplay::Controller())
            CoinButton_ = coins->CoinDisplay();
    }
    return CoinButton_.Get();
}

void GameScreenUIController::EnableGameScreenElements(bool shouldEnable) {
    if (LevelProgressPanel* panel = LevelProgress_.Get())
        panel->gameObject().SetActive(shouldEnable);
    if (engine::GameObject* coins = CoinButton())
        coins->SetActive(shouldEnable);
}

void GameScreenUIController::HandleTutorialStarted() {
    EnableGameScreenElements(true);
}

// Three things must hold: the level is valid, the progress manager is at the first level, and the
// last unlocked level has this level's id. No saved entry gives false.
bool GameScreenUIController::IsFirstPlayOfFirstLevel(const Level& level) {
    if (!level.IsValid() || !LevelProgressManager::IsFirstLevel())
        return false;
    // A player still at the first level may be trying another one (a level code, a level
    // not unlocked yet): only the saved first level waits for the tutorial.
    const LevelProgressDataPtr open = LevelProgressManager::LastUnlockedLevel(false);
    return open && open->LevelID() == level.LevelID;
}

void GameScreenUIController::HandleLevelLoaded(Level& level, bool didRevive) {
    // The flag lets the hiding happen once per controller, so a reload of the first level does not
    // hide the elements again after the tutorial brought them back.
    if (!DidFinishHidingGameScreenElementsForTutorial_ && IsFirstPlayOfFirstLevel(level)) {
        DidFinishHidingGameScreenElementsForTutorial_ = true;
        EnableGameScreenElements(false);
    }
    UpdateLifeIndicatorUI(level.MaxLifeCount, level.RemainingLifeCount);
    if (LevelProgressPanel* panel = LevelProgress_.Get()) {
        panel->EnableStars(EnableFeatureConfigValue::IsLevelStarsEnabled());
        // Needed on its own because HandleStarCountChanged does nothing while stars are switched
        // off.
        panel->DeactivateStars();
        panel->UpdateStarLabels(level);
        // The colours go in before the star count, since an active star is painted from its
        // ActiveColor_.
        panel->UpdateProgressColors(level.LevelColor);
        panel->HandleStarCountChanged(level.StarCount);
        panel->UpdateNextLevelProgressColor(LevelProgressPanel::NEXT_LEVEL_PENDING_COLOR);
        panel->Bind(level, didRevive);
    }
}

void GameScreenUIController::HandleLevelCompleted(Level& level) {
    if (LevelProgressPanel* panel = LevelProgress_.Get())
        panel->UpdateNextLevelProgressColor(level.LevelColor);
}

// Both counts leave out one life: a maximum of 3 with 2 remaining is passed on as 2 and 1.
void GameScreenUIController::UpdateLifeIndicatorUI(std::int32_t maxLifeCount,
                                                   std::int32_t remainingLife) {
    if (LifeIndicatorUIController* lives = LifeIndicator_.Get())
        lives->ShowLifeItems(maxLifeCount - 1, remainingLife - 1);
}

void GameScreenUIController::OnCharactersGenerated(MultipleCharacterGeneratedEvent& event) {
    UpdateCharacterSprites(event.Count);
}

// Previews may arrive in any order, and the icons are set in one go when the last is in. With a
// count of 0 the old icons are hidden and nothing is requested.
void GameScreenUIController::UpdateCharacterSprites(std::int32_t count) {
    if (LifeIndicatorUIController* lives = LifeIndicator_.Get())
        lives->HideIcons();
    count = std::clamp(count, 0, PREVIEW_SPRITE_CAPACITY);
    // Raising the generation makes callbacks of earlier requests return early. That also keeps
    // their slots away from a vector that may now be shorter.
    const std::uint64_t generation = ++previewGeneration_;
    PreviewSprites_.assign(static_cast<std::size_t>(count), std::string());
    auto remaining = std::make_shared<std::int32_t>(count);
    engine::Ref<GameScreenUIController> self(this);
    for (std::int32_t i = 0; i < count; ++i) {
        // Slots run backwards: with 3 characters, character 0 goes to slot 2 and character 2 to
        // slot 0.
        const auto slot = static_cast<std::size_t>(count - 1 - i);
        MultipleCharacterManager::SkinPreview(
            i, [self, generation, slot, remaining](std::string sprite) {
                GameScreenUIController* screen = self.Get();
                if (!screen || screen->previewGeneration_ != generation)
                    return;  // a newer request replaced this one
                screen->PreviewSprites_[slot] = std::move(sprite);
                if (--*remaining == 0) {
                    if (LifeIndicatorUIController* lives = screen->LifeIndicator_.Get())
                        lives->SetLifeIcons(screen->PreviewSprites_);
                }
            });
    }
}

}  // namespace tovrin
