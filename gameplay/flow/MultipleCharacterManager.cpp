#include "gameplay/flow/MultipleCharacterManager.h"

#include "engine/core/Engine.h"
#include "engine/device/Random.h"
#include "gameplay/player/PlayerController.h"
#include "progress/skins/SkinManager.h"
#include "progress/user/UserManager.h"

namespace tovrin {
namespace {

struct CharacterEntries {
    std::vector<std::shared_ptr<PlayerSkinAssetDefinition>> definitions;
    std::vector<std::string> ids;  ///< kept beside the definitions: an entry may lack one
};

CharacterEntries& Entries() {
    return engine::CurrentExtension<CharacterEntries>();
}

bool InRange(std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < Entries().ids.size();
}

std::string CurrentSkinID() {
    const UserData* user = UserManager::Data();
    if (!user || user->CurrentPlayerSkin().empty())
        return std::string(SkinManager::DEFAULT_SKIN_ID);
    return user->CurrentPlayerSkin();
}

}  // namespace

const std::vector<std::shared_ptr<PlayerSkinAssetDefinition>>&
MultipleCharacterManager::ActiveSkinDefinitions() {
    return Entries().definitions;
}

void MultipleCharacterManager::GenerateSkins(std::int32_t skinCount) {
    CharacterEntries& entries = Entries();
    entries = CharacterEntries{};
    if (skinCount <= 0)
        return;
    const std::string skin = CurrentSkinID();
    const std::shared_ptr<PlayerSkinAssetDefinition> definition = SkinManager::FindSkin(skin);
    entries.definitions.assign(static_cast<std::size_t>(skinCount), definition);
    entries.ids.assign(static_cast<std::size_t>(skinCount), skin);
    MultipleCharacterGeneratedEvent::NotifyObservers(skinCount);
}

void MultipleCharacterManager::LoadSkin(PlayerController& player, std::int32_t index,
                                        SkinLoadedCallback callback) {
    if (!InRange(index))
        return;
    player.LoadSkin(Entries().ids[static_cast<std::size_t>(index)],
                    [callback](engine::GameObject*) {
                        if (callback)
                            callback();
                    });
}

std::vector<std::string> MultipleCharacterManager::ActiveSkinIds() {
    return Entries().ids;
}

std::string MultipleCharacterManager::SkinId(std::int32_t index) {
    return InRange(index) ? Entries().ids[static_cast<std::size_t>(index)] : std::string();
}

void MultipleCharacterManager::SkinPreview(std::int32_t index,
                                           const std::function<void(std::string)>& callback) {
    if (!callback)
        return;
    const auto& definition =
        InRange(index) ? Entries().definitions[static_cast<std::size_t>(index)] : nullptr;
    callback(definition ? definition->PreviewSpriteAssetReference_ : std::string());
}

std::int32_t MultipleCharacterManager::Count() {
    return static_cast<std::int32_t>(Entries().ids.size());
}

std::vector<std::string> MultipleCharacterGenerator::GetRandomUnlockedCharacters(
    std::int32_t count) {
    std::vector<std::string> picked;
    if (count <= 0)
        return picked;
    const UserData* user = UserManager::Data();
    std::vector<std::string> unlocked =
        user ? user->UnlockedSkins()
             : std::vector<std::string>{std::string(SkinManager::DEFAULT_SKIN_ID)};
    if (unlocked.empty())
        unlocked.emplace_back(SkinManager::DEFAULT_SKIN_ID);
    // Fisher-Yates over the unlocked skins.
    for (int i = static_cast<int>(unlocked.size()) - 1; i > 0; --i)
        std::swap(unlocked[static_cast<std::size_t>(i)],
                  unlocked[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
    for (std::int32_t i = 0; i < count; ++i) {
        if (static_cast<std::size_t>(i) < unlocked.size()) {
            picked.push_back(unlocked[static_cast<std::size_t>(i)]);
        } else {
            picked.push_back(unlocked[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(unlocked.size())))]);
        }
    }
    return picked;
}

}  // namespace tovrin
