#include "art/BirdSkinLooks.h"

namespace tovrin {

const std::vector<BirdSkinInfo>& ShippedBirdSkins() {
    static const std::vector<BirdSkinInfo> skins = {
        {"1", "robin", "1", engine::Color::white()},
        {"2", "canary", "2", engine::Color::white()},
        {"3", "parrot", "3", engine::Color::white()},
        {"4", "owl", "4", engine::Color::white()},
        {"5", "phoenix", "2", engine::Color{1.0f, 0.45f, 0.3f, 1.0f}},
    };
    return skins;
}

}  // namespace tovrin
