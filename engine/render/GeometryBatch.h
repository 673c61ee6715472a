#pragma once
// GeometryBatch: collects textured, tinted triangles and hands them to SDL_RenderGeometry in
// as few calls as possible (one per run of the same texture). Positions are target pixels,
// origin top-left; texture coordinates 0..1 with v = 0 at the image's top row.

#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PreparedCopyCache.h"

namespace engine {

/// A point of a quad: target pixel position and texture coordinate.
struct QuadCorner {
    Vector2 position;
    Vector2 uv;
};

class GeometryBatch {
  public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer), prepared_(renderer) {}

    /// A quad from four corners in order around it (either winding); texture may be null
    /// (a plain colour). An axis-aligned quad showing an axis-aligned part of its texture
    /// (every unrotated sprite) is copied as a rectangle instead: much faster on the software
    /// renderer, the same picture. There, scaled or tinted copies come from copies prepared
    /// once (PreparedCopyCache), and opaque textures at full alpha are copied without blending.
    void Quad(SDL_Texture* texture, const QuadCorner (&corners)[4], Color tint);
    /// A triangle fan around corners[0].
    void Fan(SDL_Texture* texture, const std::vector<QuadCorner>& corners, Color tint);
    /// Draws what was collected.
    void Flush();
    /// Ends a frame (after Flush): frees prepared copies not drawn lately.
    void EndFrame() { prepared_.EndFrame(); }
    /// Scaled or tinted copies the software renderer keeps (PreparedCopyCache).
    int preparedCopies() const { return prepared_.copies(); }
    /// SDL draw calls made so far.
    int drawCalls() const { return drawCalls_; }

  private:
    /// Copies an axis-aligned quad at once; false when the quad is not axis-aligned.
    bool CopyRectangle(SDL_Texture* texture, const QuadCorner (&corners)[4], SDL_Color colour);
    void CopyTexture(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                     int flip, SDL_Color colour);
    void Use(SDL_Texture* texture);
    int Vertex(const QuadCorner& corner, SDL_Color colour);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    PreparedCopyCache prepared_;
    int drawCalls_ = 0;
};

/// Clamped 0..1 floats to an SDL colour.
SDL_Color ToSdlColor(Color c);

}  // namespace engine
