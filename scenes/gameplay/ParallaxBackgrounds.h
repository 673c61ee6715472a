#pragma once
// The parallax backgrounds (scene data): one per world background id ("001", "002", "003", as
// the "Worlds" table names them), registered in the asset catalogue under "Backgrounds/<id>",
// and the "PARALLAX_BACKGROUND_ASSETS" asset manager that lists them.
//
// A background's origin is the bottom of the background cameras' view (the parallax command
// puts it there). Its layers, back to front: the sky (moves with the camera), far hills
// (multiplier 0.8, so they drift back at a fifth of the bird's speed), near hills (0.5) and the
// bottom foreground strip (0.2, the controller's BottomForegroundSprite). The hills stand on
// the strip: they keep their place above its top while it is tall on the main screen and short
// in play, so the main screen shows them behind the bird too. Vertical multipliers
// are 0: the background cameras follow the bird's x only. Hills and strip are tiled three
// texture widths wide, so their wrap never shows an edge.

#include <string_view>
#include <vector>

#include "engine/core/Template.h"

namespace engine {
class Transform;
}

namespace tovrin {

class AssetManager;

class ParallaxBackgrounds {
  public:
    static constexpr std::string_view CATALOGUE_PREFIX = "Backgrounds/";
    static constexpr float SKY_MULTIPLIER = 1.0f;
    static constexpr float FAR_MULTIPLIER = 0.8f;
    static constexpr float NEAR_MULTIPLIER = 0.5f;
    static constexpr float GROUND_MULTIPLIER = 0.2f;

    ParallaxBackgrounds() = delete;

    /// The background ids the game ships.
    static const std::vector<std::string_view>& Ids();
    static engine::Template BackgroundTemplate(std::string_view backgroundID);
    /// Registers every background under "Backgrounds/<id>" (replacing earlier ones).
    static void RegisterTemplates();
    /// A new object "ParallaxBackgroundAssets" (under `parent`, or a root) holding the
    /// "PARALLAX_BACKGROUND_ASSETS" asset manager, registered in the singleton map; also
    /// registers the templates.
    static AssetManager& CreateBackgroundAssets(engine::Transform* parent = nullptr);
};

}  // namespace tovrin
