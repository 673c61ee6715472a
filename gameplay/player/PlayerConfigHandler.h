#pragma once
// PlayerConfigHandler: applies the bird's remote tuning, the "Characters" row whose key is the
// bird's EntityIdentity.EntityID (its skin id), to the movement beside it: on the first frame
// and whenever a new flight arrives (through a ConfigResponseHandler on the same object).
//
// Without a configuration system, without the table, or without the bird's row nothing
// changes. A row that lacks a column, or holds an unreadable value, sets that value to 0
// (false for "Bouncy"). "FlapMovementSpeed", "Torque", "FreezeRotation" and "IsEnabled" are
// not applied; the body's drag is not changed here.

#include "frame/BehaviorBase.h"
#include "remote/config/IConfigResponseHandler.h"

namespace tovrin {

class ConfigTableRowData;
class PlayerMovement;

class PlayerConfigHandler : public BehaviorBase, public IConfigResponseHandler {
  public:
    void ApplyConfig();
    void OnConfigUpdated() override { ApplyConfig(); }
    void Start() override { ApplyConfig(); }

  private:
    static void Apply(const ConfigTableRowData& row, PlayerMovement& movement);
};

}  // namespace tovrin
