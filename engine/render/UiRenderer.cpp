#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/BasicSprites.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/TextShading.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

/// Canvases that start a drawing pass: root canvases and nested ones that override sorting.
bool StartsPass(const Canvas& canvas) {
    return canvas.isRootCanvas() || canvas.overrideSorting();
}

std::vector<Canvas*> PassCanvases() {
    std::vector<Canvas*> passes;
    std::vector<Scene*> scenes = SceneManager::loadedScenes();
    scenes.push_back(&SceneManager::dontDestroyOnLoadScene());
    for (Scene* scene : scenes) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (!root->activeInHierarchy())
                continue;
            for (Canvas* canvas : root->GetComponentsInChildren<Canvas>())
                if (canvas->isActiveAndEnabled() && StartsPass(*canvas))
                    passes.push_back(canvas);
        }
    }
    std::stable_sort(passes.begin(), passes.end(),
                     [](Canvas* a, Canvas* b) { return a->renderOrder() < b->renderOrder(); });
    return passes;
}

}  // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer, TextureCache& textures, GeometryBatch& batch)
    : textures_(textures), batch_(batch), text_(renderer, batch) {}

int UiRenderer::Draw(int /*targetWidth*/, int targetHeight) {
    targetHeight_ = static_cast<float>(targetHeight);
    int drawn = 0;
    for (Canvas* canvas : PassCanvases()) drawn += DrawCanvas(*canvas);
    return drawn;
}

int UiRenderer::DrawCanvas(Canvas& canvas) {
    tints_.clear();
    for (Selectable* selectable : canvas.gameObject().GetComponentsInChildren<Selectable>()) {
        const Graphic* target = selectable->targetGraphic();
        if (!target)
            target = selectable->GetComponent<Graphic>();
        if (!target)
            continue;
        tints_.push_back({target, selectable->stateTint()});
    }
    return DrawTree(canvas.gameObject(), canvas, canvas.rootCanvas().scaleFactor());
}

int UiRenderer::DrawTree(GameObject& object, Canvas& pass, float scaleFactor) {
    int drawn = 0;
    for (Component* component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (!graphic || !graphic->isActiveAndEnabled())
            continue;
        if (auto* image = dynamic_cast<Image*>(graphic))
            drawn += DrawImage(*image, scaleFactor) ? 1 : 0;
        else if (auto* text = dynamic_cast<TextBase*>(graphic))
            drawn += DrawText(*text, scaleFactor) ? 1 : 0;
    }
    for (Transform* child : object.transform().children()) {
        GameObject& next = child->gameObject();
        if (!next.activeInHierarchy())
            continue;
        if (Canvas* nested = next.GetComponent<Canvas>();
            nested && nested != &pass && StartsPass(*nested))
            continue;  // drawn in its own pass
        drawn += DrawTree(next, pass, scaleFactor);
    }
    return drawn;
}

Color UiRenderer::StateTint(const Graphic& graphic) const {
    for (const Tinted& t : tints_)
        if (t.graphic == &graphic)
            return t.tint;
    return Color::white();
}

void UiRenderer::DrawPieces(SDL_Texture* texture, Color tint) {
    for (const MeshPiece& piece : pieces_) {
        const QuadCorner corners[4] = {
            {ToTarget(piece.min), SpriteFractionToUv(piece.spriteMin)},
            {ToTarget({piece.max.x, piece.min.y}),
             SpriteFractionToUv({piece.spriteMax.x, piece.spriteMin.y})},
            {ToTarget(piece.max), SpriteFractionToUv(piece.spriteMax)},
            {ToTarget({piece.min.x, piece.max.y}),
             SpriteFractionToUv({piece.spriteMin.x, piece.spriteMax.y})}};
        batch_.Quad(texture, corners, tint);
    }
}

