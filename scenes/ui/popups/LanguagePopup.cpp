// The language popup: a canvas of its own over the screens, a title, a close button and one
// button per language of the localization table, labelled with the language's own name.
//
// Tags: LABEL_POPUP_TITLE, BUTTON_POPUP_CLOSE, BUTTON_LANGUAGE_<language>.

#include <string>

#include "art/SpriteIds.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "scenes/ui/PanelBuild.h"
#include "scenes/ui/UIBuild.h"
#include "scenes/ui/popups/PopupSystems.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationSystem.h"
#include "ui/settings/LanguagePopupController.h"

namespace tovrin {
namespace {

using engine::RectTransformDef;

/// Over every screen, under the touch blocker.
constexpr int kPopupSortingOrder = 500;

std::string OwnName(const std::string& language) {
    std::string name =
        LocalizationHelper::GetText(LanguagePopupController::KEY_LANGUAGE_NAME, language);
    return name.empty() ? language : name;
}

engine::GameObject& BuildLanguagePopup(const engine::TemplateContext& at) {
    engine::GameObject& root = at.CreateRoot("LanguagePopup");
    root.AddComponent<engine::RectTransform>(RectTransformDef::Stretch());
    auto& canvas =
        root.AddComponent<engine::Canvas>(engine::CanvasDef{.sortingOrder = kPopupSortingOrder});
    root.AddComponent<engine::GraphicRaycaster>();
    auto& popup = root.AddComponent<LanguagePopupController>();
    popup.TargetCanvas_ = UICanvasTarget::Self;
    popup.PopupName_ = LanguagePopupController::POPUP_NAME;
    popup.MainCanvas_ = &canvas;

    const std::vector<std::string>& languages = LocalizationHelper::Instance().AvailableLanguages();
    const float height = 340.0f + 150.0f * static_cast<float>(languages.size());
    engine::GameObject& panel = uibuild::DialogPanel(root.transform(), {860, height});
    popup.TitleText_ = &uibuild::OnPanel(uibuild::Label(
        "Title", panel.transform(), RectTransformDef::Point({0.45f, 1}, {600, 120}, {0, -110}),
        "LABEL_POPUP_TITLE", LocalizationSystem::Localize(LanguagePopupController::TERM_TITLE),
        52));
    popup.CloseButton_ = &uibuild::PanelCloseButton(panel.transform(), "BUTTON_POPUP_CLOSE");
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const float y = -260.0f - 150.0f * static_cast<float>(i);
        UIButton& button = uibuild::PlainButton(
            "Language", panel.transform(), RectTransformDef::Point({0.5f, 1}, {600, 120}, {0, y}),
            "BUTTON_LANGUAGE_" + languages[i], std::string(SpriteIds::kUiButton),
            OwnName(languages[i]));
        popup.Choices_.push_back({languages[i], &button});
    }
    popup.CollectElements();
    return root;
}

}  // namespace

engine::Template LanguagePopupTemplate() {
    return engine::Template("LanguagePopup", &BuildLanguagePopup);
}

}  // namespace tovrin
