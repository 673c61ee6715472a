/*
 * Builds expected level items from plain field values and offers two helpers for code that reports
 * errors through ExceptionThrower. A field left out of a builder takes LevelItem's own default, so
 * a change to those defaults changes the expected items too. Mover and MovingSpike start from
 * their still counterparts and alter only the platform type and direction.
 */
#pragma once
// Shared by the content tests: readable printing of level items and the items each item
// code is documented to produce.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "content/LevelDefinitionRecord.h"
#include "content/LevelItem.h"
#include "content/LevelItemDefinition.h"
#include "frame/ExceptionThrower.h"

namespace tovrin::test {

inline void PrintTo(const LevelItem& item, std::ostream* os) {
    *os << LevelItemToJson(item);
}

inline void PrintTo(const LevelItemDefinition& definition, std::ostream* os) {
    *os << definition.GroupName << ": " << LevelItemToJson(definition.LevelItem);
}

namespace expect {

// Platforms and movers are the only items built here as countable; spikes, markers and spaces keep
// the default of false.
inline LevelItem Platform(PlatformType type, float offset, std::string size = "m") {
    return {.LevelItemType = LevelItemType::Platform,
            .PlatformType = type,
            .Size = std::move(size),
            .VerticalOffset_ = offset,
            .IsCountable = true};
}

inline LevelItem Mover(float offset, MovementDirection direction, std::string size = "m") {
    LevelItem item = Platform(PlatformType::Moving, offset, std::move(size));
    item.Direction = direction;
    return item;
}

// A spike is not a type of its own but a platform that can kill the player.
inline LevelItem Spike(float offset, bool inverted) {
    return {.LevelItemType = LevelItemType::Platform,
            .CanKillPlayer = true,
            .PlatformType = PlatformType::Static,
            .IsInverted = inverted,
            .VerticalOffset_ = offset};
}

inline LevelItem MovingSpike(float offset, bool inverted, MovementDirection direction) {
    LevelItem item = Spike(offset, inverted);
    item.PlatformType = PlatformType::Moving;
    item.Direction = direction;
    return item;
}

// Sets Unset explicitly because the field's default is Static, which Space below keeps.
inline LevelItem Marker(LevelItemType type, float offset) {
    return {.LevelItemType = type, .PlatformType = PlatformType::Unset, .VerticalOffset_ = offset};
}

inline LevelItem Space() {
    return {.LevelItemType = LevelItemType::Space};
}

}  // namespace expect

/// Restores the error raiser's switch after a test that turns it off.
class ExceptionThrowerSwitch {
  public:
    // The old value is read in the initialiser, before the body overwrites it, so nested guards
    // unwind to the right state.
    explicit ExceptionThrowerSwitch(bool enabled) : previous_(ExceptionThrower::IsEnabled()) {
        ExceptionThrower::SetIsEnabled(enabled);
    }
    ~ExceptionThrowerSwitch() { ExceptionThrower::SetIsEnabled(previous_); }
    // A copy would restore the old value a second time, perhaps after another change, so copying
    // is ruled out.
    ExceptionThrowerSwitch(const ExceptionThrowerSwitch&) = delete;
    ExceptionThrowerSwitch& operator=(const ExceptionThrowerSwitch&) = delete;

  private:
    bool previous_;
};

/// The message of the GameException that `action` raises, or "" when it raises none.
template <typename Action>
std::string RaisedMessage(Action&& action) {
    // Exceptions of other types pass through to the caller. A GameException with an empty message
    // would look the same as none.
    try {
        action();
    } catch (const GameException& e) {
        return e.what();
    }
    return "";
}

}  // namespace tovrin::test
