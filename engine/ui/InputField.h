#pragma once
// InputField: a line of text the player edits. A press on the field selects and focuses it;
// while focused, typed text (EventSystem::FeedText), the backspace key and the enter key edit
// it. Editing ends with the enter key, with a press elsewhere (the field loses the
// selection), or with DeactivateInputField; onEndEdit then runs with the text. onValueChanged
// runs whenever the text changes. The text component shows the text and the placeholder shows
// while the text is empty.

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class TextBase;

class InputField : public Selectable {
  public:
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Replaces the text (cut to the character limit) and notifies when it changed.
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    /// Characters (UTF-8 code points) allowed; 0 = no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    TextBase* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(TextBase* text);
    TextBase* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(TextBase* placeholder);

    bool isFocused() const { return focused_; }
    /// Focuses the field (and selects it) when it is active and interactable.
    void ActivateInputField();
    /// Ends editing: onEndEdit runs with the text if the field was focused.
    void DeactivateInputField();

    /// Typed text, while focused and not read-only (cut to the character limit).
    void AppendText(std::string_view typed);
    /// Removes the last character, while focused and not read-only.
    void Backspace();

    void OnPointerDown(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;

  private:
    void Set(std::string_view text, bool notify);
    void Refresh();

    std::string text_;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    bool focused_ = false;
    Ref<TextBase> textComponent_;
    Ref<TextBase> placeholder_;
};

}  // namespace engine
