#pragma once
// AudioClipAssetDefinition: one sound of the game by asset ID: whether it is music (played on
// the looping music source) or an effect (a one-shot), whether it loops, and its volume. Its
// asset is the clip: a key of the engine's clip library.

#include <memory>
#include <string>

#include "frame/AssetDefinition.h"

namespace tovrin {

/// The content of an audio definition: the clip's key in engine::AudioClipLibrary.
struct AudioClipReference {
    std::string ClipId;
};

class AudioClipAssetDefinition : public AssetDefinition {
  public:
    /// A definition `assetID` whose asset is the library clip `clipId`.
    static std::shared_ptr<AudioClipAssetDefinition> Make(const std::string& assetID,
                                                          const std::string& clipId, bool isMusic,
                                                          bool isLooping, float volume = 1.0f) {
        auto definition = std::make_shared<AudioClipAssetDefinition>();
        definition->SetAssetID(assetID);
        definition->AssetName_ = assetID;
        definition->IsCatalogueAsset_ = false;
        definition->AssetValue_ =
            AssetValue::Of(std::make_shared<AudioClipReference>(AudioClipReference{clipId}));
        definition->IsMusic_ = isMusic;
        definition->IsLooping_ = isLooping;
        definition->Volume_ = volume;
        return definition;
    }

    bool IsMusic_ = false;
    bool IsLooping_ = false;
    float Volume_ = 1.0f;
};

}  // namespace tovrin
