#pragma once
// SkinManager: the bird's skins are the definitions of the asset manager registered in the
// singleton map as "SKIN_ASSETS". Loading a skin builds a fresh copy of its template.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "progress/skins/PlayerSkinAssetDefinition.h"

namespace tovrin {

class AssetManager;

class SkinManager {
  public:
    static constexpr std::string_view SKIN_ASSETS = "SKIN_ASSETS";
    /// The skin a new player owns and wears.
    static constexpr std::string_view DEFAULT_SKIN_ID = "1";

    using LoadCallback = std::function<void(engine::GameObject*)>;

    SkinManager() = delete;

    /// The "SKIN_ASSETS" manager, or nullptr.
    static AssetManager* Manager();

    /// Builds a copy of the skin's template (at the scene root) and hands it to `callback`;
    /// nullptr without the manager or the skin (at once), or when its template is not one.
    /// A catalogue skin arrives on a later frame.
    static void LoadSkin(std::string_view skinID, LoadCallback callback);
    /// The definition of `skinID`, or nullptr.
    static std::shared_ptr<PlayerSkinAssetDefinition> FindSkin(std::string_view skinID);
    /// The id of a random skin, or empty without the manager or skins.
    static std::string AnySkinID();
    /// Every skin definition in database order.
    static std::vector<std::shared_ptr<PlayerSkinAssetDefinition>> GetAssets();
};

}  // namespace tovrin