bool UiRenderer::DrawImage(const Image& image, float scaleFactor) {
    Rect rect = image.screenRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        return false;
    const Color state = StateTint(image);
    const Color base = image.color();
    const Color tint{base.r * state.r, base.g * state.g, base.b * state.b,
                     image.inheritedAlpha() * state.a};
    if (tint.a <= 0.0f)
        return false;
    TextureCache::Found found;
    if (image.hasSprite()) {
        found = image.material() == BasicSprites::kMaterialGrayscale
                    ? textures_.GetGrayscale(image.sprite())
                    : textures_.Get(image.sprite());
        if (!found.texture)
            return false;
    }
    SpriteInfo plain;
    plain.width = plain.height = 1;
    const SpriteInfo& info = found.info ? *found.info : plain;
    if (image.preserveAspect() && found.info && image.type() != ImageType::Sliced &&
        image.type() != ImageType::Tiled) {
        const float aspect = static_cast<float>(info.width) / static_cast<float>(info.height);
        const float w = std::min(rect.width, rect.height * aspect);
        const float h = w / aspect;
        rect = {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
    }
    if (image.type() == ImageType::Filled && (image.fillMethod() == FillMethod::Radial90 ||
                                              image.fillMethod() == FillMethod::Radial180 ||
                                              image.fillMethod() == FillMethod::Radial360)) {
        DrawRadial(found.texture, image, rect, tint);
        return true;
    }
    pieces_.clear();
    MeshRequest request{.min = rect.min(), .max = rect.max()};
    request.unitsPerPixel = (100.0f / info.pixelsPerUnit) * scaleFactor;
    if (found.info && image.type() == ImageType::Sliced)
        request.mode = MeshMode::Sliced;
    else if (found.info && image.type() == ImageType::Tiled)
        request.mode = MeshMode::Tiled;
    BuildSpriteMesh(info, request, pieces_);
    if (image.type() == ImageType::Filled) {
        // Horizontal or vertical: keep fillAmount of the piece from the origin side.
        MeshPiece& p = pieces_.front();
        const float amount = image.fillAmount();
        const bool horizontal = image.fillMethod() == FillMethod::Horizontal;
        const bool fromEnd = image.fillOrigin() == 1;
        float& lo = horizontal ? p.min.x : p.min.y;
        float& hi = horizontal ? p.max.x : p.max.y;
        float& slo = horizontal ? p.spriteMin.x : p.spriteMin.y;
        float& shi = horizontal ? p.spriteMax.x : p.spriteMax.y;
        if (fromEnd) {
            lo = hi - (hi - lo) * amount;
            slo = shi - (shi - slo) * amount;
        } else {
            hi = lo + (hi - lo) * amount;
            shi = slo + (shi - slo) * amount;
        }
    }
    DrawPieces(found.texture, tint);
    return true;
}

void UiRenderer::DrawRadial(SDL_Texture* texture, const Image& image, Rect rect, Color tint) {
    const float amount = image.fillAmount();
    if (amount <= 0.0f)
        return;
    // Pivot of the sweep (fractions of the rectangle), start angle and full sweep in degrees.
    Vector2 pivot{0.5f, 0.5f};
    float start = 0.0f, sweep = 360.0f;
    const int origin = ((image.fillOrigin() % 4) + 4) % 4;
    if (image.fillMethod() == FillMethod::Radial360) {
        start = std::array<float, 4>{-90.0f, 0.0f, 90.0f, 180.0f}[origin];
    } else if (image.fillMethod() == FillMethod::Radial180) {
        // Origins: bottom, left, top, right edge; the sweep starts along that edge.
        pivot = std::array<Vector2, 4>{Vector2{0.5f, 0}, Vector2{0, 0.5f}, Vector2{0.5f, 1},
                                       Vector2{1, 0.5f}}[origin];
        start = std::array<float, 4>{180.0f, 90.0f, 0.0f, -90.0f}[origin];
        sweep = 180.0f;
    } else {
        // Origins: bottom-left, top-left, top-right, bottom-right corner.
        pivot = std::array<Vector2, 4>{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1},
                                       Vector2{1, 0}}[origin];
        start = std::array<float, 4>{90.0f, 0.0f, -90.0f, 180.0f}[origin];
        sweep = 90.0f;
    }
    const float direction = image.fillClockwise() ? -1.0f : 1.0f;
    if (image.fillMethod() != FillMethod::Radial360 && !image.fillClockwise())
        start -= sweep * direction;  // counter-clockwise sweeps start from the other side
    const Vector2 centre{rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height};
    auto corner = [&](Vector2 screen) {
        const Vector2 f{(screen.x - rect.x) / rect.width, (screen.y - rect.y) / rect.height};
        return QuadCorner{ToTarget(screen), SpriteFractionToUv(f)};
    };
    // Where a ray from the centre at `degrees` leaves the rectangle.
    auto edgePoint = [&](float degrees) {
        const float r = degrees * Mathf::Deg2Rad;
        const Vector2 d{std::cos(r), std::sin(r)};
        float t = 1e9f;
        if (d.x > 1e-6f)
            t = std::min(t, (rect.xMax() - centre.x) / d.x);
        if (d.x < -1e-6f)
            t = std::min(t, (rect.x - centre.x) / d.x);
        if (d.y > 1e-6f)
            t = std::min(t, (rect.yMax() - centre.y) / d.y);
        if (d.y < -1e-6f)
            t = std::min(t, (rect.y - centre.y) / d.y);
        return centre + d * std::max(t, 0.0f);
    };
    std::vector<QuadCorner> fan{corner(centre)};
    const float total = sweep * amount;
    const int steps = std::max(2, static_cast<int>(std::ceil(total / 5.0f)));
    for (int i = 0; i <= steps; ++i)
        fan.push_back(corner(edgePoint(start + direction * total * static_cast<float>(i) /
                                                   static_cast<float>(steps))));
    batch_.Fan(texture, fan, tint);
}

