#pragma once
// SingletonBehaviorBase<T>: a single-instance component that finds or creates itself on first
// access. Current() returns the live instance: the one registered at creation, else an active
// T found in the loaded scenes, else a new scene object "[<T's full type name>]" with a T.
// A second T created while one is current destroys itself at creation.
//
//   class AudioSystem : public SingletonBehaviorBase<AudioSystem> {
//     public:
//       static constexpr const char* FullTypeName = "QuenloGames.Audio.AudioSystem";
//     protected:
//       void OnAwake() override;   // instead of Awake
//   };

#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/BehaviorBase.h"
#include "frame/FullTypeName.h"
#include "frame/TextFormat.h"

namespace tovrin {

template <class T>
class SingletonBehaviorBase : public BehaviorBase {
  public:
    /// The live instance, found or created under Lock.
    static T* Current() {
        std::lock_guard<std::recursive_mutex> guard(Lock);
        engine::Ref<T>& current = Slot();
        if (!current)
            current = engine::FindObjectOfType<T>();
        if (!current) {
            engine::GameObject& object =
                engine::GameObject::Create(FormatText("[{0}]", {FullTypeNameOf<T>()}));
            T& created = object.template AddComponent<T>();
            // Inside a scene build Awake runs later; the new component is current already.
            if (!current)
                current = &created;
        }
        return current.Get();
    }

    /// The live instance without creating one (nullptr when there is none).
    static T* CurrentOrNull() {
        const engine::Ref<T>* slot = ExistingSlot();
        return slot ? slot->Get() : nullptr;
    }

    /// Forgets the current instance (the component itself stays).
    static void ResetInstance() {
        if (engine::Ref<T>* slot = ExistingSlot())
            slot->Reset();
    }

    void Awake() final {
        T* self = static_cast<T*>(this);
        engine::Ref<T>& current = Slot();
        if (current && current.Get() != self) {
            engine::Destroy(*this);
            return;
        }
        current = self;
        OnAwake();
        if (DontDestroyOnLoad_)
            engine::DontDestroyOnLoad(gameObject());
    }

    /// Subclasses that override it must call this base.
    void OnDestroy() override {
        engine::Ref<T>* slot = ExistingSlot();
        if (slot && slot->Get() == static_cast<T*>(this))
            slot->Reset();
    }

    bool DontDestroyOnLoad() const { return DontDestroyOnLoad_; }
    /// Takes effect at creation only.
    void SetDontDestroyOnLoad(bool value) { DontDestroyOnLoad_ = value; }

  protected:
    SingletonBehaviorBase() = default;
    /// Runs at creation of the instance that became current; nothing in the base.
    virtual void OnAwake() {}

    /// Guards the find-or-create step of Current(); a lock, not run state.
    static inline std::recursive_mutex Lock;

  private:
    /// The live Engine's current instance (it goes with the Engine).
    struct Instance {
        engine::Ref<T> current;
    };
    static engine::Ref<T>& Slot() { return engine::CurrentExtension<Instance>().current; }
    static engine::Ref<T>* ExistingSlot() {
        engine::Engine* engine = engine::Engine::CurrentOrNull();
        Instance* instance = engine ? engine->FindExtension<Instance>() : nullptr;
        return instance ? &instance->current : nullptr;
    }

    bool DontDestroyOnLoad_ = true;
};

}  // namespace tovrin
