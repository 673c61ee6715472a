// Every screen of the flow as a player sees it in the 540 × 960 window, in each language of
// the table: captions fit their buttons on one line, texts fit their boxes, nothing leaves the
// screen, no two buttons or texts overlap (the coin counter over every screen included), and
// buttons are big enough to hit. Texts are measured with the fonts the game draws them with,
// at the window's scale, wrapped the way the text renderer wraps them.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "art/SpriteIds.h"
#include "engine/render/TextShading.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/SceneNames.h"
#include "frame/Singleton.h"
#include "gameplay/flow/Level.h"
#include "gameplay/flow/LevelStateController.h"
#include "tests/ui/screens/LocalizedScreensFixture.h"
#include "tests/ui/screens/ScreensFixture.h"
#include "ui/core/UIButton.h"
#include "ui/popups/UIPopupManager.h"
#include "ui/screens/MainScreenUIController.h"
#include "ui/screens/UserCoinLabelDisplay.h"
#include "ui/settings/LanguagePopupController.h"

namespace tovrin::test {
namespace {

/// The window the game opens: half the layouts' reference size.
constexpr float kWindowScale = 0.5f;
constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;
/// Canvas units: the smallest button a finger hits reliably, and the main actions' height.
constexpr float kMinButtonSide = 100.0f;
constexpr float kMinMainActionHeight = 160.0f;
/// Contrast ratio (relative luminance, as the web's accessibility rules count it) below which
/// a plain text does not read on its background: white on a mid green passes, white on cream
/// does not.
constexpr float kMinContrast = 2.0f;
/// The light panel and button sprites, and what shows through a translucent picture.
constexpr float kLightSpriteLuminance = 0.85f;
constexpr float kWorldLuminance = 0.5f;
/// Images below this size (either side) are pictures, not panels or veils.
constexpr float kSmallImageSide = 600.0f;

/// The fonts of assets/fonts by the text renderer's font ids, opened per pixel size.
class Fonts {
  public:
    Fonts() { ready_ = TTF_WasInit() || TTF_Init() == 0; }
    ~Fonts() {
        for (auto& [key, font] : open_)
            if (font)
                TTF_CloseFont(font);
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    TTF_Font* Get(const std::string& id, int pixelSize) {
        const std::string key = id + "/" + std::to_string(pixelSize);
        auto it = open_.find(key);
        if (it != open_.end())
            return it->second;
        const std::string file = std::string(TOVRIN_ASSETS_DIR) + "/fonts/" +
                                 (id == "regular" ? "DejaVuSans.ttf" : "DejaVuSans-Bold.ttf");
        return open_[key] = ready_ ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
    }

  private:
    bool ready_ = false;
    std::map<std::string, TTF_Font*> open_;
};

float Width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return static_cast<float>(w);
}

/// The lines of `text` wrapped at word breaks to `limit` pixels (a word wider than the limit
/// stays whole on its line, where the renderer would break it).
std::vector<std::string> Wrap(TTF_Font* font, const std::string& text, float limit) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && Width(font, longer) > limit) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

struct Box {
    std::string what;
    engine::Rect rect;
    const engine::GameObject* object;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > 1.0f && h > 1.0f;
}

bool Related(const engine::GameObject& a, const engine::GameObject& b) {
    return &a == &b || a.transform().IsChildOf(b.transform()) ||
           b.transform().IsChildOf(a.transform());
}

std::string Describe(const engine::Rect& r) {
    std::ostringstream out;
    out << "[" << r.xMin() << ".." << r.xMax() << " x " << r.yMin() << ".." << r.yMax() << "]";
    return out.str();
}

bool Visible(const engine::Graphic& graphic) {
    return graphic.isActiveAndEnabled() && graphic.inheritedAlpha() > 0.05f &&
           graphic.color().a > 0.05f;
}

/// What one screen shows: its buttons and the ink of its texts, in canvas units.
class ScreenLayout {
  public:
    ScreenLayout(std::string screen, Fonts& fonts) : screen_(std::move(screen)), fonts_(fonts) {}

    void Add(const engine::GameObject& root) {
        for (UIButton* button : root.GetComponentsInChildren<UIButton>()) AddButton(*button);
        Walk(root);
    }
    /// Adds what is drawn over the screen (the coin counter): it must cover nothing of it.
    void AddOverlay(const engine::GameObject& root) {
        const std::size_t first = buttons_.size();
        Add(root);
        overlays_.assign(buttons_.begin() + static_cast<std::ptrdiff_t>(first), buttons_.end());
    }

