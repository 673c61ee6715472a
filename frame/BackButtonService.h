#pragma once
// BackButtonService: turns the back key (Escape on a keyboard, the back button of a phone)
// into registered actions. Each press runs one action: the earliest registered one still in
// the list, which is then removed if it was registered only-once. Presses within
// ExecutionDelay_ seconds (game time) of the last handled one are ignored.
//
// The list belongs to the live Engine; the service component (one in the game's UI) watches
// the key.

#include <functional>
#include <memory>
#include <vector>

#include "frame/BehaviorBase.h"

namespace tovrin {

struct BackButtonAction {
    std::function<void()> Action;
    bool OnlyOnce = false;
};

class BackButtonService : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.BackButtonService";
    using Entry = std::shared_ptr<BackButtonAction>;

    /// Appends an action; nullptr (and nothing added) when `action` is empty.
    static Entry AddBackButtonAction(std::function<void()> action, bool onlyOnce);
    static void RemoveBackButtonAction(const Entry& backButtonAction);
    /// Runs the first action of the list (removing it when only-once); nothing when empty.
    static void ExecuteBackButtonAction();
    /// The same for the part of the list after `entry`: how an action at the head of the list
    /// hands on a press it has no use for. False when no action follows `entry`.
    static bool ExecuteBackButtonActionAfter(const Entry& entry);
    static const std::vector<Entry>& BackButtonActions();

    void Start() override;
    void Update() override;

    float ExecutionDelay_ = 0.3f;
    float LastExecutionTime_ = 0.0f;
};

}  // namespace tovrin
