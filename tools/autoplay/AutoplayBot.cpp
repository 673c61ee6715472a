/*
 * Runs the bot from a single hook after each frame. It works out the list of levels once, sees a
 * level begin from the session state and end from the screen shown, and stores a result for it.
 * nextLevel_ marks the listed level that is due and moves on only when a listed level is recorded,
 * so the main screen, the start check and the results stay in step. Once done_ is set, later
 * frames do nothing.
 */
#include "tools/autoplay/AutoplayBot.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "frame/RunSummary.h"
#include "frame/SceneNames.h"
#include "gameplay/flow/GameSession.h"
#include "gameplay/flow/LevelLaunchRequest.h"
#include "gameplay/flow/LevelStateController.h"
#include "gameplay/scoring/ScoreManager.h"
#include "progress/levelprogress/LevelProgressListener.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "progress/rewards/RewardSystem.h"
#include "remote/config/EagerConfigSystem.h"
#include "remote/config/levels/WorldsConfigManager.h"
#include "ui/screens/GameOverUIController.h"
#include "ui/screens/GameWonUIController.h"
#include "ui/screens/MainScreenUIController.h"

namespace tovrin::autoplay {
namespace {

constexpr const char* kLevelsKey = "levels";
constexpr const char* kUserKey = "user";

/// The levels of one world in play order (none when the tables do not give the world).
std::vector<std::int32_t> WorldLevels(std::int32_t worldID) {
    try {
        if (const std::optional<WorldDefinition> world = WorldsConfigManager::GetWorld(worldID))
            return world->Levels;
    } catch (const std::exception&) {
        // A world the tables cannot give has no levels to play.
    }
    return {};
}

/// Every world's levels, worlds in their order.
std::vector<std::int32_t> AllLevels() {
    const std::optional<ConfigTableData> worlds = WorldsConfigManager::GetAllWorlds();
    if (!worlds)
        return {};
    std::vector<std::pair<std::int32_t, std::int32_t>> order;  // (world order, world id)
    for (const std::optional<ConfigTableRowData>& row : worlds->Rows()) {
        if (!row || !row->HasRow())
            continue;
        try {
            const std::int32_t id = std::stoi(row->PrimaryKey());
            order.emplace_back(
                row->GetValue<std::int32_t>(WorldsConfigManager::ROW_WORLD_ORDER, id), id);
        } catch (const std::exception&) {
            // A world key that is not a number names no world.
        }
    }
    // Only the order value is compared, so worlds that share one keep their order in the table:
    // (2, 7), (1, 9), (2, 3) gives worlds 9, 7, 3.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::int32_t> levels;
    for (const auto& [worldOrder, worldID] : order) {
        const std::vector<std::int32_t> world = WorldLevels(worldID);
        levels.insert(levels.end(), world.begin(), world.end());
    }
    return levels;
}

/// The level a tap on play starts without a request (-1 when unknown).
std::int32_t DefaultStartLevel() {
    if (!LevelProgressManager::IsInitialized())
        return -1;
    const LevelProgressDataPtr next = LevelProgressManager::LastUnlockedLevel(false);
    return next ? next->LevelID() : -1;
}

}  // namespace

std::unique_ptr<AutoplayBot> AutoplayBot::Attach(engine::Engine& engine, AutoplayOptions options) {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<AutoplayBot>(new AutoplayBot(engine, std::move(options)));
}

AutoplayBot::AutoplayBot(engine::Engine& engine, AutoplayOptions options)
    : engine_(&engine), options_(std::move(options)) {
    // Flight planning needs the length of a frame. Without real time the engine's fixed frame time
    // is exact; otherwise the default of 1/60 s stands in as an estimate.
    if (!engine.settings().realTime)
        frameSeconds_ = engine.settings().frameTime;
    flight_.SetTrace(options_.Trace);
    // The hook and the levels entry below both capture this, which is why the bot cannot be copied
    // and has to stay alive while they are registered.
    frameHook_ = engine.ConnectFrameHook(engine::FrameStage::PostRender, [this] { OnFrame(); });
    RunSummary::Set(kLevelsKey, [this] { return results_.LevelsJson(); });
    RunSummary::Set(kUserKey,
                    [] { return AutoplayResults::UserJson(AutoplayResults::ReadUser()); });
}

AutoplayBot::~AutoplayBot() {
    RunSummary::Remove(kLevelsKey);
    RunSummary::Remove(kUserKey);
}

void AutoplayBot::Trace(const std::string& line) const {
    if (options_.Trace)
        *options_.Trace << "autoplay> " << line << "\n";
}

// May return with levelsResolved_ still false, and OnFrame then calls it again on the next frame.
// A single level or a level code needs no tables, so those resolve on the first call.
void AutoplayBot::ResolveLevels() {
    switch (options_.Scope) {
        case AutoplayScope::Level:
            levels_ = {options_.LevelID};
            break;
        case AutoplayScope::LevelCode:
            levels_ = {LevelLaunchRequest::CODE_LEVEL_ID};
            break;
        case AutoplayScope::World:
        case AutoplayScope::AllLevels:
        case AutoplayScope::FromCurrentLevel: {
            if (!EagerConfigSystem::Current() || !LevelProgressManager::IsInitialized())
                return;  // the tables and the player's progress are not read yet
            levels_ = options_.Scope == AutoplayScope::World ? WorldLevels(options_.WorldID)
                                                             : AllLevels();
            if (options_.Scope == AutoplayScope::FromCurrentLevel) {
                // Drops what comes before the current level and keeps the level itself: 1 2 3 4
                // with 3 current leaves 3 4. If the level is not in the list, find returns the end
                // and the list becomes empty.
                const auto current = std::find(levels_.begin(), levels_.end(), DefaultStartLevel());
                levels_.erase(levels_.begin(), current);
            }
            break;
        }
    }
    levelsResolved_ = true;
    std::string list;
    for (const std::int32_t level : levels_) list += " " + std::to_string(level);
    Trace("levels to play:" + list);
}

void AutoplayBot::OnFrame() {
    if (done_)
        return;
    const std::int64_t frame = engine::Time::frameCount();
    if (!levelsResolved_)
        ResolveLevels();
    // A run is one level from its load to its win or loss; the session of a level already
    // recorded (the game-over screen keeps it until the revive is declined) is not a new one.
    const bool running = GameSessionManager::IsRunning();
    // Cleared only once no session runs, so the next session counts as new even if it is the same
    // level again.
    if (!running)
        sessionRecorded_ = false;
    // Checked before the switch, so a level seen for the first time on the game screen is already
    // flown in this frame.
    if (!inLevel_ && running && !sessionRecorded_)
        StartLevel(frame);
    switch (ScreenPilot::Current()) {
        case ScreenKind::Game:
            mainScreenFrames_ = 0;
            // This frame is already rendered, so the input queued now is planned for the next one.
            if (inLevel_)
                flight_.Update(frame + 1, frameSeconds_);
            break;
        case ScreenKind::Win:
            flight_.ReleaseControl();
            // FinishLevel clears inLevel_, so a screen that stays up for many frames yields one
            // result, while the button press is still tried on each of them.
            if (inLevel_)
                FinishLevel(true, frame);
            if (pilot_.Press(SceneNames::UI_GAME_WON, GameWonUIController::TAG_NEXT_LEVEL, frame))
                Trace("next level");
            break;
        case ScreenKind::GameOver:
            flight_.ReleaseControl();
            if (inLevel_)
                FinishLevel(false, frame);
            if (pilot_.Press(SceneNames::UI_GAME_OVER, GameOverUIController::TAG_NO_BUTTON, frame))
                Trace("no revive");
            break;
        case ScreenKind::Main:
            flight_.ReleaseControl();
            OnMainScreen(frame);
            break;
        case ScreenKind::None:
        case ScreenKind::Other:
        default:
            flight_.ReleaseControl();
            break;
    }
}

void AutoplayBot::OnMainScreen(std::int64_t frame) {
    // Frames count towards the settle time only while nothing runs and the list is known;
    // otherwise the count starts over.
    if (GameSessionManager::IsRunning() || !levelsResolved_) {
        mainScreenFrames_ = 0;
        return;
    }
    if (++mainScreenFrames_ < kMainScreenSettleFrames)
        return;
    // An empty list also ends here, without a single tap.
    if (nextLevel_ >= levels_.size()) {
        done_ = true;
        Trace("done");
        if (options_.QuitWhenDone)
            engine_->Quit();
        return;
    }
    const std::int32_t wanted = levels_[nextLevel_];
    if (playAttempts_ >= kPlayAttempts) {
        // Play was tapped for it, and the main screen is back with nothing running.
        GiveUp(wanted, frame);
        return;
    }
    if (LevelLaunchRequest::IsPending()) {
        // A pending request gets 4 * 30 = 120 frames to start by itself. After that the bot taps
        // play and leaves the request as it is.
        if (mainScreenFrames_ < 4 * kMainScreenSettleFrames)
            return;  // the run's own request starts by itself
    } else if (options_.Scope == AutoplayScope::LevelCode) {
        // A level code plays only through its request: taken, and nothing runs.
        GiveUp(wanted, frame);
        // A request is needed only when play would start a different level, and it has to be in
        // place before the tap below.
        return;
    } else if (wanted != DefaultStartLevel()) {
        LevelLaunchRequest::RequestLevel(wanted);
    }
    // Only a press that went through uses up an attempt; a failed one is tried again on a later
    // frame.
    if (pilot_.Press(SceneNames::UI_MAIN, MainScreenUIController::TAG_TAP_TO_START, frame)) {
        ++playAttempts_;
        Trace("play level " + std::to_string(wanted));
    }
}

// Quits here itself because done_ stops OnFrame, so the normal ending on the main screen is never
// reached. The unstarted level is added as a result that is not won, which makes AllWon false.
void AutoplayBot::GiveUp(std::int32_t wanted, std::int64_t frame) {
    LevelResult result;
    result.Level = wanted;
    result.Started = false;
    results_.Add(result);
    Trace("level " + std::to_string(wanted) + " did not start; stopping");
    done_ = true;
    (void)frame;
    if (options_.QuitWhenDone)
        engine_->Quit();
}

void AutoplayBot::StartLevel(std::int64_t frame) {
    levelID_ = LevelStateController::CurrentLevel().LevelID;
    unlisted_ = false;
    // With the list 2 3, a first session on level 1 is played unlisted and level 2 stays due. The
    // same mismatch in a later session ends the run.
    if (levelsResolved_ && nextLevel_ < levels_.size() && levelID_ != levels_[nextLevel_]) {
        if (!firstSessionSeen_) {
            // A new player's first level starts by itself: played through, not listed.
            unlisted_ = true;
        } else {
            // Another level came up (the wanted one could not be built): the list ends.
            sessionRecorded_ = true;
            GiveUp(levels_[nextLevel_], frame);
            return;
        }
    }
    firstSessionSeen_ = true;
    inLevel_ = true;
    // Attempts are counted per level, so a successful start clears them for the next one.
    playAttempts_ = 0;
    levelStart_ = frame;
    flight_.Reset();
    Trace("level " + std::to_string(levelID_) + " started" +
          (unlisted_ ? " (not on the list)" : ""));
}

void AutoplayBot::FinishLevel(bool won, std::int64_t frame) {
    inLevel_ = false;
    sessionRecorded_ = true;
    // Returns before a result is added or nextLevel_ moves, so the first listed level is still
    // due.
    if (unlisted_) {
        Trace(std::string("the first level ") + (won ? "won" : "lost") + ", not listed");
        return;
    }
    LevelResult result;
    result.Level = levelID_;
    result.Won = won;
    // The session may already have stopped when the end screen is seen, so the last stopped one
    // serves as fallback. With neither, landings and score stay 0.
    const GameSession* session = GameSessionManager::CurrentSession();
    if (!session && GameSessionManager::LastStoppedSession())
        session = &*GameSessionManager::LastStoppedSession();
    if (session) {
        result.Landings = session->LandingCount;
        result.PerfectLandings = session->PerfectLandingCount;
        result.Score =
            ScoreManager::ScoreForLandings(session->LandingCount, session->PerfectLandingCount);
    }
    if (const LevelProgressDataPtr& progress = LevelProgressListener::Data()) {
        result.MaxLives = progress->MaxLife();
        // A loss reports 0 lives left, so LivesUsed then equals MaxLives.
        result.RemainingLives = won ? progress->RemainingLife() : 0;
    }
    result.CoinReward = won ? RewardManager::TotalCoinRewardCount() : 0;
    // A negative star count is recorded as 0, and a loss earns none.
    result.Stars = won ? std::max(0, LevelStateController::CurrentLevel().StarCount) : 0;
    // A level started at frame 100 and finished at frame 886 counts 786 frames.
    result.Frames = frame - levelStart_;
    results_.Add(result);
    ++nextLevel_;
    Trace(AutoplayResults::LevelJson(result));
}

}  // namespace tovrin::autoplay
