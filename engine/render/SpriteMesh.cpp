#include "engine/render/SpriteMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

/// Cuts [lo, hi] into the border-start, middle and border-end spans, with the matching sprite
/// fractions; borders shrink together when they do not fit.
struct Spans {
    std::array<float, 4> at;
    std::array<float, 4> fraction;
};

Spans SliceAxis(float lo, float hi, float startUnits, float endUnits, float startFraction,
                float endFraction) {
    const float length = hi - lo;
    if (startUnits + endUnits > length && startUnits + endUnits > 0.0f) {
        const float shrink = length / (startUnits + endUnits);
        startUnits *= shrink;
        endUnits *= shrink;
    }
    return {{lo, lo + startUnits, hi - endUnits, hi},
            {0.0f, startFraction, 1.0f - endFraction, 1.0f}};
}

void Push(std::vector<MeshPiece>& out, MeshPiece piece, const MeshRequest& request) {
    if (piece.max.x - piece.min.x <= 0.0f || piece.max.y - piece.min.y <= 0.0f)
        return;
    if (request.flipX) {
        // Mirror the piece inside the rectangle, keeping its sprite part.
        const float left = request.min.x + request.max.x - piece.max.x;
        const float right = request.min.x + request.max.x - piece.min.x;
        piece.min.x = left;
        piece.max.x = right;
        std::swap(piece.spriteMin.x, piece.spriteMax.x);
    }
    if (request.flipY) {
        const float bottom = request.min.y + request.max.y - piece.max.y;
        const float top = request.min.y + request.max.y - piece.min.y;
        piece.min.y = bottom;
        piece.max.y = top;
        std::swap(piece.spriteMin.y, piece.spriteMax.y);
    }
    out.push_back(piece);
}

void BuildSliced(const SpriteInfo& sprite, const MeshRequest& r, std::vector<MeshPiece>& out) {
    const float w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
    const SpriteBorder& b = sprite.border;
    const Spans xs = SliceAxis(r.min.x, r.max.x, b.left * r.unitsPerPixel,
                               b.right * r.unitsPerPixel, b.left / w, b.right / w);
    const Spans ys = SliceAxis(r.min.y, r.max.y, b.bottom * r.unitsPerPixel,
                               b.top * r.unitsPerPixel, b.bottom / h, b.top / h);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            Push(out,
                 {{xs.at[col], ys.at[row]},
                  {xs.at[col + 1], ys.at[row + 1]},
                  {xs.fraction[col], ys.fraction[row]},
                  {xs.fraction[col + 1], ys.fraction[row + 1]}},
                 r);
}

void BuildTiled(const SpriteInfo& sprite, const MeshRequest& r, std::vector<MeshPiece>& out) {
    const float tileW = static_cast<float>(sprite.width) * r.unitsPerPixel;
    const float tileH = static_cast<float>(sprite.height) * r.unitsPerPixel;
    if (tileW <= 0.0f || tileH <= 0.0f)
        return;
    // Guard against a huge rectangle of tiny tiles.
    constexpr int kMaxTiles = 4096;
    const float cols = std::ceil((r.max.x - r.min.x) / tileW);
    const float rows = std::ceil((r.max.y - r.min.y) / tileH);
    if (cols * rows > kMaxTiles) {
        Push(out, {r.min, r.max, {0, 0}, {1, 1}}, r);
        return;
    }
    for (float y = r.min.y; y < r.max.y - 1e-6f; y += tileH) {
        const float top = std::min(y + tileH, r.max.y);
        for (float x = r.min.x; x < r.max.x - 1e-6f; x += tileW) {
            const float right = std::min(x + tileW, r.max.x);
            Push(out, {{x, y}, {right, top}, {0, 0}, {(right - x) / tileW, (top - y) / tileH}}, r);
        }
    }
}

}  // namespace

void BuildSpriteMesh(const SpriteInfo& sprite, const MeshRequest& request,
                     std::vector<MeshPiece>& out) {
    switch (request.mode) {
        case MeshMode::Sliced:
            BuildSliced(sprite, request, out);
            return;
        case MeshMode::Tiled:
            BuildTiled(sprite, request, out);
            return;
        case MeshMode::Simple:
            break;
    }
    Push(out, {request.min, request.max, {0, 0}, {1, 1}}, request);
}

}  // namespace engine
