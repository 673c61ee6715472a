#pragma once
// The templates of the level items: platforms of every kind and size mark, spikes, the goal,
// coins, the tutorial hand and the empty slot. Each template's root carries the Poolable its
// pool needs (idle copies start inactive), and the conditions and actions that make it react
// to the bird.

#include <string_view>

#include "content/MovementDirection.h"
#include "engine/core/Template.h"

namespace tovrin {

class ItemTemplates {
  public:
    ItemTemplates() = delete;

    /// The template of pool `poolName` (a LevelItemPoolNames name); an empty template for an
    /// unknown name.
    static engine::Template ForPool(std::string_view poolName);

    static engine::Template StaticPlatform(std::string_view sizeMark);
    static engine::Template MovingPlatform(MovementDirection direction, std::string_view sizeMark);
    static engine::Template FallingPlatform(std::string_view sizeMark);
    static engine::Template Spike();
    static engine::Template MovingSpike(MovementDirection direction);
    static engine::Template GoalPlatform();
    static engine::Template Space();
    static engine::Template Coin();
    static engine::Template TutorialHand();
};

}  // namespace tovrin
