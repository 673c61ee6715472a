// The environment's small records: entity identity with custom data, the object tags, and the
// scene-wide tuning that GameConfigurationSetup publishes.

#include <gtest/gtest.h>

#include <string>

#include "frame/ExceptionThrower.h"
#include "gameplay/environment/EntityIdentity.h"
#include "gameplay/environment/GameConfiguration.h"
#include "gameplay/environment/SceneObjectTag.h"
#include "tests/gameplay/player/BirdTestSupport.h"

namespace tovrin::test {
namespace {

class EnvironmentRecordsTest : public test::BirdTest {
  protected:
    // Makes a new object on each call, so a test starts with an identity that holds no data.
    EntityIdentity& Identity() {
        return engine::GameObject::Create("Entity").AddComponent<EntityIdentity>();
    }
};

TEST_F(EnvironmentRecordsTest, CustomDataKeepsAValuePerKeyAndRefusesADuplicateKey) {
    EntityIdentity& identity = Identity();
    EXPECT_FALSE(identity.HasCustomData("IDX")) << "created on first use";
    identity.SetCustomData<int>("IDX", 7);
    EXPECT_EQ(identity.GetCustomData<int>("IDX"), 7);
    // A try block is used instead of EXPECT_THROW because the message is checked as well: it has
    // to end with the key that was refused. ADD_FAILURE is reached only if nothing was thrown.
    try {
        identity.SetCustomData<int>("IDX", 8);
        ADD_FAILURE() << "a key already present must fail";
    } catch (const GameException& error) {
        EXPECT_EQ(std::string(error.what()),
                  std::string(EntityIdentity::DUPLICATE_KEY_MESSAGE) + "IDX");
    }
    EXPECT_EQ(identity.GetCustomData<int>("IDX"), 7) << "the first value stays";

    // The raiser's switch is global, so it is turned back on right after the one call; left off,
    // it would also silence the errors that later tests expect.
    ExceptionThrower::SetIsEnabled(false);
    identity.SetCustomData<int>("IDX", 9);
    ExceptionThrower::SetIsEnabled(true);
    // Switching the raiser off only removes the exception. The duplicate is still refused, so
    // neither 8 nor 9 has replaced the 7.
    EXPECT_EQ(identity.GetCustomData<int>("IDX"), 7) << "with the raiser off it is ignored";
}

TEST_F(EnvironmentRecordsTest, CustomDataOfAMissingKeyOrAnotherTypeIsTheEmptyValue) {
    EntityIdentity& identity = Identity();
    EXPECT_EQ(identity.GetCustomData<int>("none"), 0) << "no dictionary yet";
    identity.SetCustomData<std::string>("name", "robin");
    EXPECT_EQ(identity.GetCustomData<std::string>("name"), "robin");
    // The stored type has to match the one asked for. A string read as int is neither converted
    // nor an error, it gives 0 just like a missing key.
    EXPECT_EQ(identity.GetCustomData<int>("name"), 0) << "another type";
    EXPECT_EQ(identity.GetCustomData<std::string>("missing"), "");
    EXPECT_EQ(identity.EntityType, EntityType::Unset);
}

struct TagCase {
    const char* tag;
    // The expected answer of each of the four checks for this tag; at most one is true in a row.
    bool player, platform, preview, bounds;
};

TEST_F(EnvironmentRecordsTest, TagChecksMatchTheirOwnTagOnlyAndRefuseNoObject) {
    // The match is on the whole tag and its case: PreviewPlatform does not count as a Platform,
    // and player in lower case is not the Player.
    const TagCase cases[] = {
        {"Player", true, false, false, false},          {"Platform", false, true, false, false},
        {"PreviewPlatform", false, false, true, false}, {"LevelBounds", false, false, false, true},
        {"Untagged", false, false, false, false},       {"player", false, false, false, false},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.tag);
        engine::GameObject& object =
            engine::GameObject::Create(engine::GameObjectDef{.name = "Tagged", .tag = c.tag});
        EXPECT_EQ(SceneObjectTagExtension::IsPlayer(&object), c.player);
        EXPECT_EQ(SceneObjectTagExtension::IsPlatform(&object), c.platform);
        EXPECT_EQ(SceneObjectTagExtension::IsPreviewPlatform(&object), c.preview);
        EXPECT_EQ(SceneObjectTagExtension::IsLevelBounds(&object), c.bounds);
    }
    // No object gives false and not an error, so callers can pass a pointer without checking it
    // first.
    EXPECT_FALSE(SceneObjectTagExtension::IsPlayer(nullptr));
    EXPECT_FALSE(SceneObjectTagExtension::IsPlatform(nullptr));
    EXPECT_FALSE(SceneObjectTagExtension::IsPreviewPlatform(nullptr));
    EXPECT_FALSE(SceneObjectTagExtension::IsLevelBounds(nullptr));
}

TEST_F(EnvironmentRecordsTest, TheSetupPublishesItsRecordsWhenCreated) {
    // Kept to compare with a field that the test never changes.
    const GameplayConfigurationData defaults{};
    // Before a setup exists the built-in values are served: spacing 4, boundary size 14 and a
    // spawn animation of 1 second.
    EXPECT_FLOAT_EQ(GameConfiguration::Gameplay().LevelItemSpacing, 4.0f);
    EXPECT_FLOAT_EQ(GameConfiguration::Gameplay().BoundarySize, 14.0f);
    EXPECT_FLOAT_EQ(GameConfiguration::Animation().PlatformSpawnAnimationDuration, 1.0f);
    GameplayConfigurationData gameplay;
    gameplay.LevelItemSpacing = 5.0f;
    gameplay.PlayerResetDelay = 0.25f;
    GameplayAnimationConfigurationData animation;
    animation.PlatformSpawnAnimationDuration = 0.5f;
    // Creating the component is enough to publish: no step is run between this line and the
    // checks.
    engine::GameObject::Create("Setup").AddComponent<GameConfigurationSetup>(gameplay, animation);
    EXPECT_FLOAT_EQ(GameConfiguration::Gameplay().LevelItemSpacing, 5.0f);
    EXPECT_FLOAT_EQ(GameConfiguration::Gameplay().PlayerResetDelay, 0.25f);
    // The records are published whole, so a field left alone in gameplay arrives with its default
    // value.
    EXPECT_FLOAT_EQ(GameConfiguration::Gameplay().InputDelayOnGameStart,
                    defaults.InputDelayOnGameStart);
    EXPECT_FLOAT_EQ(GameConfiguration::Animation().PlatformSpawnAnimationDuration, 0.5f);
}

}  // namespace
}  // namespace tovrin::test
