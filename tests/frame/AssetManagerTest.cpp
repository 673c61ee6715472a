/*
 * Exercises the asset database, the manager that looks definitions up in it, and the loader that
 * creates objects from templates. Loading has two paths: content held directly by a definition
 * reaches the callback before the call returns, while content named by a catalogue reference
 * arrives on a later frame. The second path needs an AsyncOperationSystem registered as a
 * singleton, which the fixture sets up first. Failures differ too: a missing definition calls back
 * with null at once, but a failed catalogue load logs an error and never calls back.
 */
#include "frame/AssetManager.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetCatalogue.h"
#include "engine/device/Random.h"
#include "frame/AsyncOperationSystem.h"
#include "frame/CatalogueLoader.h"
#include "frame/SingletonInstance.h"
#include "tests/frame/FrameTestSupport.h"

namespace tovrin::test {
namespace {

struct Clip {
    std::string name;
};
// The two definition types add nothing to their base, so a typed lookup can tell them apart by
// type alone.
class SkinDefinition : public AssetDefinition {};
class AudioDefinition : public AssetDefinition {};

// Sets the id and returns the same pointer as its base type, so that a definition can be made and
// added in one expression.
std::shared_ptr<AssetDefinition> Define(std::shared_ptr<AssetDefinition> definition,
                                        const char* id) {
    definition->AssetID_ = id;
    return definition;
}

class AssetManagerTest : public test::FrameTest {
  protected:
    // Starts with two definitions, the skin "robin" and the sound "jump". The manager shares
    // database_ rather than owning a copy, so what a test adds or changes through one is seen
    // through the other.
    AssetManagerTest() {
        engine::GameObject& host = engine::GameObject::Create("Runner");
        SingletonInstance::RegisterOnObject(host.AddComponent<AsyncOperationSystem>());
        database_->Add(Define(std::make_shared<SkinDefinition>(), "robin"));
        database_->Add(Define(std::make_shared<AudioDefinition>(), "jump"));
        manager_ = &engine::GameObject::Create("Skins").AddComponent<AssetManager>();
        manager_->Database_ = database_;
    }
    // Registrations belong to the catalogue class and not to this fixture, so they would otherwise
    // still be there for the next test.
    ~AssetManagerTest() override { engine::AssetCatalogue::ClearRegistrations(); }

