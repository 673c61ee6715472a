#pragma once
// Test support for the player-progress records: a save store of its own (see
// ProgressTestSupport.h), every static of the user, progress and reward managers reset before
// and after, and small level and world tables installed as the progress content.
//
// The tables: world 1 lists levels 101, 102, 103; world 2 lists 201, 202; world 3 lists 301.
// Every level has 3 lives and the star thresholds 3, 6 and 9.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/ExceptionThrower.h"
#include "progress/SaveGameInternal.h"
#include "progress/SaveKeys.h"
#include "progress/levelprogress/LevelProgressListener.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "progress/levelprogress/ProgressContentSource.h"
#include "progress/rewards/RewardSystem.h"
#include "progress/user/ProgressConfigSource.h"
#include "progress/user/UserManager.h"
#include "tests/progress/ProgressTestSupport.h"

namespace tovrin::test {

/// Worlds in table order, each with its level ids.
struct TestTables {
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> worlds = {
        {1, {101, 102, 103}}, {2, {201, 202}}, {3, {301}}};
    std::int32_t life = 3;
    std::vector<std::int32_t> stars = {3, 6, 9};
    /// Levels the tables cannot give (a disabled row, say).
    std::vector<std::int32_t> missingLevels;
    std::int32_t sessionPerfectLandings = 0;
    std::vector<std::int32_t> generatedCharacters;  ///< GenerateCharacters calls

    std::optional<WorldDefinition> World(std::int32_t worldID) const {
        for (std::size_t i = 0; i < worlds.size(); ++i) {
            if (worlds[i].first != worldID)
                continue;
            WorldDefinition world(worldID, static_cast<std::int32_t>(i) + 1,
                                  "World " + std::to_string(worldID), true, "#7EC850", "001");
            world.UpdateLevelList(worlds[i].second);
            return world;
        }
        return std::nullopt;
    }
    std::int32_t NextWorldID(std::int32_t worldID) const {
        for (std::size_t i = 0; i + 1 < worlds.size(); ++i) {
            if (worlds[i].first == worldID)
                return worlds[i + 1].first;
        }
        return 0;
    }
    std::optional<LevelDefinition> Level(std::int32_t levelID) const {
        if (std::find(missingLevels.begin(), missingLevels.end(), levelID) != missingLevels.end())
            return std::nullopt;
        for (const auto& [worldID, levels] : worlds) {
            const auto at = std::find(levels.begin(), levels.end(), levelID);
            if (at == levels.end())
                continue;
            LevelDefinition level;
            level.LevelID = levelID;
            level.LevelOrder = static_cast<std::int32_t>(at - levels.begin()) + 1;
            level.Life = life;
            level.SetupStarRequirements(stars[0], stars[1], stars[2]);
            return level;
        }
        return std::nullopt;
    }
};

/// Resets every static the player-progress code keeps.
inline void ResetPlayerProgressStatics() {
    ExceptionThrower::SetIsEnabled(true);
}

class PlayerProgressTest : public SaveStoreTest {
  protected:
    PlayerProgressTest() {
        ResetPlayerProgressStatics();
        InstallTables();
    }
    ~PlayerProgressTest() override { ResetPlayerProgressStatics(); }

    /// A fresh Engine with `tables_` installed in it, as the game installs its readers in
    /// every run.
    engine::Engine& StartEngine(const engine::EngineSettings& settings = TestEngine()) {
        engine::Engine& started = SaveStoreTest::StartEngine(settings);
        InstallTables();
        return started;
    }

    /// Installs `tables_` (call again after changing them).
    void InstallTables() {
        ProgressContentSource source;
        source.World = [this](std::int32_t id) { return tables_.World(id); };
        source.NextWorldID = [this](std::int32_t id) { return tables_.NextWorldID(id); };
        source.WorldCount = [this] { return static_cast<std::int32_t>(tables_.worlds.size()); };
        source.Level = [this](std::int32_t id) { return tables_.Level(id); };
        source.SessionPerfectLandingCount = [this] { return tables_.sessionPerfectLandings; };
        source.GenerateCharacters = [this](std::int32_t count) {
            tables_.generatedCharacters.push_back(count);
        };
        ProgressContentSource::Install(std::move(source));
    }

    /// The user record loaded the way the game loads it at start.
    UserData& StartUser() {
        UserManager::Init(SaveKeys::USER_DATA_ID);
        return UserManager::LoadData();
    }
    /// Progress loaded the way the game loads it at start.
    WorldProgressCollection& StartProgress() {
        LevelProgressManager::Init(SaveKeys::PROGRESS_DATA_ID);
        return LevelProgressManager::LoadData();
    }
    /// Forgets everything in memory, as a new process would start.
    void RestartProcess() { InstallTables(); }

    std::filesystem::path RecordFile(const std::string& identifier) const {
        return *SaveGameInternal::PathOf(identifier);
    }

    /// The levels of a world in saved order, as (id, completed) pairs.
    static std::vector<std::pair<std::int32_t, bool>> SavedLevels(std::int32_t worldID) {
        std::vector<std::pair<std::int32_t, bool>> levels;
        if (const WorldProgressData* world = LevelProgressManager::World(worldID)) {
            for (const LevelProgressDataPtr& level : world->SavedLevels)
                levels.emplace_back(level->LevelID(), level->IsCompleted());
        }
        return levels;
    }

    /// Plays the level `levelID` of `worldID` to the win with `perfectLandings`, the way the
    /// game does: attempt copy from the saved progress, completion, progress write.
    std::int32_t WinLevel(std::int32_t worldID, std::int32_t levelID,
                          std::int32_t perfectLandings) {
        LevelProgressDataPtr saved = LevelProgressManager::Level(worldID, levelID);
        EXPECT_TRUE(saved) << "level " << levelID << " is not unlocked";
        if (!saved)
            return 0;
        saved->UpdateStarRequirements(tables_.stars);
        saved->UpdateMaxLifeValue(tables_.life);
        LevelProgressListener::SetLevelProgress(*saved, true);
        tables_.sessionPerfectLandings = perfectLandings;
        return LevelProgressManager::CompleteLevel(*LevelProgressListener::Data());
    }

    TestTables tables_;
};

}  // namespace tovrin::test
