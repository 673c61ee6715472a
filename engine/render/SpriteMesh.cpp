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

/// A run along one axis: rectangle span and sprite fractions.
struct Run {
    float lo, hi, fractionLo, fractionHi;
};

/// Cuts [lo, hi] into repeats of a tile `tile` long showing fractions [fLo, fHi]; the last
/// repeat is cut short.
void TileRuns(float lo, float hi, float fLo, float fHi, float tile, std::vector<Run>& out) {
    if (hi - lo <= 0.0f)
        return;
    if (tile <= 0.0f) {
        out.push_back({lo, hi, fLo, fHi});
        return;
    }
    for (float at = lo; at < hi - 1e-6f; at += tile) {
        const float end = std::min(at + tile, hi);
        out.push_back({at, end, fLo, fLo + (fHi - fLo) * (end - at) / tile});
    }
}

/// Runs of one axis: the borders once each, the middle repeated at its native length.
std::vector<Run> AxisRuns(const Spans& spans, float spritePixels, float unitsPerPixel) {
    std::vector<Run> runs;
    const float middle = (spans.fraction[2] - spans.fraction[1]) * spritePixels * unitsPerPixel;
    for (int part = 0; part < 3; ++part) {
        const float lo = spans.at[part], hi = spans.at[part + 1];
        if (part == 1)
            TileRuns(lo, hi, spans.fraction[1], spans.fraction[2], middle, runs);
        else if (hi > lo)
            runs.push_back({lo, hi, spans.fraction[part], spans.fraction[part + 1]});
    }
    return runs;
}

/// Tiles at the sprite's native size; a sprite with a border keeps it (drawn once along each
/// edge) and repeats only its middle, as a sliced sprite would stretch it.
void BuildTiled(const SpriteInfo& sprite, const MeshRequest& r, std::vector<MeshPiece>& out) {
    const float w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
    if (w <= 0.0f || h <= 0.0f || r.unitsPerPixel <= 0.0f)
        return;
    const SpriteBorder& b = sprite.border;
    const Spans xs = SliceAxis(r.min.x, r.max.x, b.left * r.unitsPerPixel,
                               b.right * r.unitsPerPixel, b.left / w, b.right / w);
    const Spans ys = SliceAxis(r.min.y, r.max.y, b.bottom * r.unitsPerPixel,
                               b.top * r.unitsPerPixel, b.bottom / h, b.top / h);
    const std::vector<Run> columns = AxisRuns(xs, w, r.unitsPerPixel);
    const std::vector<Run> rows = AxisRuns(ys, h, r.unitsPerPixel);
    // Guard against a huge rectangle of tiny tiles: stretch instead.
    constexpr std::size_t kMaxPieces = 4096;
    if (columns.size() * rows.size() > kMaxPieces) {
        Push(out, {r.min, r.max, {0, 0}, {1, 1}}, r);
        return;
    }
    for (const Run& row : rows)
        for (const Run& column : columns)
            Push(out,
                 {{column.lo, row.lo},
                  {column.hi, row.hi},
                  {column.fractionLo, row.fractionLo},
                  {column.fractionHi, row.fractionHi}},
                 r);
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
