#pragma once
// PlayerSkin: the bird's current look. LoadSkin replaces the skin object under ParentTransform_
// by a fresh copy of the requested skin's template (SkinManager). Asking for the skin already
// loaded calls back at once with the same object.
//
// Only the latest request counts: a skin that arrives after a newer request was made is
// destroyed and its caller told nothing arrived. A failed load leaves the bird without a skin
// and without a loaded id, so asking for the same id again retries.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/BehaviorBase.h"
#include "progress/skins/PlayerSkinAnimator.h"

namespace tovrin {

class PlayerSkin : public BehaviorBase {
  public:
    using LoadCallback = std::function<void(engine::GameObject*)>;

    /// The object the skin is attached under (the bounce moves it); this object when unset.
    engine::Transform& ParentTransform() const;
    /// The loaded skin's animator, or nullptr.
    PlayerSkinAnimator* CurrentSkin() const { return CurrentSkin_.Get(); }
    /// The loaded skin's object, or nullptr.
    engine::GameObject* CurrentSkinObject() const { return CurrentSkinObject_.Get(); }
    const std::string& LoadedSkinID() const { return LoadedSkinID_; }

    void LoadSkin(std::string_view skinID, LoadCallback callback);

    engine::Ref<engine::GameObject> ParentTransform_;

  private:
    void OnSkinArrived(std::uint64_t request, const std::string& skinID, engine::GameObject* skin,
                       const LoadCallback& callback);
    void DestroyCurrentSkin();

    engine::Ref<PlayerSkinAnimator> CurrentSkin_;
    engine::Ref<engine::GameObject> CurrentSkinObject_;
    std::string LoadedSkinID_;
    std::uint64_t latestRequest_ = 0;
};

}  // namespace tovrin
