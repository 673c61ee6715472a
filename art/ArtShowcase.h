#pragma once
// ArtShowcase: builds a small scene that shows the procedural art the way the game uses it
// (a world camera and two parallax cameras, a background set, a row of platforms of every
// kind, spikes, coins, the bird, effects, and a UI canvas with a panel, stars, a button and
// labels). The renderer benchmark draws it; tests and developers render it to look at the art.

#include <string_view>

namespace tovrin {

class ArtShowcase {
  public:
    /// Builds the scene into the target scene of the current Engine: 60 sprites and one
    /// canvas, drawing from SpriteLibrary::Global(), which must hold the game's art first
    /// (RegisterGameArt).
    static void Build(std::string_view world = "001", std::string_view skin = "1");
};

}  // namespace tovrin
