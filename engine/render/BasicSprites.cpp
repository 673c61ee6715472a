#include "engine/render/BasicSprites.h"

#include "engine/render/Paint.h"

namespace engine::BasicSprites {

std::vector<std::string> Register(SpriteLibrary& library) {
    const SpriteDef defs[] = {
        {.id = std::string(kWhite),
         .width = 8,
         .height = 8,
         .paint =
             [](PixelBuffer& px) {
                 px.Fill({255, 255, 255, 255});
             }},
        {.id = std::string(kCircle),
         .width = 64,
         .height = 64,
         .paint =
             [](PixelBuffer& px) {
                 paint::Fill(
                     px,
                     [](Vector2 p) {
                         return paint::Circle(p, {32, 32}, 31);
                     },
                     paint::Solid(Color::white()));
             }},
    };
    std::vector<std::string> ids;
    for (const SpriteDef& def : defs)
        if (library.Register(def))
            ids.push_back(def.id);
    return ids;
}

}  // namespace engine::BasicSprites
