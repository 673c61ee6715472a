#include "frame/actions/ActionBase.h"

namespace tovrin {

void ActionBase::Init(engine::GameObject& owner) {
    if (IsInitialized_)
        return;
    Owner = &owner;
    InitImpl();
    IsInitialized_ = true;
}

engine::Routine ActionBase::ExecuteAction(engine::Ref<engine::GameObject> /*other*/) {
    Result_ = true;
    co_return;
}

}  // namespace tovrin
