#include "ui/screens/LifeIndicatorUIController.h"

#include <algorithm>

namespace tovrin {
namespace {

void SetShown(const engine::Ref<UIImage>& image, bool shown) {
    if (UIImage* i = image.Get())
        i->gameObject().SetActive(shown);
}

}  // namespace

void LifeItem::ShowDisplay() {
    if (engine::GameObject* display = Display_.Get())
        display->SetActive(true);
}

void LifeItem::HideDisplay() {
    if (engine::GameObject* display = Display_.Get())
        display->SetActive(false);
}

void LifeItem::DisplayWaiting() {
    SetShown(IconImage_, true);
    if (UIImage* icon = IconImage_.Get())
        icon->SetMaterial(LockedStateMaterial_);
    SetShown(TombImage_, false);
}

void LifeItem::DisplayActive() {
    SetShown(IconImage_, true);
    if (UIImage* icon = IconImage_.Get())
        icon->SetMaterial({});
    SetShown(TombImage_, false);
}

void LifeItem::DisplayDead() {
    SetShown(TombImage_, true);
    SetShown(IconImage_, false);
}

void LifeItem::SetIcon(const std::string& iconSprite) {
    UIImage* icon = IconImage_.Get();
    if (!icon)
        return;
    icon->SetSprite(iconSprite);
    icon->SetPivotFromSprite();
    if (engine::Image* image = icon->Image())
        image->SetEnabled(!iconSprite.empty());
}

void LifeIndicatorUIController::ShowLifeItems(std::int32_t maxLife, std::int32_t currentLife) {
    for (std::size_t index = 0; index < Items_.size(); ++index) {
        LifeItem* item = Items_[index].Get();
        if (!item)
            continue;
        const auto i = static_cast<std::int32_t>(index);
        if (i >= maxLife) {
            item->HideDisplay();
            continue;
        }
        item->ShowDisplay();
        if (i < currentLife - 1)
            item->DisplayWaiting();
        else if (i == currentLife - 1)
            item->DisplayActive();
        else
            item->HideDisplay();
    }
}

void LifeIndicatorUIController::SetLifeIcons(const std::vector<std::string>& sprites) {
    const std::size_t count = std::min(Items_.size(), sprites.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (LifeItem* item = Items_[i].Get())
            item->SetIcon(sprites[i]);
    }
}

void LifeIndicatorUIController::HideIcons() {
    for (const engine::Ref<LifeItem>& item : Items_) {
        if (LifeItem* i = item.Get())
            i->SetIcon({});
    }
}

}  // namespace tovrin
