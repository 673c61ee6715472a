#pragma once
// Building blocks of the panel screens (settings, about, level select, the language popup and
// the main screen's feature buttons) beyond the shared ones of UIBuild.h: light panels, a text
// field, and labels and buttons whose texts are localization terms (kept in the screen's
// LocalizationController so they follow a language change). Every button plays the click
// sound.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIInputField.h"
#include "ui/core/UILabel.h"
#include "ui/localization/LocalizationController.h"

namespace tovrin::uibuild {

/// Text on the light panels and buttons.
inline constexpr engine::Color kPanelText{0.32f, 0.2f, 0.1f, 1.0f};

/// Gives a label the panel text colour.
UILabel& OnPanel(UILabel& label);

/// A label showing `term` in the current language, listed in `texts`.
UILabel& TermLabel(LocalizationController& texts, const char* name, engine::Transform& parent,
                   const engine::RectTransformDef& def, const std::string& tag,
                   const std::string& term, int fontSize = 48);
/// A button labelled with `term` (listed in `texts`) that clicks audibly.
UIButton& TermButton(LocalizationController& texts, const char* name, engine::Transform& parent,
                     const engine::RectTransformDef& def, const std::string& tag,
                     const std::string& term);
/// A button with a fixed text (or none) that clicks audibly.
UIButton& PlainButton(const char* name, engine::Transform& parent,
                      const engine::RectTransformDef& def, const std::string& tag,
                      const std::string& sprite, const std::string& text);
/// The close button in the upper right corner of a panel.
UIButton& PanelCloseButton(engine::Transform& panel, const std::string& tag);
/// A one-line text field with a placeholder showing `placeholderTerm`.
UIInputField& TextField(const char* name, engine::Transform& parent,
                        const engine::RectTransformDef& def, const std::string& tag,
                        const std::string& placeholderTerm, int characterLimit);
/// A light panel image (nine-sliced, so its rounded border keeps its shape) on `object`.
void PanelImage(engine::GameObject& object);
/// A dark veil over the whole screen and a centred panel of `size`; returns the panel.
engine::GameObject& DialogPanel(engine::Transform& root, engine::Vector2 size);

}  // namespace tovrin::uibuild
