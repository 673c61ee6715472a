#pragma once
// Posted when a Flight download finished (new tables are loaded) or the server answered that
// nothing changed since the last one; listeners re-read their values.

#include "frame/EventCenter.h"

namespace tovrin {

class OnFlightDownloadedEvent : public IEvent {};

}  // namespace tovrin
