#pragma once
// Stable ids of the sounds GameSounds synthesizes into the AudioClipLibrary (lengths are
// approximate).

#include <array>
#include <string_view>

namespace tovrin::AudioClipIds {

inline constexpr std::string_view kFlap = "sfx/flap";                 ///< 0.2 s wing whoosh
inline constexpr std::string_view kLandNormal = "sfx/land";           ///< 0.2 s soft thud
inline constexpr std::string_view kLandPerfect = "sfx/land_perfect";  ///< 0.6 s thud and ding
inline constexpr std::string_view kLandGoal = "sfx/land_goal";        ///< 0.9 s bright chord
inline constexpr std::string_view kCoin = "sfx/coin";                 ///< 0.35 s two-note blip
inline constexpr std::string_view kDeath = "sfx/death";               ///< 0.8 s falling whistle
inline constexpr std::string_view kStar = "sfx/star";                 ///< 0.7 s sparkle
inline constexpr std::string_view kClick = "sfx/click";               ///< 0.06 s UI tick
inline constexpr std::string_view kWinJingle = "music/win";           ///< 2.2 s fanfare
/// 16 s calm loop (90 beats per minute, four bars of four); ends where it starts.
inline constexpr std::string_view kGameplayMusic = "music/gameplay";

inline constexpr std::array<std::string_view, 10> kAll = {
    kFlap,  kLandNormal, kLandPerfect, kLandGoal,  kCoin,
    kDeath, kStar,       kClick,       kWinJingle, kGameplayMusic};

}  // namespace tovrin::AudioClipIds
