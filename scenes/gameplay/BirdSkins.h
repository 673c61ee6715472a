#pragma once
// The bird's skins as scene data: one template per shipped skin (art/BirdSkinLooks.h: its
// sprite, its animator with the "Land", "Flap" and "Die" triggers, its death effect),
// registered in the asset catalogue under "Skins/<id>", and the "SKIN_ASSETS" asset manager
// that lists them.

#include <string>
#include <string_view>
#include <vector>

#include "art/BirdSkinLooks.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace tovrin {

class AssetManager;

class BirdSkins {
  public:
    static constexpr std::string_view CATALOGUE_PREFIX = "Skins/";
    static constexpr float DEATH_FX_DURATION = 0.6f;

    BirdSkins() = delete;

    /// The skin's template (a fresh builder each call; copies are cheap).
    static engine::Template SkinTemplate(const BirdSkinInfo& skin);
    /// Registers every skin's template under "Skins/<id>" (replacing earlier ones).
    static void RegisterTemplates();
    /// A new object "SkinAssets" (under `parent`, or a root) holding the "SKIN_ASSETS" asset
    /// manager, registered in the singleton map; also registers the templates.
    static AssetManager& CreateSkinAssets(engine::Transform* parent = nullptr);
};

}  // namespace tovrin
