#pragma once
// The bird's template (scene data): a dynamic body of mass 1 with continuous collision, a
// circle collider whose bottom is the object's origin (the bird stands on a platform whose top
// is at the platform's origin), the movement, input, controller, remote tuning handler and skin
// holder, the flight trail and the skin's parent. The input controller starts disabled: the game
// flow enables input when a run starts.
//
// Tuning, and why (slots 4 apart, platforms 2 to 3 units wide, heights within +-3):
// - mass 1 kg: a launch or flap force of 800 N over one 0.02 s step is 16 N s, so the bird
//   leaves at 16 m/s upwards; with gravity 9.81 x 4.5 = 44.1 m/s^2 and drag 1 it rises about
//   2.7 units in 0.35 s (the levels' "a tap lifts the bird about 3 units").
// - a launch alone (5 m/s, slowed by the drag) carries the bird about 2.6 units: it falls short
//   of the next platform, so a landing takes the launch plus a flap timed by the player; each
//   flap restores 5 m/s forwards and adds 16 m/s upwards, so one flap near the top lands near
//   the next platform's centre and a late or early one lands off it.

#include <string_view>

#include "engine/core/Template.h"

namespace tovrin {

class BirdTemplate {
  public:
    static constexpr std::string_view NAME = "Player";
    static constexpr float MASS = 1.0f;
    static constexpr float COLLIDER_RADIUS = 0.35f;
    /// Height of the sprite's centre above the bird's feet.
    static constexpr float BODY_HEIGHT = 0.4f;

    BirdTemplate() = delete;

    /// The template (a fresh builder each call).
    static engine::Template Create();
};

}  // namespace tovrin
