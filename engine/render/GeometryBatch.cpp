#include "engine/render/GeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace engine {

SDL_Color ToSdlColor(Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void GeometryBatch::Use(SDL_Texture* texture) {
    if (texture != texture_ && !indices_.empty())
        Flush();
    texture_ = texture;
}

int GeometryBatch::Vertex(const QuadCorner& corner, SDL_Color colour) {
    vertices_.push_back(
        SDL_Vertex{{corner.position.x, corner.position.y}, colour, {corner.uv.x, corner.uv.y}});
    return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::Quad(SDL_Texture* texture, const QuadCorner (&corners)[4], Color tint) {
    const SDL_Color colour = ToSdlColor(tint);
    if (colour.a == 0)
        return;
    Use(texture);
    const int first = Vertex(corners[0], colour);
    for (int i = 1; i < 4; ++i) Vertex(corners[i], colour);
    for (int index : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + index);
}

void GeometryBatch::Fan(SDL_Texture* texture, const std::vector<QuadCorner>& corners, Color tint) {
    const SDL_Color colour = ToSdlColor(tint);
    if (colour.a == 0 || corners.size() < 3)
        return;
    Use(texture);
    const int first = Vertex(corners[0], colour);
    for (std::size_t i = 1; i < corners.size(); ++i) Vertex(corners[i], colour);
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        indices_.push_back(first);
        indices_.push_back(first + i);
        indices_.push_back(first + i + 1);
    }
}

void GeometryBatch::Flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
