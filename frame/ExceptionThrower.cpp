#include "frame/ExceptionThrower.h"

namespace tovrin {

void ExceptionThrower::Throw(const std::string& message) {
    if (enabled_) throw GameException(message);
}

}  // namespace tovrin
