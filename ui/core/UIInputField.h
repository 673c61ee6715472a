/*
 * Declares the input field element and the wrapper layer it talks through. UIInputField holds one
 * IInputFieldInternal, and the template behind it differs between text types only in the
 * placeholder cast. Field events take a separate path: subscriptions held by the element feed its
 * two listener lists, which other code changes through the Add and Remove methods.
 */
#pragma once
// UIInputField: an element over an engine InputField on the same object, for either label
// type (its placeholder is a text of that type). ValueChanged reports each change of the text,
// EditEnded the end of an edit, both with the element and the text.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/SubscriberList.h"
#include "ui/core/UIElementBase.h"
#include "ui/core/UILabel.h"

namespace tovrin {

/// What the element asks of its engine input field.
class IInputFieldInternal {
  public:
    // Virtual because UIInputField deletes its wrapper through a pointer to this interface.
    virtual ~IInputFieldInternal() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetPlaceholderText(const std::string& text) = 0;
    virtual void SetPlaceholderEnabled(bool enabled) = 0;
    virtual void SetInteractable(bool isInteractable) = 0;
    virtual void Activate() = 0;
};

/// The wrapper for one text type (the placeholder's).
template <class TText>
class UIInputFieldInternal : public IInputFieldInternal {
  public:
    // A null field is accepted; the calls below then do nothing and Text returns an empty string.
    explicit UIInputFieldInternal(engine::InputField* field) : field_(field) {}
    std::string Text() const override { return field_ ? field_->text() : std::string(); }
    void SetText(const std::string& text) override {
        if (engine::InputField* f = field_.Get())
            f->SetText(text);
    }
    void SetPlaceholderText(const std::string& text) override {
        if (TText* hint = Placeholder())
            hint->SetText(text);
    }
    void SetPlaceholderEnabled(bool enabled) override {
        if (TText* hint = Placeholder())
            hint->SetEnabled(enabled);
    }
    void SetInteractable(bool isInteractable) override {
        if (engine::InputField* f = field_.Get())
            f->SetInteractable(isInteractable);
    }
    void Activate() override {
        if (engine::InputField* f = field_.Get())
            f->ActivateInputField();
    }

  private:
    // Looked up on each call rather than stored, so a placeholder replaced on the field is picked
    // up. The cast gives null when there is no placeholder or it is of the other text type, and
    // the placeholder calls are then ignored.
    TText* Placeholder() const {
        engine::InputField* f = field_.Get();
        return f ? dynamic_cast<TText*>(f->placeholder()) : nullptr;
    }
    engine::Ref<engine::InputField> field_;
};

using UIInputFieldDefaultInternal = UIInputFieldInternal<engine::Text>;
using UIInputFieldMeshInternal = UIInputFieldInternal<engine::MeshText>;

class UIInputField : public UIElementBase {
  public:
    using TextCallback = Callback<UIInputField&, const std::string&>;

    const SubscriberList<UIInputField&, const std::string&>& ValueChanged() const {
        return ValueChanged_;
    }
    const SubscriberList<UIInputField&, const std::string&>& EditEnded() const {
        return EditEnded_;
    }
    // The lists are replaced, not edited: Added and WithoutLast return a new list that is stored
    // back.
    void AddValueChanged(const TextCallback& c) { ValueChanged_ = ValueChanged_.Added(c); }
    void RemoveValueChanged(const TextCallback& c) { ValueChanged_ = ValueChanged_.WithoutLast(c); }
    void AddEditEnded(const TextCallback& c) { EditEnded_ = EditEnded_.Added(c); }
    void RemoveEditEnded(const TextCallback& c) { EditEnded_ = EditEnded_.WithoutLast(c); }

    std::string Text();
    void SetText(const std::string& text);
    void SetPlaceholderText(const std::string& text);
    void SetPlaceholderEnabled(bool enabled);
    /// Focuses the field for typing.
    void Activate() override;

    void Awake() override;
    void OnDestroy() override;

    // Must match the type of the field's placeholder text, or the placeholder calls have no
    // effect. A change takes effect at the next call.
    UILabelType LabelType_ = UILabelType::Default;

  protected:
    void SetInteractableImpl(bool isInteractable) override;

  private:
    IInputFieldInternal* Internal();

    std::unique_ptr<IInputFieldInternal> Internal_;
    // The type Internal_ was made for; Internal() compares it with LabelType_ to notice a change.
    UILabelType internalType_ = UILabelType::Default;
    SubscriberList<UIInputField&, const std::string&> ValueChanged_;
    SubscriberList<UIInputField&, const std::string&> EditEnded_;
    engine::Ref<engine::InputField> field_;
    // Keep the handlers connected in Awake; both stay empty when the object has no engine field.
    engine::Subscription valueChanged_;
    engine::Subscription editEnded_;
};

}  // namespace tovrin
