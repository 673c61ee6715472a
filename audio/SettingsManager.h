#pragma once
// SettingsManager: the player's three switches, kept in the save store (the save document,
// written a frame after a change) as booleans that a fresh install has on.
//
//   music      "TRS_MUSIK"
//   sounds     "TRS_SUND"
//   vibration  "TRS_VIBRTE"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "progress/SaveDataHelper.h"

namespace tovrin {

class SettingsManager {
  public:
    static constexpr const char* MUSIC_KEY = "TRS_MUSIK";
    static constexpr const char* SOUND_KEY = "TRS_SUND";
    static constexpr const char* VIBRATION_KEY = "TRS_VIBRTE";

    SettingsManager() = delete;

    static bool IsMusicOn() { return GetValue<bool>(MUSIC_KEY, true); }
    static void SetIsMusicOn(bool on) { SetValue<bool>(MUSIC_KEY, on); }
    static bool IsSoundOn() { return GetValue<bool>(SOUND_KEY, true); }
    static void SetIsSoundOn(bool on) { SetValue<bool>(SOUND_KEY, on); }
    static bool IsVibrationOn() { return GetValue<bool>(VIBRATION_KEY, true); }
    static void SetIsVibrationOn(bool on) { SetValue<bool>(VIBRATION_KEY, on); }

    /// The stored value of `key`, or `defaultValue` (bool, 32-bit int, float or string).
    template <class T>
    static T GetValue(std::string_view key, T defaultValue) {
        SaveDataHelper& store = SaveDataHelper::Instance();
        // A switch never set is not a failed read (the store logs those).
        if (!store.HasKey(key))
            return defaultValue;
        if constexpr (std::is_same_v<T, bool>)
            return store.GetBool(key, defaultValue);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return store.GetInt(key, defaultValue);
        else if constexpr (std::is_same_v<T, float>)
            return store.GetFloat(key, defaultValue);
        else
            return store.GetString(key, std::string(defaultValue));
    }

    /// Stores `value` under `key` (the save store writes it a frame later).
    template <class T>
    static void SetValue(std::string_view key, const T& value) {
        SaveDataHelper& store = SaveDataHelper::Instance();
        if constexpr (std::is_same_v<T, bool>)
            store.SetBool(key, value);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            store.SetInt(key, value);
        else if constexpr (std::is_same_v<T, float>)
            store.SetFloat(key, value);
        else
            store.SetString(key, std::string_view(value));
    }
};

}  // namespace tovrin
