/*
 * Keeps the back-key actions in an extension of the current Engine and runs one per accepted
 * press. Update polls the key and applies the delay, then goes through ExecuteBackButtonAction to
 * Run. The static calls skip that delay, so an action can pass its press on at once.
 */
#include "frame/BackButtonService.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace tovrin {
namespace {

/// The live Engine's back-key actions.
struct RunBackActions {
    std::vector<BackButtonService::Entry> actions;
};

/// The live Engine's actions; none (and nothing made) without one or before the first.
const std::vector<BackButtonService::Entry>& Actions() {
    // Static, so the reference returned without an Engine extension stays valid.
    static const std::vector<BackButtonService::Entry> none;
    const RunBackActions* run = engine::FindCurrentExtension<RunBackActions>();
    return run ? run->actions : none;
}

}  // namespace

BackButtonService::Entry BackButtonService::AddBackButtonAction(std::function<void()> action,
                                                                bool onlyOnce) {
    if (!action)
        return nullptr;
    auto entry = std::make_shared<BackButtonAction>(BackButtonAction{std::move(action), onlyOnce});
    engine::CurrentExtension<RunBackActions>().actions.push_back(entry);
    return entry;
}

void BackButtonService::RemoveBackButtonAction(const Entry& backButtonAction) {
    if (RunBackActions* run = engine::FindCurrentExtension<RunBackActions>())
        std::erase(run->actions, backButtonAction);
}

namespace {

void Run(const BackButtonService::Entry& entry) {
    // Held by value: the action may add or remove entries while it runs.
    const BackButtonService::Entry held = entry;
    // Removed before the call, so an only-once action that triggers the back action again does not
    // run itself twice.
    if (held->OnlyOnce)
        BackButtonService::RemoveBackButtonAction(held);
    held->Action();
}

}  // namespace

void BackButtonService::ExecuteBackButtonAction() {
    if (!Actions().empty())
        Run(Actions().front());
}

bool BackButtonService::ExecuteBackButtonActionAfter(const Entry& entry) {
    auto at = std::find(Actions().begin(), Actions().end(), entry);
    // The end test must come first, since std::next on the end iterator is undefined.
    if (at == Actions().end() || std::next(at) == Actions().end())
        return false;
    Run(*std::next(at));
    return true;
}

const std::vector<BackButtonService::Entry>& BackButtonService::BackButtonActions() {
    return Actions();
}

void BackButtonService::Start() {
    // Allows a press straight away: with a delay of 0.3 the sum in Update starts at 0.
    LastExecutionTime_ = -ExecutionDelay_;
}

void BackButtonService::Update() {
    const float now = engine::Time::time();
    // With a last time of 2.0 and a delay of 0.3, a press at 2.2 is dropped, not queued, and one
    // at 2.4 runs.
    if (now < LastExecutionTime_ + ExecutionDelay_)
        return;
    if (!engine::InputSystem::WasPressedThisFrame(engine::InputControlPaths::kEscape))
        return;
    LastExecutionTime_ = now;
    ExecuteBackButtonAction();
}

}  // namespace tovrin
