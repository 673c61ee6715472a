#include "frame/actions/ConditionBase.h"

#include "frame/QoDebug.h"

namespace tovrin {

void ConditionBase::ExecuteAllActions(engine::GameObject* dataObject) {
    // Physics callbacks reach disabled components too; a routine cannot run on them, and
    // marking the chain as running would block the condition for good.
    if (IsExecuting_ || !isActiveAndEnabled())
        return;
    IsExecuting_ = true;
    AllActionExecution_ = StartRoutine(RunAllActions(engine::Ref<engine::GameObject>(dataObject)));
}

bool ConditionBase::PassesFilter(const engine::GameObject* dataObject) const {
    if (FilterByTag_ && (!dataObject || !dataObject->CompareTag(FilterTag_)))
        return false;
    return !(HappenOnlyOnce_ && AlreadyHappened_);
}

engine::Routine ConditionBase::RunAllActions(engine::Ref<engine::GameObject> dataObject) {
    if (!PassesFilter(dataObject.Get())) {
        OnAllActionsExecuted();
        co_return;
    }
    const unsigned disableCount = DisableCount_;
    for (const std::unique_ptr<ActionBase>& action : Actions_) {
        if (!action || !action->Execute)
            continue;
        if (!action->IsInitialized())
            action->Init(gameObject());
        engine::Routine step = action->ExecuteAction(dataObject);
        co_await step;
        if (DisableCount_ != disableCount)
            co_return;
        if (!action->Result() && InterruptOnError_) {
            QoDebug::LogWarning(INTERRUPTED_WARNING);
            OnAllActionsExecuted();
            co_return;
        }
    }
    if (UseCustomActions_)
        CustomActions_.Emit();
    AlreadyHappened_ = true;
    OnAllActionsExecuted();
}

void ConditionBase::OnDisable() {
    ++DisableCount_;
    AllActionExecution_.Stop();
    AllActionExecution_ = {};
    IsExecuting_ = false;
    if (ResetStateOnDisable_)
        AlreadyHappened_ = false;
}

}  // namespace tovrin