    /// Every fault found, one a line.
    const std::vector<std::string>& Faults() {
        for (const Box& overlay : overlays_)
            for (const Box& image : images_)
                if (!Related(*overlay.object, *image.object) && Overlap(overlay.rect, image.rect))
                    Fault(overlay.what + " covers " + image.what + " " + Describe(image.rect));
        CheckOverlaps(buttons_, "buttons");
        CheckOverlaps(texts_, "texts");
        for (const Box& text : texts_)
            for (const Box& button : buttons_)
                if (!Related(*text.object, *button.object) && Overlap(text.rect, button.rect))
                    Fault(text.what + " lies on " + button.what);
        for (const std::vector<Box>* boxes : {&buttons_, &texts_})
            for (const Box& box : *boxes)
                if (box.rect.xMin() < -1 || box.rect.yMin() < -1 ||
                    box.rect.xMax() > kCanvasWidth + 1 || box.rect.yMax() > kCanvasHeight + 1)
                    Fault(box.what + " leaves the screen " + Describe(box.rect));
        return faults_;
    }

    const Box* Find(const std::string& name) const {
        for (const std::vector<const std::vector<Box>*>& lists :
             {std::vector<const std::vector<Box>*>{&buttons_, &texts_}})
            for (const std::vector<Box>* boxes : lists)
                for (const Box& box : *boxes)
                    if (box.what.find(name) != std::string::npos)
                        return &box;
        return nullptr;
    }

  private:
    void Fault(const std::string& text) { faults_.push_back(screen_ + ": " + text); }

    /// The objects in drawing order (an object, then its children in order): pictures become
    /// backgrounds of the texts drawn after them.
    void Walk(const engine::GameObject& object) {
        if (!object.activeInHierarchy())
            return;
        if (const auto* image = object.GetComponent<engine::Image>(); image && Visible(*image)) {
            const engine::Rect rect = engine::RectTransform::CanvasRectOf(object);
            if (rect.width < kSmallImageSide && rect.height < kSmallImageSide)
                images_.push_back({"image " + object.name(), rect, &object});
            backgrounds_.push_back({rect, BackgroundLuminance(*image)});
        }
        if (const auto* text = object.GetComponent<engine::TextBase>();
            text && Visible(*text) && !text->text().empty())
            AddText(*text);
        for (engine::Transform* child : object.transform().children()) Walk(child->gameObject());
    }

    /// How light a picture looks: its tint over the sprite's own lightness; a translucent one
    /// lets a middling world through.
    static float BackgroundLuminance(const engine::Image& image) {
        const engine::Color tint = image.color();
        const float sprite =
            image.sprite() == SpriteIds::kUiPanel || image.sprite() == SpriteIds::kUiButton
                ? kLightSpriteLuminance
                : 1.0f;
        const float own = RelativeLuminance(tint) * sprite;
        const float alpha = tint.a * image.inheritedAlpha();
        return alpha * own + (1.0f - alpha) * kWorldLuminance;
    }

    void CheckContrast(const engine::TextBase& text, const engine::Rect& ink,
                       const std::string& what) {
        if (text.GetComponent<engine::TextShading>())
            return;  // outlined: it reads on anything
        const engine::Vector2 centre = ink.center();
        for (auto it = backgrounds_.rbegin(); it != backgrounds_.rend(); ++it) {
            if (!it->rect.Contains(centre))
                continue;
            const float fore = RelativeLuminance(text.color());
            const float ratio =
                (std::max(fore, it->luminance) + 0.05f) / (std::min(fore, it->luminance) + 0.05f);
            if (ratio < kMinContrast)
                Fault(what + " hardly shows on its background (contrast " + std::to_string(ratio) +
                      ")");
            return;
        }
    }

