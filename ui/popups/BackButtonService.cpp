/*
 * Keeps one process-wide list of back-key actions and runs the first of them when the escape key
 * is pressed. Actions holds the list for all the methods, while Update turns key presses into
 * calls and spaces them by ExecutionDelay_.
 */
#include "ui/popups/BackButtonService.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace tovrin {
namespace {

std::vector<BackButtonService::Entry>& Actions() {
    static std::vector<BackButtonService::Entry> actions;
    return actions;
}

}  // namespace

BackButtonService::Entry BackButtonService::AddBackButtonAction(std::function<void()> action,
                                                                bool onlyOnce) {
    if (!action)
        return nullptr;
    auto entry = std::make_shared<BackButtonAction>(BackButtonAction{std::move(action), onlyOnce});
    Actions().push_back(entry);
    return entry;
}

void BackButtonService::RemoveBackButtonAction(const Entry& backButtonAction) {
    std::erase(Actions(), backButtonAction);
}

void BackButtonService::ExecuteBackButtonAction() {
    if (Actions().empty())
        return;
    // Held by value: the action may add or remove entries while it runs.
    const Entry first = Actions().front();
    // A one-time entry leaves the list before it runs, so a nested call from its action reaches
    // the next entry.
    if (first->OnlyOnce)
        RemoveBackButtonAction(first);
    first->Action();
}

const std::vector<BackButtonService::Entry>& BackButtonService::BackButtonActions() {
    return Actions();
}

void BackButtonService::ClearBackButtonActions() {
    Actions().clear();
}

void BackButtonService::Start() {
    // Puts the last run one delay in the past, so a press at time 0 already counts.
    LastExecutionTime_ = -ExecutionDelay_;
}

void BackButtonService::Update() {
    const float now = engine::Time::time();
    // Presses within the delay are dropped, not queued: with a delay of 0.5 and a run at 10.0, the
    // next press counts from 10.5.
    if (now < LastExecutionTime_ + ExecutionDelay_)
        return;
    if (!engine::InputSystem::WasPressedThisFrame(engine::InputControlPaths::kEscape))
        return;
    LastExecutionTime_ = now;
    ExecuteBackButtonAction();
}

}  // namespace tovrin
