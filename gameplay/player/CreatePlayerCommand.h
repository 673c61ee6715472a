#pragma once
// CreatePlayerCommand: builds the bird from its template at the main-screen preview position
// with its physics off, names it after its skin (EntityIdentity.EntityID) and completes once
// that skin has been loaded. CreatedPlayer is the new bird.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "frame/CommandBase.h"

namespace tovrin {

class PlayerController;

struct CreatePlayerCommandOptions {
    engine::Template PlayerPrefab;
    /// Take the skin the user wears (UserData.CurrentPlayerSkin) instead of SkinID.
    bool UsePersistentSkinID = true;
    std::string SkinID = "1";
};

class CreatePlayerCommand : public CommandBase {
  public:
    explicit CreatePlayerCommand(CreatePlayerCommandOptions options)
        : Options_(std::move(options)) {}

    /// The bird, once executed (nullptr when the template made no PlayerController).
    PlayerController* CreatedPlayer() const { return CreatedPlayer_.Get(); }
    const CreatePlayerCommandOptions& Options() const { return Options_; }

    /// The skin the bird is created with.
    std::string SkinIDToLoad() const;

  protected:
    void ExecuteImpl() override;

  private:
    CreatePlayerCommandOptions Options_;
    engine::Ref<PlayerController> CreatedPlayer_;
};

}  // namespace tovrin
