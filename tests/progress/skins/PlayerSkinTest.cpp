// The skin loading path: SkinManager over the "SKIN_ASSETS" manager, PlayerSkin's replace and
// attach rules, the skin animator's triggers and death effect, and the skin definition.

#include "progress/skins/PlayerSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetCatalogue.h"
#include "frame/AssetManager.h"
#include "frame/AsyncOperationSystem.h"
#include "frame/SingletonInstance.h"
#include "progress/skins/PlayerDeathAnimation.h"
#include "progress/skins/PlayerSkinAnimator.h"
#include "progress/skins/PlayerSkinAssetDefinition.h"
#include "progress/skins/SkinManager.h"
#include "tests/frame/FrameTestSupport.h"

namespace tovrin::test {
namespace {

// Declares the three triggers that `PlayerSkinAnimator` fires; the names must match those it uses.
engine::AnimatorController SkinController() {
    auto trigger = [](const char* name) {
        return engine::AnimatorParameterDef{.name = name,
                                            .type = engine::AnimatorParameterType::Trigger};
    };
    return std::make_shared<engine::AnimatorControllerDef>(engine::AnimatorControllerDef{
        .parameters = {trigger("Land"), trigger("Flap"), trigger("Die")},
        .states = {{.name = "Idle", .loop = true}}});
}

// Builds the death effect inactive, so that it is `Die` that makes it visible. Its half second
// lasts 30 frames at the 60 frames per second these tests run at.
engine::Template DeathFx() {
    return engine::Template{
        "DeathFx", [](const engine::TemplateContext& at) -> engine::GameObject& {
            engine::GameObject& root =
                at.CreateRoot(engine::GameObjectDef{.name = "DeathFx", .active = false});
            root.AddComponent<PlayerDeathAnimation>().DeathDuration = 0.5f;
            return root;
        }};
}

/// A skin whose root sits 0.25 above its parent.
engine::Template SkinTemplate(const std::string& id) {
    // The id is captured by value because the builder runs later, when the reference passed to
    // `SkinTemplate` may no longer be valid.
    return engine::Template{
        "Skin" + id, [id](const engine::TemplateContext& at) -> engine::GameObject& {
            // The offset is deliberately not zero, so a test can tell whether attaching the skin
            // kept its local placement.
            engine::GameObject& root = at.CreateRoot(
                engine::GameObjectDef{.name = "Skin" + id, .localPosition = {0.0f, 0.25f, 0.0f}});
            auto& animator = root.AddComponent<engine::Animator>(SkinController());
            auto& skin = root.AddComponent<PlayerSkinAnimator>();
            skin.Animator_ = &animator;
            skin.DeathFxPrefab_ = DeathFx();
            return root;
        }};
}

class PlayerSkinTest : public test::FrameTest {
  protected:
    // Catalogue registrations are static and would otherwise remain for the next test.
    ~PlayerSkinTest() override { engine::AssetCatalogue::ClearRegistrations(); }

    /// The "SKIN_ASSETS" manager with skins given directly (`direct`) or from the catalogue.
    AssetManager& Manager() {
        // Created on first use, so a test that adds no skin runs without any "SKIN_ASSETS" manager
        // at all, which is a case of its own.
        if (!manager_) {
            engine::GameObject& object = engine::GameObject::Create("SkinAssets");
            manager_ = &object.AddComponent<AssetManager>();
            manager_->Database_ = std::make_shared<AssetDatabase>();
            SingletonInstance::RegisterOnObject(*manager_, std::string(SkinManager::SKIN_ASSETS),
                                                false);
        }
        return *manager_;
    }

    // A direct skin carries its template and arrives within the `LoadSkin` call. A catalogue skin
    // carries only a key and arrives some frames later, so tests with `direct` set to false also
    // call `AddAsyncRunner` and run frames.
    void AddSkin(const std::string& id, bool direct = true) {
        auto definition = std::make_shared<PlayerSkinAssetDefinition>();
        definition->SetAssetID(id);
        definition->IsCatalogueAsset_ = !direct;
        if (direct) {
            definition->AssetValue_ =
                AssetValue::Of(std::make_shared<engine::Template>(SkinTemplate(id)));
        } else {
            definition->AssetReference_ = "Skins/" + id;
            // The key must be the same text as `AssetReference_` above, or the load would not find
            // the template.
            engine::AssetCatalogue::RegisterTemplate("Skins/" + id, SkinTemplate(id));
        }
        Manager().Database_->Add(definition);
    }

    // Provides the object that drives asynchronous loads; it has to exist before a catalogue skin
    // is requested.
    void AddAsyncRunner() {
        engine::GameObject& host = engine::GameObject::Create("AsyncOperations");
        SingletonInstance::RegisterOnObject(host.AddComponent<AsyncOperationSystem>(), false);
    }

    /// A bird with its skin holder and the skin's parent "SkinParent".
    PlayerSkin& Bird() {
        engine::GameObject& bird = engine::GameObject::Create("Bird");
        engine::GameObject& parent = engine::GameObject::Create("SkinParent", bird.transform());
        PlayerSkin& skin = bird.AddComponent<PlayerSkin>();
        // Loaded skins are attached under this object, not under the bird itself, so its child
        // count shows how many skins are present.
        skin.ParentTransform_ = &parent;
        return skin;
    }

