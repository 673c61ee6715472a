#pragma once
// UILabel: a text element over the plain text renderer (Default) or the signed-distance-field
// renderer (MeshText). It works through a small wrapper made on first use for its label type
// and bound to the text component of that type on the same object; a label type other than
// the two known ones has no wrapper and ignores the calls.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/core/UIElementBase.h"

namespace tovrin {

enum class UILabelType { Default = 0, MeshText = 1 };

enum class UILabelAlignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// What a label asks of its text component.
class ILabelInternal {
  public:
    virtual ~ILabelInternal() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetColor(engine::Color color) = 0;
    /// Whether the text receives touches.
    virtual void SetInteractable(bool isInteractable) = 0;
    virtual void SetAlignment(UILabelAlignment alignment) = 0;
    /// The text shown (empty without a text component).
    virtual std::string Text() const = 0;
};

/// The wrapper over one text component type.
template <class TText>
class UILabelInternal : public ILabelInternal {
  public:
    explicit UILabelInternal(TText* text) : text_(text) {}
    void Enable() override {
        if (TText* t = text_.Get())
            t->SetEnabled(true);
    }
    void Disable() override {
        if (TText* t = text_.Get())
            t->SetEnabled(false);
    }
    void SetText(const std::string& text) override {
        if (TText* t = text_.Get())
            t->SetText(text);
    }
    void SetColor(engine::Color color) override {
        if (TText* t = text_.Get())
            t->SetColor(color);
    }
    void SetInteractable(bool isInteractable) override {
        if (TText* t = text_.Get())
            t->SetRaycastTarget(isInteractable);
    }
    /// The renderers use the alignment of the same name.
    void SetAlignment(UILabelAlignment alignment) override {
        if (TText* t = text_.Get())
            t->SetAlignment(static_cast<engine::TextAnchor>(alignment));
    }
    std::string Text() const override {
        const TText* t = text_.Get();
        return t ? t->text() : std::string();
    }

  private:
    engine::Ref<TText> text_;
};

using UILabelDefaultInternal = UILabelInternal<engine::Text>;
using UILabelMeshInternal = UILabelInternal<engine::MeshText>;

class UILabel : public UIElementBase {
  public:
    void SetText(const std::string& text);
    void SetColor(engine::Color color);
    void SetAlignment(UILabelAlignment alignment);
    /// The text shown now.
    std::string Text();

    void OnEnable() override;
    void OnDisable() override;

    UILabelType LabelType_ = UILabelType::Default;

  protected:
    void SetInteractableImpl(bool isInteractable) override;

  private:
    /// The wrapper for LabelType_, made on first use (and again when the type changed);
    /// nullptr for an unknown type.
    ILabelInternal* Internal();

    std::unique_ptr<ILabelInternal> LabelInternal_;
    UILabelType internalType_ = UILabelType::Default;
};

}  // namespace tovrin
