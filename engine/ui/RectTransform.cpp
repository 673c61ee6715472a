#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

/// Maps a point of an element's own space (origin at its pivot) into canvas units.
struct Placement {
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset{};
    Vector2 Apply(Vector2 p) const { return Mul(p, scale) + offset; }
};

/// The rectangle an object lays its children out in, and where it sits on its canvas.
struct Frame {
    Vector2 size{};
    Vector2 pivot{0.5f, 0.5f};
    Placement placement;
    const Canvas* canvas = nullptr;
};

Frame FrameOf(const GameObject& object);

Frame ParentFrame(const GameObject& object) {
    if (const Transform* parent = object.transform().parent())
        return FrameOf(parent->gameObject());
    // Under no canvas: lay out against the screen so the numbers stay meaningful.
    Frame frame;
    frame.size = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    frame.placement.offset = frame.size * 0.5f;
    return frame;
}

Frame FrameOf(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->isRootCanvas()) {
        Frame frame;
        frame.size = canvas->size();
        frame.placement.offset = frame.size * 0.5f;
        frame.canvas = canvas;
        return frame;
    }
    const RectTransform* rt = object.GetComponent<RectTransform>();
    Frame parent = ParentFrame(object);
    if (!rt)
        return parent;
    const Vector2 parentMin = -Mul(parent.pivot, parent.size);
    const Vector2 anchorLow = parentMin + Mul(rt->anchorMin(), parent.size);
    const Vector2 anchorHigh = parentMin + Mul(rt->anchorMax(), parent.size);
    const Vector2 span = anchorHigh - anchorLow;
    const Vector2 reference = anchorLow + Mul(span, rt->pivot());
    const Vector3 scale3 = object.transform().localScale();

    Frame frame;
    frame.size = span + rt->sizeDelta();
    frame.pivot = rt->pivot();
    frame.placement.scale = Mul(parent.placement.scale, {scale3.x, scale3.y});
    frame.placement.offset = parent.placement.Apply(reference + rt->anchoredPosition());
    frame.canvas = canvas ? canvas : parent.canvas;
    return frame;
}

Rect PlacedRect(const Frame& frame) {
    const Vector2 low = -Mul(frame.pivot, frame.size);
    return Rect::MinMax(frame.placement.Apply(low), frame.placement.Apply(low + frame.size));
}

}  // namespace

RectTransform::RectTransform(const RectTransformDef& def)
    : anchorMin_(def.anchorMin),
      anchorMax_(def.anchorMax),
      pivot_(def.pivot),
      anchoredPosition_(def.anchoredPosition),
      sizeDelta_(def.sizeDelta) {}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Mul(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 delta = offset - offsetMin();
    sizeDelta_ -= delta;
    anchoredPosition_ += Mul(delta, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 delta = offset - offsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += Mul(delta, pivot_);
}

void RectTransform::StretchToParent() {
    anchorMin_ = Vector2::zero();
    anchorMax_ = Vector2::one();
    anchoredPosition_ = Vector2::zero();
    sizeDelta_ = Vector2::zero();
}

Rect RectTransform::rect() const {
    const Frame frame = FrameOf(gameObject());
    const Vector2 low = -Mul(frame.pivot, frame.size);
    return {low.x, low.y, frame.size.x, frame.size.y};
}

Rect RectTransform::canvasRect() const {
    return CanvasRectOf(gameObject());
}

Rect RectTransform::screenRect() const {
    return ScreenRectOf(gameObject());
}

Canvas* RectTransform::canvas() const {
    return GetComponentInParent<Canvas>();
}

Rect RectTransform::CanvasRectOf(const GameObject& object) {
    const Frame frame = FrameOf(object);
    if (!frame.canvas)
        return {};
    return PlacedRect(frame);
}

Rect RectTransform::ScreenRectOf(const GameObject& object) {
    const Frame frame = FrameOf(object);
    if (!frame.canvas)
        return {};
    const Rect r = PlacedRect(frame);
    const float s = frame.canvas->rootCanvas().scaleFactor();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

}  // namespace engine