    std::shared_ptr<AssetDatabase> database_ = std::make_shared<AssetDatabase>();
    AssetManager* manager_;
};

TEST_F(AssetManagerTest, FindAssetAnswersOnlyDefinitionsOfTheAskedType) {
    EXPECT_NE(manager_->FindAsset<SkinDefinition>("robin"), nullptr);
    // The id exists but names a skin, so asking for a sound gives null. Asking for the base type
    // accepts either kind, and ids are matched with their case.
    EXPECT_EQ(manager_->FindAsset<AudioDefinition>("robin"), nullptr);
    EXPECT_NE(manager_->FindAsset<AssetDefinition>("jump"), nullptr);
    EXPECT_EQ(manager_->FindAsset<AssetDefinition>("Robin"), nullptr);
    // Drops only the manager's pointer; the fixture still holds the database. A manager without
    // one answers null and an empty list.
    manager_->Database_.reset();
    EXPECT_EQ(manager_->FindAsset<AssetDefinition>("robin"), nullptr);
    EXPECT_TRUE(manager_->GetAssets().empty());
}

TEST_F(AssetManagerTest, TheDatabaseAddsOnceAndRemovesByIdOrDefinition) {
    auto robin = database_->FindAsset("robin");
    // "robin" is already there and null is not stored, so the count stays at the fixture's two.
    database_->Add(robin);
    database_->Add(nullptr);
    EXPECT_EQ(database_->AssetCount(), 2);
    database_->Remove("jump");
    EXPECT_EQ(database_->AssetCount(), 1);
    database_->Remove(robin);
    EXPECT_EQ(database_->AssetCount(), 0);
    EXPECT_EQ(database_->AnyAsset(), nullptr);
}

TEST_F(AssetManagerTest, AnyAssetDrawsWithTheEngineRandomNumbers) {
    for (int i = 0; i < 3; ++i) database_->Add(Define(std::make_shared<SkinDefinition>(), "x"));
    // Seeding with the same number twice must repeat the same eight draws. They are compared by
    // pointer, because the added definitions all have the id "x".
    engine::Random::InitState(7);
    std::vector<AssetDatabase::Definition> first;
    for (int i = 0; i < 8; ++i) first.push_back(database_->AnyAsset());
    engine::Random::InitState(7);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(database_->AnyAsset(), first[static_cast<size_t>(i)]);
}

TEST_F(AssetManagerTest, DirectContentIsDeliveredBeforeLoadReturns) {
    auto definition = manager_->FindAsset<AssetDefinition>("jump");
    // With this flag off the content comes from AssetValue_. No frame runs in this test, so the
    // checks hold only if both callbacks are called inside LoadAssetAsync.
    definition->IsCatalogueAsset_ = false;
    definition->AssetValue_ = AssetValue::Of(std::make_shared<Clip>(Clip{"jump.wav"}));
    std::string delivered;
    bool wrongTypeCalled = false;
    manager_->LoadAssetAsync<Clip>(
        "jump", [&](std::shared_ptr<Clip> clip) { delivered = clip ? clip->name : "nothing"; });
    // Content of another type is still answered, with null, so a caller waiting for the callback
    // is not left hanging.
    manager_->LoadAssetAsync<std::string>(
        "jump", [&](std::shared_ptr<std::string> text) { wrongTypeCalled = text == nullptr; });
    EXPECT_EQ(delivered, "jump.wav");
    EXPECT_TRUE(wrongTypeCalled);
}

TEST_F(AssetManagerTest, AMissingDefinitionCallsBackWithNothingAtOnce) {
    // Turns true only if the callback runs and receives null; a call with a clip would leave it
    // false.
    bool called = false;
    manager_->LoadAssetAsync<Clip>("unknown",
                                   [&](std::shared_ptr<Clip> clip) { called = clip == nullptr; });
    EXPECT_TRUE(called);
}

TEST_F(AssetManagerTest, CatalogueContentArrivesOnALaterFrame) {
    engine::AssetCatalogue::Register<Clip>("audio/jump",
                                           [] { return std::make_shared<Clip>(Clip{"cat.wav"}); });
    auto definition = manager_->FindAsset<AssetDefinition>("jump");
    definition->AssetReference_ = "audio/jump";
    std::string delivered;
    manager_->LoadAssetAsync<Clip>(definition,
                                   [&](std::shared_ptr<Clip> clip) { delivered = clip->name; });
    // Nothing has arrived yet, as no frame has run. The callback writes to this local later, so
    // the local must outlive the frames below.
    EXPECT_EQ(delivered, "");
    engine().RunFrames(3);
    EXPECT_EQ(delivered, "cat.wav");
}

TEST_F(AssetManagerTest, ACatalogueLoadThatDeliversNothingRaisesFailedToLoadAsset) {
    auto definition = manager_->FindAsset<AssetDefinition>("robin");
    definition->AssetReference_ = "skins/missing";
    bool called = false;
    // The reference has no registration. Unlike a missing definition, this failure does not reach
    // the callback, so a caller learns of it from the log alone.
    manager_->LoadAssetAsync<Clip>(definition, [&](std::shared_ptr<Clip>) { called = true; });
    engine().RunFrames(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log_.Contains("Failed to load asset."));
    EXPECT_TRUE(log_.Contains("Runner"));  // logged with the routine's host
}

TEST_F(AssetManagerTest, TheLoaderInstantiatesTemplatesByIdAndAnEmptyIdGivesNothingAtOnce) {
    engine::AssetCatalogue::RegisterTemplate(
        "ui/popup",
        engine::Template("Popup", [](const engine::TemplateContext& at) -> engine::GameObject& {
            return at.CreateRoot("Popup");
        }));
    bool emptyCalled = false;
    // An empty id is answered with null before the call returns, whereas the real template below
    // needs frames to run.
    CatalogueLoader::InstantiateAsync("", [&](engine::GameObject* o) { emptyCalled = !o; });
    EXPECT_TRUE(emptyCalled);
    engine::Ref<engine::GameObject> instance;
    CatalogueLoader::InstantiateAsync("ui/popup", [&](engine::GameObject* o) { instance = o; });
    engine().RunFrames(3);
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->name(), "Popup");
}

}  // namespace
}  // namespace tovrin::test
