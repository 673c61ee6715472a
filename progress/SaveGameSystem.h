#pragma once
// SaveGameSystem: the boot scene's component that configures the object store
// (SaveGameInternal) when it is created, and the static front every record owner uses.
// The password's default is the environment's saveGamePassword setting.

#include <string>
#include <string_view>

#include "frame/BehaviorBase.h"
#include "frame/EnvironmentVariables.h"
#include "progress/SaveGameInternal.h"

namespace tovrin {

class SaveGameSystem : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.SaveGameManagement.SaveGameSystem";

    // Scene settings; set them before the object becomes active.
    bool Encode_ = false;
    SaveGameSerializationTechnique SerializationTechnique_ = SaveGameSerializationTechnique::Json;
    std::string Password_ = EnvironmentVariables::Current().SaveGamePassword();

    /// Calls SaveGameInternal::Init with the three settings.
    void Awake() override;

    /// The record under key, or defaultValue when it is missing.
    template <class T>
    static T ReadValue(std::string_view key, T defaultValue) {
        return SaveGameInternal::Load(key, std::move(defaultValue));
    }
    /// Writes the record under key at once.
    template <class T>
    static bool WriteValue(std::string_view key, const T& value) {
        return SaveGameInternal::Save(key, value);
    }
};

}  // namespace tovrin
