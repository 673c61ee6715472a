#pragma once
// One slot's content in a level: a platform, spike, coin, tutorial hand or empty slot, as
// the level code describes it. Items are plain values owned by their LevelItemGroup.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/LevelItemType.h"
#include "content/MovementDirection.h"
#include "content/PlatformType.h"

namespace tovrin {

struct LevelItem {
    /// The arguments of one item code, in order, as written (e.g. {"1.5", "s"}). Views into
    /// the code's text: a factory copies what it keeps.
    using Arguments = std::vector<std::string_view>;
    /// Returns a float in [min, max], both ends included.
    using RandomRange = std::function<float(float min, float max)>;

    /// Raised by a factory when a required argument is absent (e.g. "PN" or "PS(1)").
    static constexpr std::string_view ERROR_MISSING_ARGUMENT =
        "Index was outside the bounds of the array.";
    /// Raised by a factory when an argument that must be a number is not one.
    static constexpr std::string_view ERROR_NOT_A_NUMBER =
        "Input string was not in a correct format.";
    /// Raised by CreateAccessory, which has no item to make.
    static constexpr std::string_view ERROR_NOT_IMPLEMENTED =
        "The method or operation is not implemented.";

    // Size marks as level codes write them.
    static constexpr std::string_view SIZE_SMALL = "s";
    static constexpr std::string_view SIZE_MEDIUM = "m";
    static constexpr std::string_view SIZE_LARGE = "l";

    // Fields, in the order of the level's JSON form.
    tovrin::LevelItemType LevelItemType = tovrin::LevelItemType::Platform;
    bool CanKillPlayer = false;  ///< touching it kills the player (spikes)
    tovrin::PlatformType PlatformType = tovrin::PlatformType::Static;
    bool IsInverted = false;                      ///< the spike points downward
    std::string Size = std::string(SIZE_MEDIUM);  ///< "s", "m" or "l", stored as written
    MovementDirection Direction = MovementDirection::Vectircal;
    bool UseRandomOffset = false;  ///< VerticalOffset() draws a new random height on every read
    float VerticalOffset_ = 0.0f;  ///< the stored height in world units (see VerticalOffset())
    bool IsCountable = false;      ///< a platform the player has to pass

    /// The height level construction places the item at: 0 for a Space item; a fresh draw
    /// in [-3, 3] when UseRandomOffset; otherwise the stored VerticalOffset_.
    float VerticalOffset() const;
    /// True for Platform and Coin items, whose height the editor shows.
    bool ShouldShowVecticalOffset_() const;
    /// Makes the item a static platform (the start platform of a level never moves or falls).
    void UpdateItemToSpawnablePlatform() { PlatformType = tovrin::PlatformType::Static; }

    bool operator==(const LevelItem&) const = default;

    // Factories of the item codes. Each takes the arguments of one item code; a missing
    // required argument raises ERROR_MISSING_ARGUMENT and a malformed number
    // ERROR_NOT_A_NUMBER through ExceptionThrower (the value 0 is used when it is off).

    /// "N": offset (required), size mark (default "m"). Countable static platform.
    static LevelItem CreateNormalPlatform(const Arguments& args);
    /// "F": offset (required), size mark (default "m"). Countable falling platform.
    static LevelItem CreateFallingPlatform(const Arguments& args);
    /// "M": offset (required), direction (integer, default 0 = Horizontal), size mark
    /// (default "m"). Countable moving platform.
    static LevelItem CreateMovingPlatform(const Arguments& args);
    /// "G": offset (required). Countable goal platform; the size stays "m".
    static LevelItem CreateGoalPlatform(const Arguments& args);
    /// "0": an empty slot. Takes no arguments.
    static LevelItem CreateSpace();
    /// "S": offset (required), inverted (integer, required; > 0 means pointing down).
    static LevelItem CreateSpike(const Arguments& args);
    /// "MS": offset (required), inverted (integer, required), direction (integer, default 0).
    static LevelItem CreateMovingSpike(const Arguments& args);
    /// "C": offset (required). A coin.
    static LevelItem CreateCoin(const Arguments& args);
    /// "TH": offset (required). The tutorial's hand hint.
    static LevelItem CreateTutorialHand(const Arguments& args);
    /// A countable platform of the given type at height 0 (the level editor's palette).
    static LevelItem CreatePlatform(tovrin::PlatformType platformType);
    /// There is no accessory item: always raises ERROR_NOT_IMPLEMENTED and, when the error
    /// raiser is off, returns nothing.
    static std::optional<LevelItem> CreateAccessory();

    /// Element `index` of `args` when it exists, else `defaultVal`. The view refers into
    /// `args` (or `defaultVal`), so it lives as long as they do.
    static std::string_view GetArg(const Arguments& args, std::size_t index,
                                   std::string_view defaultVal);

    /// Replaces the live engine's source of random heights (the engine's seeded generator in
    /// the game). Without one, a fixed-seed generator of that engine is used, so runs repeat.
    static void SetRandomRange(RandomRange randomRange);
};

}  // namespace tovrin
