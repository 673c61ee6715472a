/*
 * Shows one world's panel, either locked or filled with its name and levels. UpdateUI picks the
 * state first, then sets the name and hands each level's data to the button at the same index.
 * Both states go through ShowParts, which keeps the locked panel opposite to the name and the
 * levels.
 */
#include "ui/levelselect/WorldUI.h"

#include "ui/localization/LocalizationSystem.h"

namespace tovrin {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get())
        o->SetActive(active);
}

}  // namespace

void WorldUI::UpdateUI(const std::optional<WorldUIData>& data) {
    if (!data || data->WorldID != WorldID_) {
        LockWorld();
        return;
    }
    UnlockWorld();
    LocalizationExtension::SetLocalizedText(WorldName_.Get(), data->WorldName);
    // Buttons without a level of this world are hidden rather than left showing old data.
    for (std::size_t i = 0; i < LevelUIs_.size(); ++i) {
        LevelUI* level = LevelUIs_[i].Get();
        if (!level)
            continue;
        // With ten buttons and seven levels, indexes 7 to 9 are hidden; levels past the last
        // button are not shown.
        const bool hasLevel = i < data->LevelUIDatas.size();
        level->gameObject().SetActive(hasLevel);
        if (hasLevel)
            level->UpdateUI(data->LevelUIDatas[i]);
    }
}

void WorldUI::LockWorld() {
    ShowParts(false);
}

void WorldUI::UnlockWorld() {
    ShowParts(true);
}

void WorldUI::ShowParts(bool unlocked) {
    SetActive(WorldNameObject_, unlocked);
    SetActive(LevelsPanel_, unlocked);
    SetActive(LockedPanel_, !unlocked);
}

}  // namespace tovrin
