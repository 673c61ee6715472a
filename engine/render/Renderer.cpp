#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderSystemInternal.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiRenderer.h"

namespace engine {

namespace {

bool DrawsBefore(const SpriteRenderer* a, const SpriteRenderer* b) {
    if (a->sortingLayer() != b->sortingLayer())
        return a->sortingLayer() < b->sortingLayer();
    if (a->sortingOrder() != b->sortingOrder())
        return a->sortingOrder() < b->sortingOrder();
    const float za = a->transform().position().z, zb = b->transform().position().z;
    if (za != zb)
        return za > zb;  // farther first
    return a->enableSequence() < b->enableSequence();
}

MeshMode MeshModeOf(SpriteDrawMode mode) {
    switch (mode) {
        case SpriteDrawMode::Sliced:
            return MeshMode::Sliced;
        case SpriteDrawMode::Tiled:
            return MeshMode::Tiled;
        case SpriteDrawMode::Simple:
            break;
    }
    return MeshMode::Simple;
}

}  // namespace

Renderer::Renderer(RenderTarget& target)
    : target_(&target),
      textures_(target.renderer(), SpriteLibrary::Global()),
      batch_(target.renderer()),
      ui_(std::make_unique<UiRenderer>(target.renderer(), textures_, batch_)) {}

Renderer::~Renderer() {
    Detach();
}

void Renderer::AttachTo(Engine& engine) {
    Detach();
    Screen::SetResolution(target_->width(), target_->height());
    renderHook_ = engine.ConnectFrameHook(FrameStage::Render, [this] {
        Render();
        target_->Present();
    });
}

void Renderer::Detach() {
    renderHook_.Reset();
}

void Renderer::Render() {
    stats_ = {};
    const int callsBefore = batch_.drawCalls();
    SDL_Renderer* sdl = target_->renderer();
    std::vector<SpriteRenderer*> sprites;
    if (auto* system = detail::RenderSystem::Existing())
        sprites = system->sprites();
    std::stable_sort(sprites.begin(), sprites.end(), DrawsBefore);
    const std::vector<Camera*> cameras = CameraRegistry::AllCameras();
    if (cameras.empty()) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
    }
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (i == 0) {
            const SDL_Color c = ToSdlColor(cameras[i]->backgroundColor());
            SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);
            SDL_RenderClear(sdl);
        }
        DrawCamera(*cameras[i], sprites);
    }
    stats_.cameras = static_cast<int>(cameras.size());
    stats_.uiGraphicsDrawn = ui_->Draw(target_->width(), target_->height());
    batch_.Flush();
    batch_.EndFrame();
    ui_->EndFrame();
    stats_.drawCalls = batch_.drawCalls() - callsBefore;
    stats_.preparedCopies = batch_.preparedCopies();
}

void Renderer::DrawCamera(Camera& camera, const std::vector<SpriteRenderer*>& sprites) {
    const float halfHeight = camera.orthographicSize();
    const float aspect =
        static_cast<float>(target_->width()) / static_cast<float>(target_->height());
    const Vector3 at = camera.transform().position();
    const Vector2 halfView{halfHeight * aspect, halfHeight};
    const Vector2 viewMin{at.x - halfView.x, at.y - halfView.y};
    const Bounds view({at.x, at.y, 0.0f}, {halfView.x * 2.0f, halfView.y * 2.0f, 0.0f});
    const float pixelsPerUnit = static_cast<float>(target_->height()) / (2.0f * halfHeight);
    for (const SpriteRenderer* sprite : sprites) {
        if (!camera.SeesLayer(sprite->gameObject().layer()) || sprite->sprite().empty() ||
            !sprite->bounds().Intersects(view)) {
            ++stats_.spritesSkipped;
            continue;
        }
        DrawSprite(*sprite, viewMin, pixelsPerUnit);
    }
}

void Renderer::DrawSprite(const SpriteRenderer& sprite, Vector2 viewMin, float pixelsPerUnit) {
    const TextureCache::Found found = textures_.Get(sprite.sprite());
    if (!found.texture) {
        ++stats_.spritesSkipped;
        return;
    }
    const SpriteInfo& info = *found.info;
    const Vector2 size = sprite.localSize();
    Vector2 pivot = info.normalizedPivot();
    if (sprite.flipX())
        pivot.x = 1.0f - pivot.x;
    if (sprite.flipY())
        pivot.y = 1.0f - pivot.y;
    pieces_.clear();
    BuildSpriteMesh(info,
                    {.mode = MeshModeOf(sprite.drawMode()),
                     .min = {-pivot.x * size.x, -pivot.y * size.y},
                     .max = {(1.0f - pivot.x) * size.x, (1.0f - pivot.y) * size.y},
                     .unitsPerPixel = 1.0f / info.pixelsPerUnit,
                     .flipX = sprite.flipX(),
                     .flipY = sprite.flipY()},
                    pieces_);
    const Transform& t = sprite.transform();
    const Vector3 position = t.position(), scale = t.lossyScale();
    const float radians = t.rotation() * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    const float targetHeight = static_cast<float>(target_->height());
    auto toScreen = [&](Vector2 local) {
        const Vector2 scaled{local.x * scale.x, local.y * scale.y};
        const Vector2 world{position.x + scaled.x * c - scaled.y * s,
                            position.y + scaled.x * s + scaled.y * c};
        return Vector2{(world.x - viewMin.x) * pixelsPerUnit,
                       targetHeight - (world.y - viewMin.y) * pixelsPerUnit};
    };
    const Color tint = sprite.effectiveColor();
    for (const MeshPiece& piece : pieces_) {
        const QuadCorner corners[4] = {
            {toScreen(piece.min), SpriteFractionToUv(piece.spriteMin)},
            {toScreen({piece.max.x, piece.min.y}),
             SpriteFractionToUv({piece.spriteMax.x, piece.spriteMin.y})},
            {toScreen(piece.max), SpriteFractionToUv(piece.spriteMax)},
            {toScreen({piece.min.x, piece.max.y}),
             SpriteFractionToUv({piece.spriteMin.x, piece.spriteMax.y})}};
        batch_.Quad(found.texture, corners, tint);
    }
    ++stats_.spritesDrawn;
}

}  // namespace engine
