#pragma once
// OnboardingProgressManager: the main-screen features that appear after a number of completed
// levels. The required counts come from the game config ("SkinsUnlockLevel",
// "LeaderboardUnlockLevel", "LevelsUnlockLevel", "SettingsUnlockLevel", "CoinsUnlockLevel",
// each 1 by default); the unlocked tags are not stored, they follow from the completed level
// count at every query. Found or created on first access (Current()).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/SingletonBehaviorBase.h"

namespace tovrin {

class OnboardingProgressManager : public SingletonBehaviorBase<OnboardingProgressManager> {
  public:
    static constexpr const char* FullTypeName = "Tovrin.OnboardingProgressManager";
    static constexpr const char* SKINS_BUTTON_TAG = "BUTTON_CUSTOM";
    static constexpr const char* LEADERBOARD_BUTTON_TAG = "BUTTON_LEADERBOARD";
    static constexpr const char* LEVELS_BUTTON_TAG = "BUTTON_LEVELS";
    static constexpr const char* SETTINGS_BUTTON_TAG = "BUTTON_SETTINGS";
    static constexpr const char* COINS_UI_TAG = "COINS_UI";

    /// Fills the dictionary (once).
    void Start() override;

    /// Updates the list, then whether `featureTag` is unlocked.
    bool IsFeatureUnlocked(std::string_view featureTag);
    /// Adds every tag whose required count is reached by the completed level count.
    void UpdateUnlockedList();

    std::int32_t SkinsUnlockLevel() const;
    std::int32_t LeaderboardUnlockLevel() const;
    std::int32_t LevelsUnlockLevel() const;
    std::int32_t SettingsUnlockLevel() const;
    std::int32_t CoinsUnlockLevel() const;

    const std::vector<std::string>& UnlockedTags() const { return UnlockedTags_; }

  private:
    void InitializeDictionary();

    std::vector<std::string> UnlockedTags_;
    std::map<std::string, std::int32_t, std::less<>> UnlockDictionary_;
    bool DidInitializeDictionary_ = false;
};

}  // namespace tovrin
