#pragma once
// PlayerDeathEvent: raised by the game-over screen when the player declines to revive.

#include "frame/ObservingSystem.h"

namespace tovrin {

class PlayerDeathEvent : public ObservableBase<PlayerDeathEvent> {};

}  // namespace tovrin
