#pragma once
// MultipleCharacterManager: the characters of an attempt, one per life. A new attempt makes
// as many entries as it has lives, each the user's current skin; a restart after a death
// loads the entry of the life in use into the bird. MultipleCharacterGeneratedEvent tells
// the game screen how many characters to show.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/ObservingSystem.h"
#include "progress/skins/PlayerSkinAssetDefinition.h"

namespace tovrin {

class PlayerController;

class MultipleCharacterGeneratedEvent : public ObservableBase<MultipleCharacterGeneratedEvent> {
  public:
    std::int32_t Count = 0;

    using ObservableBase<MultipleCharacterGeneratedEvent>::NotifyObservers;
    static void NotifyObservers(std::int32_t count) {
        MultipleCharacterGeneratedEvent event;
        event.Count = count;
        ObservingSystem::NotifyObservers<MultipleCharacterGeneratedEvent>(event);
    }
};

class MultipleCharacterManager {
  public:
    using SkinLoadedCallback = std::function<void()>;

    MultipleCharacterManager() = delete;

    /// One entry per character; an entry is null when the skin is not in the skin assets.
    static const std::vector<std::shared_ptr<PlayerSkinAssetDefinition>>& ActiveSkinDefinitions();
    /// For a count above 0: `skinCount` entries of the user's current skin ("1" without a
    /// user record), then MultipleCharacterGeneratedEvent(count). Otherwise the list is
    /// cleared.
    static void GenerateSkins(std::int32_t skinCount);
    /// Loads entry `index`'s skin into the player and calls `callback` once it is loaded
    /// (also when the skin could not be given, so the game goes on); nothing for an index
    /// past the entries.
    static void LoadSkin(PlayerController& player, std::int32_t index, SkinLoadedCallback callback);
    /// The entries' skin ids.
    static std::vector<std::string> ActiveSkinIds();
    /// Entry `index`'s skin id (empty past the entries).
    static std::string SkinId(std::int32_t index);
    /// Calls `callback` with entry `index`'s preview sprite id (empty when it has none).
    static void SkinPreview(std::int32_t index, const std::function<void(std::string)>& callback);
    static std::int32_t Count();
};

/// An alternative way to pick the characters (the flow does not use it): the user's unlocked
/// skins in a random order, then random repeats of them until `count` are picked; the engine's
/// seeded random numbers decide. Empty for a count of 0 or less.
class MultipleCharacterGenerator {
  public:
    MultipleCharacterGenerator() = delete;
    static std::vector<std::string> GetRandomUnlockedCharacters(std::int32_t count);
};

}  // namespace tovrin
