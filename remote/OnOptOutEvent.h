#pragma once
// Posted each time the user opts out of data sharing (PrivacyHelper::SetIsOptOut(true)); the
// ad, attribution and analytics bridges switch their data sharing off.

#include "frame/EventCenter.h"

namespace tovrin {

class OnOptOutEvent : public IEvent {};

}  // namespace tovrin
