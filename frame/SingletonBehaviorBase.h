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
        if (!CurrentInstance)
            CurrentInstance = engine::FindObjectOfType<T>();
        if (!CurrentInstance) {
            engine::GameObject& object =
                engine::GameObject::Create(FormatText("[{0}]", {FullTypeNameOf<T>()}));
            T& created = object.template AddComponent<T>();
            // Inside a scene build Awake runs later; the new component is current already.
            if (!CurrentInstance)
                CurrentInstance = &created;
        }
        return CurrentInstance.Get();
    }

    /// The live instance without creating one (nullptr when there is none).
    static T* CurrentOrNull() { return CurrentInstance.Get(); }

    /// Forgets the current instance (the component itself stays).
    static void ResetInstance() { CurrentInstance.Reset(); }

    void Awake() final {
        T* self = static_cast<T*>(this);
        if (CurrentInstance && CurrentInstance.Get() != self) {
            engine::Destroy(*this);
            return;
        }
        CurrentInstance = self;
        OnAwake();
        if (DontDestroyOnLoad_)
            engine::DontDestroyOnLoad(gameObject());
    }

    /// Subclasses that override it must call this base.
    void OnDestroy() override {
        if (CurrentInstance.Get() == static_cast<T*>(this))
            CurrentInstance.Reset();
    }

    bool DontDestroyOnLoad() const { return DontDestroyOnLoad_; }
    /// Takes effect at creation only.
    void SetDontDestroyOnLoad(bool value) { DontDestroyOnLoad_ = value; }

  protected:
    SingletonBehaviorBase() = default;
    /// Runs at creation of the instance that became current; nothing in the base.
    virtual void OnAwake() {}

    static inline engine::Ref<T> CurrentInstance;
    /// Guards the find-or-create step of Current().
    static inline std::recursive_mutex Lock;

  private:
    bool DontDestroyOnLoad_ = true;
};

}  // namespace tovrin