    static float RelativeLuminance(engine::Color color) {
        auto linear = [](float c) {
            return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    }

    void AddButton(UIButton& button) {
        if (!button.gameObject().activeInHierarchy())
            return;
        const engine::Rect rect = engine::RectTransform::CanvasRectOf(button.gameObject());
        const std::string what = "button " + button.Tag();
        if (rect.width < kMinButtonSide || rect.height < kMinButtonSide)
            Fault(what + " is too small to hit " + Describe(rect));
        buttons_.push_back({what, rect, &button.gameObject()});
    }

    void AddText(const engine::TextBase& text) {
        const engine::GameObject& object = text.gameObject();
        const engine::Rect area = engine::RectTransform::CanvasRectOf(object);
        const std::string what = "text \"" + text.text() + "\"";
        TTF_Font* font = fonts_.Get(
            text.font(),
            static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * kWindowScale)));
        ASSERT_NE(font, nullptr) << "font " << text.font();
        const float limit = std::floor(area.width * kWindowScale);
        const std::vector<std::string> lines = Wrap(font, text.text(), limit);
        float widest = 0.0f;
        for (const std::string& line : lines) widest = std::max(widest, Width(font, line));
        const float height = static_cast<float>(TTF_FontLineSkip(font) * lines.size());
        const bool caption = object.transform().parent() &&
                             object.transform().parent()->gameObject().GetComponent<UIButton>();
        if (caption && lines.size() > 1)
            Fault(what + " breaks over " + std::to_string(lines.size()) + " lines in its button");
        if (widest > limit)
            Fault(what + " is wider than its box (" + std::to_string(widest) + " > " +
                  std::to_string(limit) + " px)");
        if (height > area.height * kWindowScale + 2.0f)
            Fault(what + " is taller than its box (" + std::to_string(lines.size()) + " lines)");
        CheckContrast(text, Ink(text, area, widest / kWindowScale, height / kWindowScale), what);
        texts_.push_back(
            {what, Ink(text, area, widest / kWindowScale, height / kWindowScale), &object});
    }

    /// Where the text's pixels are: its measured size placed in its box by its alignment.
    static engine::Rect Ink(const engine::TextBase& text, const engine::Rect& area, float width,
                            float height) {
        const int anchor = static_cast<int>(text.alignment());
        const float column = static_cast<float>(anchor % 3) * 0.5f;
        const float row = static_cast<float>(anchor / 3) * 0.5f;
        width = std::min(width, area.width);
        height = std::min(height, area.height);
        return {area.xMin() + (area.width - width) * column,
                area.yMax() - height - (area.height - height) * row, width, height};
    }

    void CheckOverlaps(const std::vector<Box>& boxes, const char* kind) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (!Related(*boxes[i].object, *boxes[j].object) &&
                    Overlap(boxes[i].rect, boxes[j].rect))
                    Fault(std::string(kind) + " overlap: " + boxes[i].what + " " +
                          Describe(boxes[i].rect) + " and " + boxes[j].what + " " +
                          Describe(boxes[j].rect));
    }

    std::string screen_;
    Fonts& fonts_;
    std::vector<Box> buttons_;
    std::vector<Box> texts_;
    /// Pictures smaller than a panel: badges, stars, icons, lives.
    std::vector<Box> images_;
    std::vector<Box> overlays_;
    struct Background {
        engine::Rect rect;
        float luminance;
    };
    /// The pictures drawn so far, in drawing order.
    std::vector<Background> backgrounds_;
    std::vector<std::string> faults_;
};

