#include "engine/render/GeometryBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextureMarksInternal.h"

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

bool GeometryBatch::CopyRectangle(SDL_Texture* texture, const QuadCorner (&c)[4],
                                  SDL_Color colour) {
    // Edges 0-1 and 2-3 horizontal with 1-2 and 3-0 vertical, or the other way round, and the
    // texture coordinates aligned the same way.
    const bool rowsFirst =
        c[0].position.y == c[1].position.y && c[2].position.y == c[3].position.y &&
        c[1].position.x == c[2].position.x && c[3].position.x == c[0].position.x &&
        c[0].uv.y == c[1].uv.y && c[2].uv.y == c[3].uv.y && c[1].uv.x == c[2].uv.x &&
        c[3].uv.x == c[0].uv.x;
    if (!rowsFirst)
        return false;
    // Edges snap to whole pixels: neighbouring pieces (a sliced sprite's columns, tiles) share
    // their edges exactly, so they join without gaps or overlaps.
    const float x0 = std::round(std::min(c[0].position.x, c[1].position.x));
    const float x1 = std::round(std::max(c[0].position.x, c[1].position.x));
    const float y0 = std::round(std::min(c[0].position.y, c[3].position.y));
    const float y1 = std::round(std::max(c[0].position.y, c[3].position.y));
    if (x1 <= x0 || y1 <= y0)
        return true;  // nothing to draw
    Flush();
    const SDL_FRect target{x0, y0, x1 - x0, y1 - y0};
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(renderer_, &target);
        ++drawCalls_;
        return true;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Which corner holds the texture's left and top edges decides the flips.
    const bool flipX = (c[0].uv.x < c[1].uv.x) != (c[0].position.x < c[1].position.x);
    const bool flipY = (c[0].uv.y < c[3].uv.y) != (c[0].position.y < c[3].position.y);
    const float u0 = std::min(c[0].uv.x, c[1].uv.x), u1 = std::max(c[0].uv.x, c[1].uv.x);
    const float v0 = std::min(c[0].uv.y, c[3].uv.y), v1 = std::max(c[0].uv.y, c[3].uv.y);
    const int sx = static_cast<int>(std::lround(u0 * width));
    const int sy = static_cast<int>(std::lround(v0 * height));
    const SDL_Rect source{sx, sy, std::max(1, static_cast<int>(std::lround(u1 * width)) - sx),
                          std::max(1, static_cast<int>(std::lround(v1 * height)) - sy)};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    CopyTexture(texture, source, target, flip, colour);
    ++drawCalls_;
    return true;
}

void GeometryBatch::CopyTexture(SDL_Texture* texture, const SDL_Rect& source,
                                const SDL_FRect& target, int flip, SDL_Color colour) {
    if (flip != SDL_FLIP_NONE) {
        SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(texture, colour.a);
        SDL_RenderCopyExF(renderer_, texture, &source, &target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // The plain copy: the software renderer's rotated-copy path makes a temporary surface.
    const SDL_Rect* from = &source;
    if (SDL_Texture* prepared = prepared_.Find(texture, source, static_cast<int>(target.w),
                                               static_cast<int>(target.h), colour)) {
        texture = prepared;
        from = nullptr;
        colour = {255, 255, 255, 255};
    }
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    // Blending an opaque picture at full alpha gives its own pixels: copy them.
    const bool copyOnly = colour.a == 255 && IsOpaqueTexture(texture);
    if (copyOnly)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer_, texture, from, &target);
    if (copyOnly)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void GeometryBatch::Quad(SDL_Texture* texture, const QuadCorner (&corners)[4], Color tint) {
    const SDL_Color colour = ToSdlColor(tint);
    if (colour.a == 0)
        return;
    if (CopyRectangle(texture, corners, colour))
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