TextShade UiRenderer::ShadeOf(const TextBase& text, float scaleFactor, float fade) {
    const auto* shading = dynamic_cast<const MeshText*>(&text)
                              ? text.gameObject().GetComponent<TextShading>()
                              : nullptr;
    if (!shading || !shading->isActiveAndEnabled())
        return {};
    const TextShadingDef& def = shading->def();
    auto pixels = [scaleFactor](float units) {
        return static_cast<int>(std::lround(std::max(0.0f, units) * scaleFactor));
    };
    auto faded = [fade](Color c) { return Color{c.r, c.g, c.b, c.a * fade}; };
    TextShade shade;
    if (shading->hasOutline()) {
        shade.outline = std::max(1, pixels(def.outlineWidth));
        shade.outlineColor = faded(def.outlineColor);
    }
    if (shading->hasUnderlay()) {
        shade.underlayColor = faded(def.underlayColor);
        // Canvas units are y up; target pixels y down.
        shade.underlayOffset = {def.underlayOffset.x * scaleFactor,
                                -def.underlayOffset.y * scaleFactor};
        shade.softness = pixels(def.underlaySoftness);
    }
    return shade;
}

bool UiRenderer::DrawText(const TextBase& text, float scaleFactor) {
    const Rect rect = text.screenRect();
    const Color state = StateTint(text);
    const Color base = text.color();
    const Color tint{base.r * state.r, base.g * state.g, base.b * state.b,
                     text.inheritedAlpha() * state.a};
    const int pixelSize =
        static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scaleFactor));
    const Vector2 topLeft = ToTarget({rect.x, rect.yMax()});
    // The shading fades with the label (its groups and state), not with the text colour.
    const float fade = CanvasGroup::EffectiveAlpha(text.gameObject()) * state.a;
    return text_.Draw(text.text(), text.font(), pixelSize, text.alignment(), topLeft.x, topLeft.y,
                      rect.width, rect.height, tint, ShadeOf(text, scaleFactor, fade));
}

}  // namespace engine
