#pragma once
// The popup manager with the game's popups, and the back key, as the UI root builds them.

#include <memory>

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "frame/AssetDatabase.h"

namespace tovrin {

/// The popups of the popup manager ("LanguagePopup").
std::shared_ptr<AssetDatabase> PopupDatabase();
/// The language popup: a title, a close button and one button per language.
engine::Template LanguagePopupTemplate();

/// Under `parent`: the popup manager over PopupDatabase(), registered in the singleton map.
void BuildPopupManager(engine::Transform& parent);
/// Under `parent`: the back-button service (registered in the singleton map) with the back
/// navigator and the screens the back key closes.
void BuildBackButton(engine::Transform& parent);

}  // namespace tovrin
