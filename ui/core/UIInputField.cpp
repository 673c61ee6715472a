/*
 * Connects the element to the engine field in two ways. Calls go through a wrapper that Internal()
 * makes for the current LabelType_, while Awake subscribes to the field's events and passes them
 * on to the element's own listeners. OnDestroy ends those subscriptions.
 */
#include "ui/core/UIInputField.h"

#include "engine/core/GameObject.h"

namespace tovrin {

IInputFieldInternal* UIInputField::Internal() {
    // LabelType_ is public and can change at any time; a wrapper made for the old type would look
    // for the wrong kind of placeholder text.
    if (Internal_ && internalType_ != LabelType_)
        Internal_.reset();
    if (!Internal_) {
        internalType_ = LabelType_;
        auto* field = GetComponent<engine::InputField>();
        // A value outside both cases leaves Internal_ null, which the callers test for.
        switch (LabelType_) {
            case UILabelType::Default:
                Internal_ = std::make_unique<UIInputFieldDefaultInternal>(field);
                break;
            case UILabelType::MeshText:
                Internal_ = std::make_unique<UIInputFieldMeshInternal>(field);
                break;
        }
    }
    return Internal_.get();
}

std::string UIInputField::Text() {
    IInputFieldInternal* internal = Internal();
    return internal ? internal->Text() : std::string();
}

void UIInputField::SetText(const std::string& text) {
    if (IInputFieldInternal* internal = Internal())
        internal->SetText(text);
}

void UIInputField::SetPlaceholderText(const std::string& text) {
    if (IInputFieldInternal* internal = Internal())
        internal->SetPlaceholderText(text);
}

void UIInputField::SetPlaceholderEnabled(bool enabled) {
    if (IInputFieldInternal* internal = Internal())
        internal->SetPlaceholderEnabled(enabled);
}

void UIInputField::Activate() {
    if (IInputFieldInternal* internal = Internal())
        internal->Activate();
}

void UIInputField::SetInteractableImpl(bool isInteractable) {
    if (IInputFieldInternal* internal = Internal())
        internal->SetInteractable(isInteractable);
}

void UIInputField::Awake() {
    field_ = GetComponent<engine::InputField>();
    engine::InputField* field = field_.Get();
    if (!field)
        return;
    valueChanged_ = field->onValueChanged.Connect([this](const std::string& text) {
        // Invokes a copy, so a listener may add or remove listeners during the call without
        // changing the list being walked.
        const auto listeners = ValueChanged_;
        listeners.Invoke(*this, text);
    });
    editEnded_ = field->onEndEdit.Connect([this](const std::string& text) {
        const auto listeners = EditEnded_;
        listeners.Invoke(*this, text);
    });
}

void UIInputField::OnDestroy() {
    // The connected lambdas capture this, so they must not outlive the element.
    valueChanged_.Reset();
    editEnded_.Reset();
}

}  // namespace tovrin
