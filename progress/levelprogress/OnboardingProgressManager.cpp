/*
 * Decides which main-screen features are open by comparing a required count per tag with the
 * number of completed levels. The counts are read from the config once into UnlockDictionary_; a
 * query then fetches the current completed count, adds newly reached tags to UnlockedTags_ and
 * looks the asked tag up there. Start and a query both trigger the fill, so it does not matter
 * which comes first.
 */
#include "progress/levelprogress/OnboardingProgressManager.h"

#include <algorithm>

#include "progress/levelprogress/LevelProgressManager.h"
#include "progress/user/ProgressConfigSource.h"

namespace tovrin {
namespace {

constexpr std::int32_t kDefaultUnlockLevel = 1;

std::int32_t UnlockLevel(std::string_view configKey) {
    return ProgressConfigSource::Int(configKey, kDefaultUnlockLevel);
}

}  // namespace

void OnboardingProgressManager::Start() {
    InitializeDictionary();
}

void OnboardingProgressManager::InitializeDictionary() {
    // Later calls keep the counts of the first fill, so a config change after it does not reach
    // the dictionary.
    if (DidInitializeDictionary_)
        return;
    DidInitializeDictionary_ = true;
    UnlockDictionary_[SKINS_BUTTON_TAG] = SkinsUnlockLevel();
    UnlockDictionary_[LEADERBOARD_BUTTON_TAG] = LeaderboardUnlockLevel();
    UnlockDictionary_[LEVELS_BUTTON_TAG] = LevelsUnlockLevel();
    UnlockDictionary_[SETTINGS_BUTTON_TAG] = SettingsUnlockLevel();
    UnlockDictionary_[COINS_UI_TAG] = CoinsUnlockLevel();
}

bool OnboardingProgressManager::IsFeatureUnlocked(std::string_view featureTag) {
    UpdateUnlockedList();
    return std::find(UnlockedTags_.begin(), UnlockedTags_.end(), featureTag) != UnlockedTags_.end();
}

void OnboardingProgressManager::UpdateUnlockedList() {
    // A query before the first frame still sees the configured counts.
    InitializeDictionary();
    const std::int32_t completed = LevelProgressManager::CompletedLevelCount();
    for (const auto& [tag, required] : UnlockDictionary_) {
        // With a required count of 1, 0 completed levels add nothing and 1 adds the tag. Nothing
        // here takes a tag out again, even if the completed count were to drop.
        if (required <= completed &&
            std::find(UnlockedTags_.begin(), UnlockedTags_.end(), tag) == UnlockedTags_.end())
            UnlockedTags_.push_back(tag);
    }
}

std::int32_t OnboardingProgressManager::SkinsUnlockLevel() const {
    return UnlockLevel("SkinsUnlockLevel");
}
std::int32_t OnboardingProgressManager::LeaderboardUnlockLevel() const {
    return UnlockLevel("LeaderboardUnlockLevel");
}
std::int32_t OnboardingProgressManager::LevelsUnlockLevel() const {
    return UnlockLevel("LevelsUnlockLevel");
}
std::int32_t OnboardingProgressManager::SettingsUnlockLevel() const {
    return UnlockLevel("SettingsUnlockLevel");
}
std::int32_t OnboardingProgressManager::CoinsUnlockLevel() const {
    return UnlockLevel("CoinsUnlockLevel");
}

}  // namespace tovrin
