// Labels whose font cannot be had are still drawn, in the default font, with one log line per
// font rather than one per frame or size.

#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

class TextFontTest : public RenderTest {
  protected:
    TextFontTest() {
        MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::blue()});
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<Canvas>(CanvasDef{});
    }
    Text& MakeLabel(std::string_view font, int fontSize, float y) {
        GameObject& label = GameObject::Create("Label", canvas_->transform());
        label.AddComponent<RectTransform>(RectTransformDef::Point({0.5f, y}, {800, 240}));
        return label.AddComponent<Text>(
            TextDef{.text = "PLAY", .font = std::string(font), .fontSize = fontSize});
    }

    GameObject* canvas_ = nullptr;
};

struct FontCase {
    const char* name;
    const char* font;
    const char* fileLogged;  ///< part of the warning line, or "" for none
};

TEST_F(TextFontTest, ALabelWhoseFontCannotBeHadIsDrawnInTheDefaultFont) {
    TextRenderer::RegisterFont("test/missing", "fonts/NoSuchFont.ttf");
    const FontCase cases[] = {
        {"a registered font whose file is missing", "test/missing", "fonts/NoSuchFont.ttf"},
        {"a font id nobody registered", "test/unknown", ""},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.name);
        Text& expectedLabel = MakeLabel("", 120, 0.5f);
        const PixelBuffer expected = Frame();
        DestroyImmediate(expectedLabel.gameObject());
        log.Clear();
        Text& label = MakeLabel(c.font, 120, 0.5f);
        Text& smaller = MakeLabel(c.font, 60, 0.2f);
        Frame();
        const PixelBuffer frame = Frame();
        EXPECT_EQ(renderer->stats().uiGraphicsDrawn, 2) << "both sizes drawn";
        EXPECT_EQ(log.Count(c.font), 1u) << "one line for the font, not one per size or frame";
        EXPECT_TRUE(log.Contains(c.fileLogged));
        DestroyImmediate(smaller.gameObject());
        EXPECT_EQ(Frame().pixels(), expected.pixels()) << "drawn exactly as the default font";
        DestroyImmediate(label.gameObject());
    }
}

}  // namespace
}  // namespace engine::test
