#include "gameplay/scoring/ScoreSession.h"

namespace tovrin {

ScoreSession::Counts ScoreSession::Current() {
    return {};
}

}  // namespace tovrin
