#pragma once
// Stable ids of the sprites ProceduralArt paints into the SpriteLibrary. Gameplay templates
// and UI units name their pictures with these; ProceduralArt::RegisterAll registers every one
// (with the engine's basic sprites, engine/render/BasicSprites.h).
//
// Sizes (pixels at 100 pixels per unit unless noted) and pivots are listed beside each id;
// pivots are at the centre unless noted.

#include <array>
#include <string>
#include <string_view>

namespace tovrin::SpriteIds {

// The bird: 96×80, pivot at the centre of its body. One set per skin palette.
/// Skin ids with a painted palette ("1" is the default skin).
inline constexpr std::array<std::string_view, 4> kBirdSkins = {"1", "2", "3", "4"};
/// Frames of every skin.
inline constexpr std::string_view kBirdIdle = "idle";
inline constexpr std::string_view kBirdFlapUp = "flap_up";
inline constexpr std::string_view kBirdFlapDown = "flap_down";
inline constexpr std::string_view kBirdGlide = "glide";
inline constexpr std::string_view kBirdLand = "land";
inline constexpr std::string_view kBirdDie = "die";
inline constexpr std::array<std::string_view, 6> kBirdFrames = {
    kBirdIdle, kBirdFlapUp, kBirdFlapDown, kBirdGlide, kBirdLand, kBirdDie};
/// "bird/<skin>/<frame>", e.g. Bird("1", kBirdFlapUp) == "bird/1/flap_up".
inline std::string Bird(std::string_view skin, std::string_view frame) {
    return "bird/" + std::string(skin) + "/" + std::string(frame);
}

// Platforms: 128×40 nine-slice sprites (border 24 left and right, 0 top and bottom), pivot at
// the top centre; draw them with SpriteDrawMode::Sliced at any width.
inline constexpr std::string_view kPlatformStatic = "platform/static";
inline constexpr std::string_view kPlatformMoving = "platform/moving";
inline constexpr std::string_view kPlatformFalling = "platform/falling";
inline constexpr std::string_view kPlatformGoal = "platform/goal";
/// The flag planted on the goal platform: 48×96, pivot at the bottom of the pole.
inline constexpr std::string_view kGoalFlag = "platform/goal_flag";

/// A row of spikes, 64×48, pivot at the bottom centre; tile it with SpriteDrawMode::Tiled.
inline constexpr std::string_view kSpike = "hazard/spike";

// Coin: 48×48 spin frames (0: facing, then turning edge-on and back).
inline constexpr std::array<std::string_view, 6> kCoinFrames = {"coin/0", "coin/1", "coin/2",
                                                                "coin/3", "coin/4", "coin/5"};

// Effects.
inline constexpr std::string_view kDustPuff = "fx/dust";  ///< 64×48, pivot at the bottom
/// Soft additive-looking glow for the perfect landing, 192×96; fade it with "_SpriteFade".
inline constexpr std::string_view kPerfectGlow = "fx/perfect_glow";
inline constexpr std::string_view kSparkle = "fx/sparkle";  ///< 64×64 four-point star burst
inline constexpr std::string_view kTutorialHand = "fx/tutorial_hand";  ///< 96×112, fingertip

// Parallax backgrounds, one set per world id ("001", "002", "003"):
//   sky   256×960 vertical gradient (stretch it over the view), pivot at the centre
//   far   1024×320 far hills, tiles seamlessly left to right, pivot at the bottom centre
//   near  1024×256 near hills with clouds/trees, tiles seamlessly, pivot at the bottom centre
//   ground 1024×256 bottom foreground strip, pivot at the bottom centre, top border 44:
//          drawn Tiled at any height the edge and top band stay on top and the body repeats
inline constexpr std::array<std::string_view, 3> kWorlds = {"001", "002", "003"};
inline constexpr std::string_view kBackgroundSky = "sky";
inline constexpr std::string_view kBackgroundFar = "far";
inline constexpr std::string_view kBackgroundNear = "near";
inline constexpr std::string_view kBackgroundGround = "ground";
/// "bg/<world>/<layer>", e.g. Background("001", kBackgroundFar) == "bg/001/far".
inline std::string Background(std::string_view world, std::string_view layer) {
    return "bg/" + std::string(world) + "/" + std::string(layer);
}

// UI sprites (100 pixels per unit; the UI draws them in canvas pixels).
/// 96×96 rounded panel, nine-slice border 32.
inline constexpr std::string_view kUiPanel = "ui/panel";
/// 160×64 rounded button, nine-slice border 28 left/right, 28 top/bottom; tint it.
inline constexpr std::string_view kUiButton = "ui/button";
inline constexpr std::string_view kUiStarFilled = "ui/star_filled";  ///< 96×96
inline constexpr std::string_view kUiStarEmpty = "ui/star_empty";    ///< 96×96
inline constexpr std::string_view kUiHeart = "ui/heart";             ///< 64×64
inline constexpr std::string_view kUiTomb = "ui/tomb";               ///< 64×64 lost life
inline constexpr std::string_view kUiCoin = "ui/coin";               ///< 64×64
inline constexpr std::string_view kUiLock = "ui/lock";               ///< 64×64
inline constexpr std::string_view kUiPlay = "ui/play";               ///< 64×64 triangle
inline constexpr std::string_view kUiPause = "ui/pause";             ///< 64×64
inline constexpr std::string_view kUiClose = "ui/close";             ///< 64×64 cross
inline constexpr std::string_view kUiRetry = "ui/retry";             ///< 64×64 circular arrow
inline constexpr std::string_view kUiVideo = "ui/video";             ///< 64×64 rewarded video
/// 128×128 white disc for radial fills (progress rings, timers).
inline constexpr std::string_view kUiRing = "ui/ring";

}  // namespace tovrin::SpriteIds
