#include "gameplay/environment/EntityIdentity.h"

#include "frame/ExceptionThrower.h"

namespace tovrin {

EntityIdentity::Dictionary& EntityIdentity::Data() {
    if (!CustomData_)
        CustomData_.emplace();
    return *CustomData_;
}

bool EntityIdentity::CheckNewKey(std::string_view key) {
    if (!HasCustomData(key))
        return true;
    ExceptionThrower::Throw(std::string(DUPLICATE_KEY_MESSAGE) + std::string(key));
    return false;
}

}  // namespace tovrin
