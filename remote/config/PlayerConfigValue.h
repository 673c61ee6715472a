#pragma once
// The "Characters" table: one row per character (skin), keyed by the character's entity id.
// PlayerConfigValue gives the skin list its name and switch; PlayerConfigKeys names the
// flight-tuning columns the player's configuration handler reads from the same row.

#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

struct PlayerConfigKeys {
    static constexpr std::string_view TABLE_NAME = "Characters";
    static constexpr std::string_view IS_ENABLED = "IsEnabled";
    static constexpr std::string_view MOVEMENT_SPEED = "MovementSpeed";
    static constexpr std::string_view LAUNCH_FORCE = "LaunchForce";
    static constexpr std::string_view FLAP_FORCE = "FlapForce";
    static constexpr std::string_view TORQUE = "Torque";
    static constexpr std::string_view GRAVITY_SCALE = "GravityScale";
    static constexpr std::string_view DRAG = "Drag";
    static constexpr std::string_view IS_BOUNCY = "Bouncy";
    static constexpr std::string_view FREEZE_ROTATION = "FreezeRotation";
    static constexpr std::string_view GLIDE_VELOCITY_X = "GlideVelocityX";
    static constexpr std::string_view GLIDE_VELOCITY_Y = "GlideVelocityY";
};

/// One character's listing.
struct PlayerConfig {
    std::string PlayerID;
    /// The "CharacterName" column (a localization term under "player_skin/"); empty when the
    /// column is missing.
    std::string PlayerName;
    bool IsEnabled = false;

    bool operator==(const PlayerConfig&) const = default;
};

class PlayerConfigValue {
  public:
    static constexpr std::string_view CHARACTER_NAME = "CharacterName";

    PlayerConfigValue() = delete;

    /// The character's row, or nothing when there is no configuration system, no
    /// "Characters" table or no row for `playerID`.
    static std::optional<PlayerConfig> GetPlayerConfig(std::string_view playerID);
};

}  // namespace tovrin
