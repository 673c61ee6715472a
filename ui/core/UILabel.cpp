/*
 * Routes each label call to a wrapper around the text component that matches LabelType_.
 * Internal() supplies the wrapper, and every other method asks it again, so none keeps a pointer
 * that a type change could invalidate.
 */
#include "ui/core/UILabel.h"

#include "engine/core/GameObject.h"

namespace tovrin {

ILabelInternal* UILabel::Internal() {
    // Dropping the old wrapper makes the block below look up the component of the new type.
    if (LabelInternal_ && internalType_ != LabelType_)
        LabelInternal_.reset();
    if (!LabelInternal_) {
        // Recorded even for an unknown type; LabelInternal_ then stays null and the switch is
        // tried again next time.
        internalType_ = LabelType_;
        switch (LabelType_) {
            case UILabelType::Default:
                LabelInternal_ =
                    std::make_unique<UILabelDefaultInternal>(GetComponent<engine::Text>());
                break;
            case UILabelType::MeshText:
                LabelInternal_ =
                    std::make_unique<UILabelMeshInternal>(GetComponent<engine::MeshText>());
                break;
        }
    }
    return LabelInternal_.get();
}

void UILabel::SetText(const std::string& text) {
    if (ILabelInternal* internal = Internal())
        internal->SetText(text);
}

void UILabel::SetColor(engine::Color color) {
    if (ILabelInternal* internal = Internal())
        internal->SetColor(color);
}

void UILabel::SetAlignment(UILabelAlignment alignment) {
    if (ILabelInternal* internal = Internal())
        internal->SetAlignment(alignment);
}

std::string UILabel::Text() {
    ILabelInternal* internal = Internal();
    return internal ? internal->Text() : std::string();
}

void UILabel::OnEnable() {
    // Only the text component is switched, not the object.
    if (ILabelInternal* internal = Internal())
        internal->Enable();
}

void UILabel::OnDisable() {
    if (ILabelInternal* internal = Internal())
        internal->Disable();
}

void UILabel::SetInteractableImpl(bool isInteractable) {
    if (ILabelInternal* internal = Internal())
        internal->SetInteractable(isInteractable);
}

}  // namespace tovrin
