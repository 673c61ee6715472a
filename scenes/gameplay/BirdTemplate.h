#pragma once
// The bird's template (scene data): a dynamic body of mass 1 with continuous collision, a
// circle collider whose bottom is the object's origin (the bird stands on a platform whose top
// is at the platform's origin), the movement, input, controller, remote tuning handler and skin
// holder, the flight trail and the skin's parent. The input controller starts disabled: the game
// flow enables input when a run starts.
//
// Tuning, and why (slots 4 apart, platforms 1.4 / 2 / 3.2 wide, neighbours within 2 in height,
// single gaps of 8; the remote tuning is the in-code default for every skin):
// - mass 0.8 kg: a launch or flap force of 800 N over one 0.02 s step is an impulse of 16 N s,
//   so the bird leaves at 20 m/s; under 9.81 x 4.5 = 44.1 m/s^2 and drag 1 it rises about
//   3.3 units in 0.36 s (the levels assume "about 3 units").
// - a launch alone comes down about 2.7 units ahead: short of a medium platform, on the near
//   edge of a large one. A launch and one flap, 0.1 to 0.7 s later, come down 3.6 to 4.7 units
//   ahead, so a flap reaches the next slot; the perfect zone (0.25 around the centre) is hit by
//   only part of the flap times (a window of 0.02 to 0.2 s, by height), so it takes aim.
//   With mass 1 the reach peaked at 4.07, inside the perfect zone: almost any flap was perfect.
// - an empty slot (8 units) takes the launch and three flaps.
// - the collider is a circle of radius 0.35 standing on the origin, frictionless, so the bird
//   slides off an edge instead of sticking to it; continuous collision keeps it out of the
//   platforms at five times the speeds of play.

#include <string_view>

#include "engine/core/Template.h"

namespace tovrin {

class BirdTemplate {
  public:
    static constexpr std::string_view NAME = "Player";
    static constexpr float MASS = 0.8f;
    static constexpr float COLLIDER_RADIUS = 0.35f;
    /// Height of the sprite's centre above the bird's feet.
    static constexpr float BODY_HEIGHT = 0.4f;

    BirdTemplate() = delete;

    /// The template (a fresh builder each call).
    static engine::Template Create();
};

}  // namespace tovrin
