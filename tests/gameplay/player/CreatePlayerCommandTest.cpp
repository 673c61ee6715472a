// Creating the bird for the gameplay scene, and the shipped skins it can wear.

#include "gameplay/player/CreatePlayerCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/BirdSkinLooks.h"
#include "art/SpriteIds.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/CommandProcessor.h"
#include "gameplay/environment/EntityIdentity.h"
#include "progress/skins/PlayerSkinAnimator.h"
#include "progress/user/UserManager.h"
#include "scenes/gameplay/BirdSkins.h"
#include "tests/gameplay/player/BirdTestSupport.h"

namespace tovrin::test {
namespace {

// Adds what skin loading needs to the bird fixture: a host for the catalogue loads and the shipped
// skin assets.
class CreatePlayerCommandTest : public test::BirdTest {
  protected:
    // The base class goes first because it starts the engine, and the async host is a game object
    // created in that engine.
    void SetUp() override {
        BirdTest::SetUp();
        AddAsyncRunner();
        BirdSkins::CreateSkinAssets();
    }

    // Process only starts the command. One that loads a skin is still unfinished on return, so the
    // caller keeps the shared pointer, steps the engine and asks again.
    std::shared_ptr<CreatePlayerCommand> Run(CreatePlayerCommandOptions options) {
        auto command = std::make_shared<CreatePlayerCommand>(std::move(options));
        processor_.Add(command).Process();
        return command;
    }

    // A member and not a local of Run, so it is still there in the later frames in which a skin
    // load finishes.
    CommandProcessor processor_;
};

TEST_F(CreatePlayerCommandTest, TheBirdIsBuiltAtThePreviewWithPhysicsOffAndCompletesWithItsSkin) {
    // The preview position is set before the command runs, since the bird is placed during
    // Process.
    GameConfiguration::Gameplay().LevelPreviewPositionX = 2.0f;
    GameConfiguration::Gameplay().LevelPreviewPositionY = -1.0f;
    auto command =
        Run({.PlayerPrefab = BirdTemplate::Create(), .UsePersistentSkinID = false, .SkinID = "2"});
    PlayerController* player = command->CreatedPlayer();
    ASSERT_NE(player, nullptr);
    // The bird already exists at this point; only its skin is outstanding. Code that needs the
    // finished look has to wait for completion, not just for a non-null player.
    EXPECT_FALSE(command->IsCompleted()) << "the skin comes from the catalogue";
    EXPECT_EQ(player->transform().position(), engine::Vector3(2.0f, -1.0f, 0.0f));
    // Body and collider both start switched off, so the bird neither falls nor touches anything
    // while it waits at the preview position.
    EXPECT_FALSE(player->Movement->Body->simulated());
    EXPECT_FALSE(player->Movement->BodyCollider->enabled());
    EXPECT_EQ(player->GetComponent<EntityIdentity>()->EntityID, "2");
    Step(3);
    EXPECT_TRUE(command->IsCompleted());
    EXPECT_EQ(player->Skin->LoadedSkinID(), "2");
}

// SkinIDToLoad is asked directly, without processing the command, so no bird is built here. While
// UsePersistentSkinID is true the SkinID "3" in the options is ignored; it counts only once the
// flag is turned off.
TEST_F(CreatePlayerCommandTest, ThePersistentSkinIsTheUsersOrTheDefault) {
    CreatePlayerCommandOptions options{
        .PlayerPrefab = BirdTemplate::Create(), .UsePersistentSkinID = true, .SkinID = "3"};
    EXPECT_EQ(CreatePlayerCommand(options).SkinIDToLoad(), "1") << "no user record yet";
    UserManager::Init("USRDATA");
    UserManager::LoadData().ChangePlayerSkin("4");
    EXPECT_EQ(CreatePlayerCommand(options).SkinIDToLoad(), "4");
    UserManager::LoadData().ChangePlayerSkin("");
    EXPECT_EQ(CreatePlayerCommand(options).SkinIDToLoad(), "1");
    options.UsePersistentSkinID = false;
    EXPECT_EQ(CreatePlayerCommand(options).SkinIDToLoad(), "3");
}

TEST_F(CreatePlayerCommandTest, WithoutATemplateTheCommandCompletesWithoutABird) {
    // The options carry no template. The command is finished as soon as Process returns, with no
    // frame run, and its player is null, so completion alone does not promise a bird.
    auto command = Run({});
    EXPECT_TRUE(command->IsCompleted());
    EXPECT_EQ(command->CreatedPlayer(), nullptr);
}

TEST_F(CreatePlayerCommandTest, EveryShippedSkinLoadsWithItsSpriteAndAnimatorTriggers) {
    // An assertion and not an expectation, because the next line takes the first element and needs
    // a list that is not empty.
    ASSERT_GE(ShippedBirdSkins().size(), 3u);
    EXPECT_EQ(ShippedBirdSkins().front().SkinID, "1") << "the default skin";
    // One bird wears all the skins in turn, so every round also checks that a new skin replaces
    // the one before it, even after a death animation.
    PlayerController& player = SpawnBird();
    for (const BirdSkinInfo& info : ShippedBirdSkins()) {
        SCOPED_TRACE(info.SkinID);
        // Starts as null in each round, so a non-null value proves that the callback ran for this
        // very skin.
        engine::GameObject* loaded = nullptr;
        player.LoadSkin(info.SkinID, [&loaded](engine::GameObject* skin) { loaded = skin; });
        Step(3);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(player.Skin->LoadedSkinID(), info.SkinID);
        // Looked up again each round, because the sprite and animator belong to the loaded skin
        // and not to the bird.
        auto* sprite = loaded->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->sprite(), SpriteIds::Bird(info.Palette, SpriteIds::kBirdIdle));
        PlayerSkinAnimator* animator = player.Skin->CurrentSkin();
        ASSERT_NE(animator, nullptr);
        for (int trigger :
             {PlayerSkinAnimator::LandTriggerId(), PlayerSkinAnimator::FlapTriggerId(),
              PlayerSkinAnimator::DieTriggerId()})
            EXPECT_TRUE(animator->Animator()->HasParameter(trigger));
        player.PlayFlapAnimation();
        Step();
        EXPECT_EQ(sprite->sprite(), SpriteIds::Bird(info.Palette, SpriteIds::kBirdFlapUp))
            << "the flap's picture shows";
        player.PlayDieAnimation({1.0f, 1.0f, 0.0f});
        ASSERT_NE(animator->DeathFx(), nullptr);
        EXPECT_TRUE(animator->DeathFx()->activeSelf());
    }
}

TEST_F(CreatePlayerCommandTest, ABouncyLandingHopsTheSkinOnceOnTheSpot) {
    PlayerController& player = SpawnBird();
    player.LoadSkin("1", {});
    Step(3);
    // The hop moves the skin's parent, not the bird itself, so it is measured in local coordinates
    // and the physics position stays out of it.
    engine::Transform& parent = player.Skin->ParentTransform();
    player.PlayLandAnimation(true);
    float highest = 0.0f;
    // 15 frames of 0.02 s give 0.3 s, within which the hop has to rise, fall and end.
    for (int frame = 0; frame < 15; ++frame) {
        Step();
        highest = std::max(highest, parent.localPosition().y);
    }
    // The height is sampled once per frame and can miss the exact peak, hence the tolerance.
    EXPECT_NEAR(highest, GameConfiguration::Gameplay().PlayerBouncePower, 0.05f);
    EXPECT_EQ(parent.localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f)) << "back on the spot";
}

}  // namespace
}  // namespace tovrin::test
