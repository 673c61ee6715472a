#include "ui/core/UIView.h"

#include "engine/core/GameObject.h"

namespace tovrin {

void UIView::Show() {
    gameObject().SetActive(true);
}

void UIView::Dismiss() {
    gameObject().SetActive(false);
}

bool UIView::IsShown() const {
    return gameObject().activeInHierarchy();
}

}  // namespace tovrin
