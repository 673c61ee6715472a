#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"

namespace engine {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// The length in bytes of the first `limit` code points of `text`.
std::size_t PrefixOfCodePoints(std::string_view text, int limit) {
    int points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i]))
            continue;
        if (points == limit)
            return i;
        ++points;
    }
    return text.size();
}

}  // namespace

void InputField::Set(std::string_view text, bool notify) {
    if (characterLimit_ > 0)
        text = text.substr(0, PrefixOfCodePoints(text, characterLimit_));
    if (text == text_)
        return;
    text_ = std::string(text);
    Refresh();
    if (notify)
        onValueChanged.Emit(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void InputField::SetTextComponent(TextBase* text) {
    textComponent_ = text;
    Refresh();
}

void InputField::SetPlaceholder(TextBase* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

void InputField::Refresh() {
    if (TextBase* shown = textComponent_.Get())
        shown->SetText(text_);
    if (TextBase* hint = placeholder_.Get())
        hint->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    focused_ = true;
    if (!isSelected())
        Select();
}

void InputField::DeactivateInputField() {
    if (!focused_)
        return;
    focused_ = false;
    onEndEdit.Emit(text_);
}

void InputField::AppendText(std::string_view typed) {
    if (!focused_ || readOnly_ || typed.empty())
        return;
    SetText(text_ + std::string(typed));
}

void InputField::Backspace() {
    if (!focused_ || readOnly_ || text_.empty())
        return;
    std::size_t end = text_.size() - 1;
    while (end > 0 && IsContinuationByte(text_[end])) --end;
    SetText(std::string_view(text_).substr(0, end));
}

void InputField::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
