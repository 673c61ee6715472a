#pragma once
// UIController: the base of every screen and popup controller. At creation it places itself on
// its canvas (the master canvas, a canvas by name, or none); the UI system shows and dismisses
// it and tells it when it is activated and deactivated. Controllers find their elements by tag.
//
// Subclasses extend Awake (call this base first), OnActivated and OnDeactivated (call the base:
// it raises the static Activated / Deactivated events).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "frame/BehaviorBase.h"
#include "frame/SubscriberList.h"
#include "ui/core/UICanvas.h"
#include "ui/core/UIElementBase.h"

namespace tovrin {

class UIController : public BehaviorBase {
  public:
    using ControllerCallback = Callback<UIController&>;

    /// Raised by every controller's OnActivated / OnDeactivated; the listeners belong to the
    /// live Engine (removing one without it does nothing).
    static void AddActivated(const ControllerCallback& callback);
    static void RemoveActivated(const ControllerCallback& callback);
    static void AddDeactivated(const ControllerCallback& callback);
    static void RemoveDeactivated(const ControllerCallback& callback);

    /// The unit name it was loaded under (empty until loaded).
    const std::string& ControllerName() const { return ControllerName_; }
    void SetControllerName(const std::string& name) { ControllerName_ = name; }
    bool IsCached() const { return IsCached_; }

    /// Activates / deactivates its scene object.
    void Show();
    void Dismiss();
    virtual void OnActivated();
    virtual void OnDeactivated();

    /// The first element of Elements_ whose tag is `tag`, if it is a T; else nullptr.
    template <class T>
    T* GetElement(std::string_view tag) const {
        for (const engine::Ref<UIElementBase>& element : Elements_) {
            UIElementBase* e = element.Get();
            if (e && e->Tag() == tag)
                return dynamic_cast<T*>(e);
        }
        return nullptr;
    }
    const std::vector<engine::Ref<UIElementBase>>& Elements() const { return Elements_; }
    /// Replaces Elements_ with every element below this controller (inactive ones too), in
    /// hierarchy order. For scene builders.
    void CollectElements();

    /// Whether it was created as a root object of `scene` (before moving onto its canvas).
    bool CreatedAsRootOf(const engine::Scene& scene) const;

    /// Canvas placement.
    void Awake() override;

    UICanvasTarget TargetCanvas_ = UICanvasTarget::Master;
    std::string TargetCanvasName_;
    bool IsCached_ = true;
    std::vector<engine::Ref<UIElementBase>> Elements_;

  private:
    std::string ControllerName_;
    engine::Ref<engine::Scene> createdInScene_;
    bool createdAsRoot_ = false;
};

}  // namespace tovrin
