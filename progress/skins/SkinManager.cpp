/*
 * Looks skins up in the shared asset manager and turns their templates into objects. Each method
 * fetches the manager anew and copes with its absence by giving null or an empty result, so
 * callers need no check of their own beforehand.
 */
#include "progress/skins/SkinManager.h"

#include "engine/core/Template.h"
#include "frame/AssetManager.h"
#include "frame/Singleton.h"

namespace tovrin {

AssetManager* SkinManager::Manager() {
    return Singleton::GetInstance<AssetManager>(SKIN_ASSETS);
}

void SkinManager::LoadSkin(std::string_view skinID, LoadCallback callback) {
    const AssetManager* manager = Manager();
    if (!manager) {
        if (callback)
            callback(nullptr);
        return;
    }
    // The callback is captured by copy because the load can finish after this method has returned.
    // The new object is handed over as a bare pointer and not kept here, so the receiver has to
    // destroy it when it is unwanted, as PlayerSkin does.
    manager->LoadAssetAsync<engine::Template>(
        skinID, [callback](std::shared_ptr<engine::Template> skinTemplate) {
            engine::GameObject* skin = nullptr;
            if (skinTemplate && skinTemplate->valid())
                skin = &engine::Instantiate(*skinTemplate);
            if (callback)
                callback(skin);
        });
}

std::shared_ptr<PlayerSkinAssetDefinition> SkinManager::FindSkin(std::string_view skinID) {
    const AssetManager* manager = Manager();
    return manager ? manager->FindAsset<PlayerSkinAssetDefinition>(skinID) : nullptr;
}

std::string SkinManager::AnySkinID() {
    const AssetManager* manager = Manager();
    if (!manager)
        return {};
    std::shared_ptr<PlayerSkinAssetDefinition> skin =
        manager->GetRandomAsset<PlayerSkinAssetDefinition>();
    return skin ? skin->AssetID() : std::string();
}

std::vector<std::shared_ptr<PlayerSkinAssetDefinition>> SkinManager::GetAssets() {
    std::vector<std::shared_ptr<PlayerSkinAssetDefinition>> skins;
    const AssetManager* manager = Manager();
    if (!manager)
        return skins;
    for (const AssetDatabase::Definition& definition : manager->GetAssets()) {
        // The cast gives null for a definition of another type, which is left out of the list.
        if (auto skin = std::dynamic_pointer_cast<PlayerSkinAssetDefinition>(definition))
            skins.push_back(std::move(skin));
    }
    return skins;
}

}  // namespace tovrin