/// The screens of a player two levels into world 1, with stars on and rewarded videos.
class ScreenLayoutTest : public LocalizedScreensTest,
                         public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        LocalizationHelper::Instance().SetCurrentLanguage(GetParam());
        UseFlight({{"LevelStars", true}});
        PlayerWith({{101, 9}, {102, 3}});
        ads = std::make_shared<FakeAdsManager>();
        AdsSystem::SetManager(ads);
        UIManager::LoadCoinsUI();
        WaitShown(SceneNames::UI_COINS);
        Level& level = LevelStateController::CurrentLevel();
        level.Init(103, 3, 10, false);
        level.UpdateLifeData(3, 3);
        level.UpdateLevelColor({0.45f, 0.75f, 0.3f, 1});
        level.StarCount = 2;
    }

    /// The faults of the screen of `state` after `seconds` (its entrance animations done).
    std::vector<std::string> FaultsOf(UIState state, float seconds, const std::string& name,
                                      const std::function<void()>& prepare = {}) {
        Show(state);
        if (state == UIState::Game)
            LevelStateController::LevelLoaded().Emit(LevelStateController::CurrentLevel(), false);
        StepSeconds(seconds);
        if (prepare)
            prepare();
        ScreenLayout layout(name + " (" + GetParam() + ")", fonts);
        const UIScene* scene = System().FindLoadedUi(UIManager::StateUnit(state));
        EXPECT_TRUE(scene && scene->Controller) << name;
        if (scene && scene->Controller)
            layout.Add(scene->Controller->gameObject());
        layout.AddOverlay(UserCoinLabelDisplay::Controller()->gameObject());
        std::vector<std::string> faults = layout.Faults();
        for (const char* main : {"BUTTON_TAP_TO_START", "BUTTON_NEXT_LEVEL", "BUTTON_REVIVE",
                                 "BUTTON_NO", "BUTTON_LEFT", "BUTTON_RIGHT"}) {
            const Box* box = layout.Find(std::string("button ") + main);
            if (box && box->rect.height < kMinMainActionHeight)
                faults.push_back(name + ": main action " + box->what + " is only " +
                                 std::to_string(box->rect.height) + " units tall");
        }
        return faults;
    }

    Fonts fonts;
    std::shared_ptr<FakeAdsManager> ads;
};

TEST_P(ScreenLayoutTest, EveryScreenOfTheFlowFitsAndNothingOverlaps) {
    struct Row {
        UIState state;
        float seconds;
        const char* name;
    };
    const Row rows[] = {
        {UIState::Main, 0.5f, "main screen"},
        {UIState::Settings, 0.5f, "settings"},
        {UIState::About, 0.5f, "about"},
        {UIState::LevelSelect, 0.5f, "level select"},
        {UIState::Game, 0.5f, "game screen"},
        {UIState::QuitLevel, 0.5f, "quit level"},
        {UIState::GameOver, 1.0f, "game over, revive offered"},
        {UIState::GameOver, 7.0f, "game over, countdown run out"},
        {UIState::Win, 3.0f, "level complete"},
    };
    for (const Row& row : rows) {
        for (const std::string& fault : FaultsOf(row.state, row.seconds, row.name))
            ADD_FAILURE() << fault;
        UIManager::UnloadState(row.state);
        Step();
    }
}

TEST_P(ScreenLayoutTest, WithoutVideosTheOutcomeScreensStillFit) {
    ads->available = false;
    for (const auto& [state, name] :
         {std::pair{UIState::GameOver, "game over"}, std::pair{UIState::Win, "level complete"}}) {
        for (const std::string& fault : FaultsOf(state, 3.0f, name)) ADD_FAILURE() << fault;
        UIManager::UnloadState(state);
        Step();
    }
}

TEST_P(ScreenLayoutTest, TheLanguagePopupOverTheSettingsFits) {
    Show(UIState::Settings);
    UIPopupController* shown = nullptr;
    Singleton::GetInstance<UIPopupManager>()->ShowPopup(
        LanguagePopupController::POPUP_NAME, [&shown](UIPopupController* popup) { shown = popup; });
    StepUntil([&shown] { return shown != nullptr; });
    StepSeconds(0.5f);
    ScreenLayout layout(std::string("language popup (") + GetParam() + ")", fonts);
    layout.Add(shown->gameObject());
    for (const std::string& fault : layout.Faults()) ADD_FAILURE() << fault;
}

TEST_P(ScreenLayoutTest, TheMainScreenOfAPlayerWithEveryLevelDoneFits) {
    // The longest texts the main screen shows, as it shows them with every level complete.
    auto everyLevelDone = [] {
        const UIScene* scene = UIManager::UISystem()->FindLoadedUi(SceneNames::UI_MAIN);
        auto* main = dynamic_cast<MainScreenUIController*>(scene->Controller.Get());
        main->UnsolveLevelLabel_->SetText(
            ScreenText::Localize(MainScreenUIController::TERM_NEW_LEVELS_COMING_SOON, {31}));
        main->TapToStartButton_->SetLabelText(
            ScreenText::Localize(MainScreenUIController::TERM_TAP_TO_LEVEL_SELECT));
    };
    for (const std::string& fault :
         FaultsOf(UIState::Main, 0.5f, "main screen, every level done", everyLevelDone))
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayoutTest, ::testing::Values("English", "Finnish"));

}  // namespace
}  // namespace tovrin::test
