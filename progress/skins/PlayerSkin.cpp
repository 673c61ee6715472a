/*
 * Swaps the skin object through an asynchronous load. LoadSkin removes the old skin at once,
 * numbers the request and passes that number along; OnSkinArrived attaches the new object only if
 * the number is still the latest. The callback, when given, is called on failure too, with null.
 */
#include "progress/skins/PlayerSkin.h"

#include "engine/core/Transform.h"
#include "progress/skins/SkinManager.h"

namespace tovrin {

engine::Transform& PlayerSkin::ParentTransform() const {
    engine::GameObject* parent = ParentTransform_.Get();
    return parent ? parent->transform() : transform();
}

void PlayerSkin::LoadSkin(std::string_view skinID, LoadCallback callback) {
    // The object is tested as well as the id, so a skin destroyed from elsewhere is loaded again.
    if (!LoadedSkinID_.empty() && skinID == LoadedSkinID_ && CurrentSkinObject_) {
        if (callback)
            callback(CurrentSkinObject_.Get());
        return;
    }
    DestroyCurrentSkin();
    const std::uint64_t request = ++latestRequest_;
    // The load may finish after this component is gone, so the callback holds a Ref to test rather
    // than a bare this.
    engine::Ref<PlayerSkin> self(this);
    std::string id(skinID);
    SkinManager::LoadSkin(id, [self, request, id, callback](engine::GameObject* skin) {
        if (PlayerSkin* owner = self.Get()) {
            owner->OnSkinArrived(request, id, skin, callback);
            return;
        }
        // The bird went away while its skin was loading.
        if (skin)
            engine::Destroy(*skin);
        if (callback)
            callback(nullptr);
    });
}

void PlayerSkin::OnSkinArrived(std::uint64_t request, const std::string& skinID,
                               engine::GameObject* skin, const LoadCallback& callback) {
    // With requests 1 and 2 made in a row, latestRequest_ is 2, so the arrival of 1 is discarded
    // whichever comes first.
    if (request != latestRequest_) {
        if (skin)
            engine::Destroy(*skin);
        if (callback)
            callback(nullptr);
        return;
    }
    if (!skin) {
        if (callback)
            callback(nullptr);
        return;
    }
    CurrentSkinObject_ = skin;
    CurrentSkin_ = skin->GetComponent<PlayerSkinAnimator>();
    skin->transform().SetParent(&ParentTransform(), false);
    LoadedSkinID_ = skinID;
    if (callback)
        callback(skin);
}

void PlayerSkin::DestroyCurrentSkin() {
    if (engine::GameObject* current = CurrentSkinObject_.Get())
        engine::Destroy(*current);
    CurrentSkinObject_.Reset();
    CurrentSkin_.Reset();
    LoadedSkinID_.clear();
}

}  // namespace tovrin
