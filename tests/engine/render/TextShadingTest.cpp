// MeshText labels: drawn like plain text, with the outline and drop shadow their TextShading
// asks for, behind the text, fading with the label.

#include "engine/render/TextShading.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

/// White 120-unit "PLAY" in the middle of a canvas drawn at half scale over a blue world.
class TextShadingTest : public RenderTest {
  protected:
    TextShadingTest() {
        MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::blue()});
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<Canvas>(CanvasDef{});
    }

    template <typename TextType>
    GameObject& MakeLabel() {
        GameObject& label = GameObject::Create("Label", canvas_->transform());
        label.AddComponent<RectTransform>(RectTransformDef::Point({0.5f, 0.5f}, {600, 200}));
        label.AddComponent<TextType>(TextDef{.text = "PLAY", .fontSize = 120});
        return label;
    }

    struct Census {
        int white = 0;   ///< text
        int red = 0;     ///< outline
        int dark = 0;    ///< shadow
        int partly = 0;  ///< between the shadow and the background: a soft edge
        Vector2 whiteCentre{};
        Vector2 darkCentre{};
    };
    static Census Count(const PixelBuffer& frame) {
        Census c;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const Rgba8 p = frame.At(x, y);
                const Vector2 at{static_cast<float>(x), static_cast<float>(y)};
                if (p.r > 200 && p.g > 200 && p.b > 200) {
                    ++c.white;
                    c.whiteCentre = c.whiteCentre + at;
                } else if (p.r > 200 && p.g < 60 && p.b < 60) {
                    ++c.red;
                } else if (p.r < 40 && p.g < 40 && p.b < 40) {
                    ++c.dark;
                    c.darkCentre = c.darkCentre + at;
                } else if (p.r < 40 && p.g < 40 && p.b > 60 && p.b < 200) {
                    ++c.partly;
                }
            }
        }
        if (c.white > 0)
            c.whiteCentre = c.whiteCentre * (1.0f / static_cast<float>(c.white));
        if (c.dark > 0)
            c.darkCentre = c.darkCentre * (1.0f / static_cast<float>(c.dark));
        return c;
    }

    GameObject* canvas_ = nullptr;
};

TEST_F(TextShadingTest, AMeshTextWithoutShadingLooksLikePlainText) {
    GameObject& plain = MakeLabel<Text>();
    const PixelBuffer expected = Frame();
    DestroyImmediate(plain);
    MakeLabel<MeshText>();
    const PixelBuffer frame = Frame();
    EXPECT_GT(Count(frame).white, 300) << "the label is drawn";
    EXPECT_EQ(frame.pixels(), expected.pixels());
    EXPECT_EQ(renderer->stats().uiGraphicsDrawn, 1);
}

TEST_F(TextShadingTest, AnOutlineRingsTheGlyphsBehindTheText) {
    const Census plain = Count(Frame());  // nothing but the world yet
    ASSERT_EQ(plain.white, 0);
    GameObject& label = MakeLabel<MeshText>();
    const Census text = Count(Frame());
    label.AddComponent<TextShading>(
        TextShadingDef{.outlineWidth = 8, .outlineColor = Color::red()});  // 4 pixels
    const Census outlined = Count(Frame());
    EXPECT_GT(outlined.red, text.white / 2) << "a 4-pixel ring round every glyph";
    EXPECT_GT(outlined.white, text.white * 9 / 10) << "the text stays on top";
}

TEST_F(TextShadingTest, ADropShadowLiesAtItsOffsetAndASoftOneHasABlurredEdge) {
    GameObject& label = MakeLabel<MeshText>();
    TextShading& shading = label.AddComponent<TextShading>(TextShadingDef{
        .underlayColor = Color::black(), .underlayOffset = {20, -20}});  // 10 px right, down
    const Census sharp = Count(Frame());
    ASSERT_GT(sharp.dark, 100);
    EXPECT_NEAR(sharp.darkCentre.x - sharp.whiteCentre.x, 10.0f, 3.0f);
    EXPECT_NEAR(sharp.darkCentre.y - sharp.whiteCentre.y, 10.0f, 3.0f)
        << "canvas y points up, so a negative offset is lower on screen";
    shading.Set(TextShadingDef{
        .underlayColor = Color::black(), .underlayOffset = {20, -20}, .underlaySoftness = 8});
    const Census soft = Count(Frame());
    EXPECT_GT(soft.partly, sharp.partly + 200) << "a 4-pixel blur leaves half-dark edges";
    EXPECT_GT(soft.white, sharp.white * 9 / 10) << "the text stays on top";
}

TEST_F(TextShadingTest, TheShadingFadesWithTheLabelsCanvasGroup) {
    GameObject& label = MakeLabel<MeshText>();
    label.AddComponent<TextShading>(TextShadingDef{.outlineWidth = 8,
                                                   .outlineColor = Color::red(),
                                                   .underlayColor = Color::black(),
                                                   .underlayOffset = {20, -20}});
    CanvasGroup& group = label.AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);
    const Census hidden = Count(Frame());
    EXPECT_EQ(hidden.white + hidden.red + hidden.dark, 0) << "nothing of a hidden label shows";
    group.SetAlpha(1.0f);
    const Census shown = Count(Frame());
    EXPECT_GT(shown.red, 100);
    EXPECT_GT(shown.dark, 100);
}

}  // namespace
}  // namespace engine::test