    /// Loads and records what the callback got; `calls` counts the callbacks.
    void Load(PlayerSkin& skin, const std::string& id) {
        skin.LoadSkin(id, [this](engine::GameObject* object) {
            ++calls_;
            got_ = object;
        });
    }

    AssetManager* manager_ = nullptr;
    int calls_ = 0;
    // The object from the latest callback, null when that load gave nothing. It is a plain pointer
    // and does not notice when the skin is destroyed.
    engine::GameObject* got_ = nullptr;
};

TEST_F(PlayerSkinTest, WithoutTheSkinAssetsEveryLookupFindsNothing) {
    bool called = false;
    // Even with no manager the callback must run, with null and before `LoadSkin` returns, so a
    // caller waiting for it is not left hanging.
    SkinManager::LoadSkin("1", [&called](engine::GameObject* skin) {
        called = true;
        EXPECT_EQ(skin, nullptr);
    });
    EXPECT_TRUE(called) << "at once";
    EXPECT_EQ(SkinManager::FindSkin("1"), nullptr);
    EXPECT_EQ(SkinManager::AnySkinID(), "");
    EXPECT_TRUE(SkinManager::GetAssets().empty());
}

TEST_F(PlayerSkinTest, TheManagerListsSkinsOnlyAndDrawsARandomOne) {
    AddSkin("1");
    AddSkin("2");
    AddSkin("3");
    // A plain definition in the same database, used to show that listing and lookup filter by kind
    // and not just by id.
    auto other = std::make_shared<AssetDefinition>();
    other->SetAssetID("sound");
    Manager().Database_->Add(other);
    EXPECT_EQ(SkinManager::GetAssets().size(), 3u);
    EXPECT_EQ(SkinManager::FindSkin("2")->AssetID(), "2");
    EXPECT_EQ(SkinManager::FindSkin("sound"), nullptr) << "a definition of another kind";
    std::set<std::string> drawn;
    // With four definitions drawn evenly, one of them is missed in all 40 draws with a chance of
    // (3/4)^40, about 1 in 100,000, so the random draw does not make the test unsteady.
    for (int i = 0; i < 40; ++i) drawn.insert(SkinManager::AnySkinID());
    drawn.erase("");  // the non-skin definition draws nothing
    EXPECT_EQ(drawn, (std::set<std::string>{"1", "2", "3"}));
}

TEST_F(PlayerSkinTest, ASkinIsAttachedUnderItsParentKeepingItsLocalPlacement) {
    AddSkin("1");
    PlayerSkin& skin = Bird();
    // Moves the bird before loading. The skin keeps its local height of 0.25, so it ends up at 1 +
    // 0.25 = 1.25 in the world; keeping its world position instead would fail the checks below.
    skin.transform().SetPosition({5.0f, 1.0f, 0.0f});
    Load(skin, "1");
    ASSERT_EQ(calls_, 1);
    ASSERT_NE(got_, nullptr);
    EXPECT_EQ(got_->transform().parent(), &skin.ParentTransform());
    EXPECT_EQ(got_->transform().localPosition(), engine::Vector3(0.0f, 0.25f, 0.0f));
    EXPECT_EQ(got_->transform().position(), engine::Vector3(5.0f, 1.25f, 0.0f));
    EXPECT_EQ(skin.LoadedSkinID(), "1");
    EXPECT_EQ(skin.CurrentSkin(), got_->GetComponent<PlayerSkinAnimator>());
}

TEST_F(PlayerSkinTest, TheSkinAlreadyLoadedCallsBackAtOnceWithTheSameObject) {
    AddSkin("1", false);
    AddAsyncRunner();
    PlayerSkin& skin = Bird();
    Load(skin, "1");
    EXPECT_EQ(calls_, 0) << "a catalogue skin arrives later";
    // Gives the catalogue load time to finish; until then no callback has run.
    engine().RunFrames(3);
    ASSERT_EQ(calls_, 1);
    engine::GameObject* first = got_;
    // The id matches the loaded skin, so no new load starts and the object at hand is passed back
    // directly.
    Load(skin, "1");
    EXPECT_EQ(calls_, 2) << "at once";
    EXPECT_EQ(got_, first);
}

TEST_F(PlayerSkinTest, AnotherSkinReplacesTheCurrentOne) {
    AddSkin("1");
    AddSkin("2");
    PlayerSkin& skin = Bird();
    Load(skin, "1");
    // A `Ref` turns false once its object is destroyed, which the plain `got_` could not show, and
    // `got_` is overwritten by the next load anyway.
    engine::Ref<engine::GameObject> first = got_;
    Load(skin, "2");
    // One frame lets the destruction of the old skin take effect before it is checked.
    engine().Step();
    EXPECT_FALSE(first) << "the old skin is destroyed";
    EXPECT_EQ(skin.LoadedSkinID(), "2");
    EXPECT_EQ(skin.ParentTransform().childCount(), 1);
}

TEST_F(PlayerSkinTest, AFailedLoadLeavesNoSkinAndTheSameIdLoadsAgain) {
    AddSkin("1");
    PlayerSkin& skin = Bird();
    Load(skin, "1");
    // The failed load must clear the loaded id together with the skin. If "1" stayed recorded, the
    // later request for it would count as already loaded and bring no new skin.
    Load(skin, "missing");
    EXPECT_EQ(got_, nullptr);
    EXPECT_EQ(skin.CurrentSkin(), nullptr);
    EXPECT_EQ(skin.LoadedSkinID(), "");
    engine().Step();
    Load(skin, "1");
    ASSERT_NE(got_, nullptr) << "the earlier skin loads again";
    EXPECT_EQ(skin.LoadedSkinID(), "1");
}

TEST_F(PlayerSkinTest, OnlyTheLatestRequestIsAttached) {
    AddSkin("1", false);
    AddSkin("2", false);
    AddAsyncRunner();
    PlayerSkin& skin = Bird();
    // Collects each delivery, since the fixture's `Load` keeps only the last one and here the
    // order of both matters.
    std::vector<engine::GameObject*> arrivals;
    skin.LoadSkin("1", [&arrivals](engine::GameObject* o) { arrivals.push_back(o); });
    // Requested while "1" is still on its way, which makes that first request outdated. Both
    // callbacks must still run, the first with null.
    skin.LoadSkin("2", [&arrivals](engine::GameObject* o) { arrivals.push_back(o); });
    engine().RunFrames(4);
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[0], nullptr) << "the superseded request is told nothing arrived";
    ASSERT_NE(arrivals[1], nullptr);
    EXPECT_EQ(skin.LoadedSkinID(), "2");
    EXPECT_EQ(skin.ParentTransform().childCount(), 1) << "the stale skin was destroyed";
}

TEST_F(PlayerSkinTest, ASkinArrivingAfterTheBirdWentAwayIsDestroyed) {
    AddSkin("1", false);
    AddAsyncRunner();
    PlayerSkin& skin = Bird();
    Load(skin, "1");
    // Removes the bird at once, with the load still pending. The callback must still run, with
    // null, and the skin that arrives must not be left in the scene without an owner.
    engine::DestroyImmediate(skin.gameObject());
    engine().RunFrames(4);
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(got_, nullptr);
    EXPECT_EQ(engine::GameObject::Find("Skin1"), nullptr);
}

TEST_F(PlayerSkinTest, TheSkinAnimatorFiresItsTriggersAndReusesOneDeathEffect) {
    AddSkin("1");
    PlayerSkin& skin = Bird();
    Load(skin, "1");
    PlayerSkinAnimator& animator = *skin.CurrentSkin();
    animator.Land();
    animator.Flap();
    animator.Die({3.0f, -2.0f, 0.0f});
    std::vector<std::string> fired;
    // The controller side records triggers in the order they were fired, so this checks both the
    // names and the sequence.
    for (const engine::AnimatorRecord& r : animator.Animator()->firedTriggers())
        fired.push_back(r.name);
    EXPECT_EQ(fired, (std::vector<std::string>{"Land", "Flap", "Die"}));

    engine::GameObject* fx = animator.DeathFx();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_EQ(fx->transform().position(), engine::Vector3(3.0f, -2.0f, 0.0f));
    engine().RunFrames(20);  // a third of a second
    EXPECT_TRUE(fx->activeSelf()) << "still showing at 1/3 s";
    // Brings the total to 40 frames, two thirds of a second, which is past the effect's duration
    // of 0.5 s.
    engine().RunFrames(20);
    EXPECT_FALSE(fx->activeSelf()) << "hidden after its duration";

    // A second death at another place must show the same effect object again, moved to the new
    // position, even though it was hidden in between.
    animator.Die({6.0f, 0.0f, 0.0f});
    EXPECT_EQ(animator.DeathFx(), fx) << "made once, reused";
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_EQ(fx->transform().position(), engine::Vector3(6.0f, 0.0f, 0.0f));
}

struct UnlockCase {
    int progress;
    int required;
    bool unlocked;
};

TEST_F(PlayerSkinTest, ASkinDefinitionIsUnlockedOnceItsProgressReachesTheRequirement) {
    // The comparison is "at least": 9 of 10 is locked, 1 of 1 and 11 of 10 are unlocked, and a
    // requirement of 0 is met from the start.
    const UnlockCase cases[] = {
        {0, 1, false}, {1, 1, true}, {9, 10, false}, {11, 10, true}, {0, 0, true}};
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.progress) + " of " + std::to_string(c.required));
        PlayerSkinAssetDefinition definition;
        definition.UnlockProgress = c.progress;
        definition.UnlockRequiredProgress = c.required;
        EXPECT_EQ(definition.IsUnlocked(), c.unlocked);
    }
    // The default requirement is 1, so a definition that does not set one stays locked at progress
    // 0.
    EXPECT_EQ(PlayerSkinAssetDefinition{}.UnlockRequiredProgress, 1);
}

}  // namespace
}  // namespace tovrin::test
