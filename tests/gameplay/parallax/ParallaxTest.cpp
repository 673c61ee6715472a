// The parallax background: layers that follow at a fraction of the target's speed and wrap by
// whole texture widths, the bottom strip, the manager's one active background and loads, the
// creating command, and the shipped backgrounds.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/ProceduralArt.h"
#include "engine/camera/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/AssetManager.h"
#include "frame/CommandProcessor.h"
#include "gameplay/camera/CameraReference.h"
#include "gameplay/camera/FollowPlayerPositionX.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/parallax/CreateParallaxBackgroundCommand.h"
#include "gameplay/parallax/ParallaxBackground.h"
#include "gameplay/parallax/ParallaxBackgroundController.h"
#include "gameplay/parallax/ParallaxManager.h"
#include "scenes/gameplay/CameraRig.h"
#include "scenes/gameplay/ParallaxBackgrounds.h"
#include "tests/gameplay/player/BirdTestSupport.h"

namespace tovrin::test {
namespace {

using test::Switch;

constexpr const char* kStripe = "test/stripe";  ///< 400 px at 100 px per unit: 4 units wide

// Shared set-up for the parallax tests: a striped sprite of known width, bare layers and targets
// that a test ticks by hand, and a background manager made only when a test asks for it. The
// sprite lives in the global library, so SetUp and TearDown have to stay a matching pair.
class ParallaxTest : public test::BirdTest {
  protected:
    void SetUp() override {
        BirdTest::SetUp();
        // The paint callback draws nothing, because these tests read only sizes and positions. 400
        // by 50 px gives 4 by 0.5 units.
        engine::SpriteLibrary::Global().Register(
            {.id = kStripe, .width = 400, .height = 50, .paint = [](engine::PixelBuffer&) {}});
    }
    void TearDown() override {
        // The library outlives the fixture, so the sprite is taken out here or it would still be
        // registered for later tests.
        engine::SpriteLibrary::Global().Remove(kStripe);
        BirdTest::TearDown();
    }

    // Makes a layer with the same multiplier on both axes. Setup is left to the test, because the
    // layer measures movement from where the target stands at that moment.
    ParallaxBackground& Layer(const char* sprite, float multiplier) {
        engine::GameObject& object = engine::GameObject::Create("Layer");
        auto& renderer = object.AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = sprite});
        auto& layer = object.AddComponent<ParallaxBackground>();
        // The renderer is wired before any Setup, since TextureUnitSizeX is expected to match its
        // sprite straight after that call.
        layer.Renderer = &renderer;
        layer.ParallaxEffectMultiplierX = multiplier;
        layer.ParallaxEffectMultiplierY = multiplier;
        return layer;
    }

    // Despite its name the object is no real bird: the layers need nothing but its transform, so
    // it carries no player components.
    engine::GameObject& Target(float x) {
        engine::GameObject& target = engine::GameObject::Create("Bird");
        target.transform().SetPosition({x, 0.0f, 0.0f});
        return target;
    }

    /// A background template with one layer and a strip, registered in a manager under `id`.
    void AddBackgroundAsset(const std::string& id) {
        // The first call creates the manager and later calls add to the same database, so a test
        // can register several ids. Before the first call there is no manager at all, which the
        // test for the missing manager depends on.
        if (!assets_) {
            engine::GameObject& object = engine::GameObject::Create("Backgrounds");
            assets_ = &object.AddComponent<AssetManager>();
            assets_->Database_ = std::make_shared<AssetDatabase>();
            SingletonInstance::RegisterOnObject(
                *assets_, std::string(ParallaxManager::PARALLAX_BACKGROUND_ASSETS), false);
        }
        auto definition = std::make_shared<AssetDefinition>();
        definition->SetAssetID(id);
        // Marks the asset as direct rather than from the catalogue, so a load answers within the
        // call itself and Load can return the object.
        definition->IsCatalogueAsset_ = false;
        // The id is captured by value because the template builds its object on a later load, when
        // the parameter of this method is long gone.
        auto tpl = std::make_shared<engine::Template>(
            "Background" + id, [id](const engine::TemplateContext& at) -> engine::GameObject& {
                engine::GameObject& root = at.CreateRoot("Background" + id);
                auto& controller = root.AddComponent<ParallaxBackgroundController>();
                engine::GameObject& strip = engine::GameObject::Create("Strip", root.transform());
                controller.BottomForegroundSprite = &strip.AddComponent<engine::SpriteRenderer>(
                    engine::SpriteRendererDef{.sprite = kStripe, .size = {12.0f, 1.0f}});
                // The strip doubles as the background's only layer, so one renderer serves both as
                // the bottom strip and as the layer's picture. No multiplier is set, which leaves
                // the layer on its defaults.
                auto& layer = strip.AddComponent<ParallaxBackground>();
                layer.Renderer = controller.BottomForegroundSprite;
                controller.Backgrounds.emplace_back(&layer);
                return root;
            });
        definition->AssetValue_ = AssetValue::Of(tpl);
        assets_->Database_->Add(definition);
    }

    /// Loads `id`; the loaded object, or nullptr; `called` tells whether the callback ran.
    engine::GameObject* Load(const std::string& id, bool& called) {
        // The lambda writes to this local and to the caller's flag by reference, so the helper
        // fits only loads that call back before LoadParallaxBackground returns.
        engine::GameObject* loaded = nullptr;
        called = false;
        ParallaxManager::LoadParallaxBackground(id, [&](engine::GameObject* background) {
            called = true;
            loaded = background;
        });
        return loaded;
    }

    // Null until the first AddBackgroundAsset. The component belongs to its game object; this is
    // only a pointer to it.
    AssetManager* assets_ = nullptr;
};

TEST_F(ParallaxTest, ALayerMovesByTheTargetsMovementTimesItsMultipliers) {
    ParallaxBackground& layer = Layer(kStripe, 0.5f);
    engine::GameObject& bird = Target(0.0f);
    layer.Setup(&bird);
    EXPECT_FLOAT_EQ(layer.TextureUnitSizeX, 4.0f);
    bird.transform().SetPosition({10.0f, 2.0f, 0.0f});
    layer.ParallaxEffectMultiplierX = 0.5f;
    // With the real width of 4 the layer would follow to 5, find itself 5 short of the target at
    // 10 and step on to 9, which would hide the plain follow distance.
    layer.TextureUnitSizeX = 100.0f;  // no wrap in this case
    layer.Tick();
    EXPECT_FLOAT_EQ(layer.transform().position().x, 5.0f);
    EXPECT_FLOAT_EQ(layer.transform().position().y, 1.0f);
    // The position is remembered so that the next tick counts only the movement made since this
    // one.
    EXPECT_EQ(layer.LastTargetPosition, engine::Vector3(10.0f, 2.0f, 0.0f));
}

// One jump of the target and where the layer should end up, for a texture 4 units wide.
struct WrapCase {
    const char* name;
    float layerX;
    float targetX;  ///< the target jumps here (multiplier 0: the layer does not follow)
    float expectedX;
};

TEST_F(ParallaxTest, ALayerAWidthOrMoreAwayStepsByWholeTextureWidthsTowardsTheTarget) {
    // The step is the distance cut down to whole widths, towards zero. From 1 to 11 is 10, which
    // holds two widths, so the layer moves 8 to 9. A distance of -6 gives -4; rounding down
    // instead would give -8 and overshoot the target.
    const WrapCase cases[] = {
        {"less than a width away stays", 0.0f, 3.9f, 0.0f},
        {"exactly a width", 0.0f, 4.0f, 4.0f},
        {"one and a half widths", 0.0f, 6.0f, 4.0f},
        {"two and a half widths", 1.0f, 11.0f, 9.0f},
        {"behind the layer", 0.0f, -6.0f, -4.0f},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParallaxBackground& layer = Layer(kStripe, 0.0f);
        layer.transform().SetPosition({c.layerX, 0.0f, 0.0f});
        engine::GameObject& bird = Target(0.0f);
        // Setup runs while the target is still at 0, so the jump below counts as movement. The
        // zero multiplier cancels the following, and whatever the layer moves comes from wrapping
        // alone.
        layer.Setup(&bird);
        bird.transform().SetPosition({c.targetX, 0.0f, 0.0f});
        layer.Tick();
        EXPECT_FLOAT_EQ(layer.transform().position().x, c.expectedX);
        const float steps = (layer.transform().position().x - c.layerX) / 4.0f;
        EXPECT_FLOAT_EQ(steps, std::round(steps)) << "whole widths: the tiles do not jump";
    }
}

TEST_F(ParallaxTest, ALayerWithoutASpriteRecentresOnTheTargetEveryTick) {
    ParallaxBackground& layer = Layer("", 0.5f);
    engine::GameObject& bird = Target(3.0f);
    layer.Setup(&bird);
    // A width of zero leaves no whole widths to count, so the layer takes the target's x instead
    // of stepping.
    EXPECT_FLOAT_EQ(layer.TextureUnitSizeX, 0.0f);
    layer.Tick();
    EXPECT_FLOAT_EQ(layer.transform().position().x, 3.0f);
    // Following alone would add half of the 0.5 movement and stop at 3.25; ending on 3.5 shows
    // that the recentring decides.
    bird.transform().SetPosition({3.5f, 0.0f, 0.0f});
    layer.Tick();
    EXPECT_FLOAT_EQ(layer.transform().position().x, 3.5f);
}

TEST_F(ParallaxTest, WithoutATargetATickDoesNothingAndSetSpriteTakesTheNativeSize) {
    ParallaxBackground& layer = Layer(kStripe, 0.5f);
    layer.transform().SetPosition({2.0f, 1.0f, 0.0f});
    // No Setup has run, so the layer has no target yet and must keep the position it was given.
    layer.Tick();
    EXPECT_EQ(layer.transform().position(), engine::Vector3(2.0f, 1.0f, 0.0f));
    layer.SetSprite(kStripe);
    // The 400 by 50 px sprite at 100 px per unit comes out as 4 by 0.5.
    EXPECT_EQ(layer.Renderer->size(), engine::Vector2(4.0f, 0.5f));
}

TEST_F(ParallaxTest, TheControllerTicksItsLayersAfterTheFramesUpdatesAndSizesTheStrip) {
    AddBackgroundAsset("001");
    bool called = false;
    engine::GameObject* background = Load("001", called);
    ASSERT_TRUE(called) << "a direct asset arrives at once";
    ASSERT_NE(background, nullptr);
    auto& controller = *background->GetComponent<ParallaxBackgroundController>();
    engine::GameObject& bird = Target(0.0f);
    // The target is assigned before the first Step, so the automatic set-up finds it there.
    controller.Target = &bird;
    controller.AutoSetup = true;
    // This frame sets the layers up with the bird at 0. Without it the move to 2 would happen
    // before there is a starting point to measure from.
    Step();
    bird.transform().SetPosition({2.0f, 0.0f, 0.0f});
    Step();
    // The template sets no multiplier, so 1 out of a movement of 2 pins the default at one half.
    // The layer is then 1 away from the target, well under a width, and does not wrap.
    EXPECT_FLOAT_EQ(controller.Backgrounds[0]->transform().position().x, 1.0f);

    // The two handlers below act on the active controller, so it has to be registered first. They
    // change only the strip's height; the width of 12 stays as the template made it.
    ParallaxManager::SetupActiveController(&controller);
    ParallaxManager::HandleGameStart();
    EXPECT_EQ(controller.BottomForegroundSprite->size(),
              engine::Vector2(12.0f, ParallaxManager::BOTTOM_FOREGROUND_HEIGHT_GAME_START));
    ParallaxManager::HandleMainScreenActive();
    EXPECT_EQ(controller.BottomForegroundSprite->size(),
              engine::Vector2(12.0f, ParallaxManager::BOTTOM_FOREGROUND_HEIGHT_MAIN_SCREEN_ACTIVE));
}

TEST_F(ParallaxTest, TheIdAlreadyLoadedDoesNotCallBackWhileItsBackgroundLives) {
    AddBackgroundAsset("001");
    bool called = false;
    engine::GameObject* first = Load("001", called);
    ASSERT_TRUE(called);
    ParallaxManager::SetupActiveController(first->GetComponent<ParallaxBackgroundController>());
    // Load clears the flag before asking, so a false value here means this request got no answer,
    // not that an old one was kept.
    Load("001", called);
    EXPECT_FALSE(called);
    EXPECT_EQ(ParallaxManager::LoadedParallaxID(), "001");

    // Once the background is gone (its scene unloaded) the same id loads again.
    engine::DestroyImmediate(*first);
    // The old object was destroyed at once rather than at the end of a frame, so this request
    // already finds it gone. The pointer to the first background must not be used from here on.
    engine::GameObject* again = Load("001", called);
    EXPECT_TRUE(called);
    EXPECT_NE(again, nullptr);
}

TEST_F(ParallaxTest, WithoutTheManagerOrTheBackgroundTheCallbackGetsNothing) {
    bool called = false;
    // A load that cannot succeed still calls back, with nullptr, so whoever waits for the answer
    // can carry on.
    EXPECT_EQ(Load("002", called), nullptr);
    EXPECT_TRUE(called) << "no manager";
    // Without a manager there is nothing to choose from and a fixed id is returned; with one
    // registered background, as further down, the random choice can only be that one.
    EXPECT_EQ(ParallaxManager::GetRandomParallaxBackgroundID(), "000");
    AddBackgroundAsset("001");
    EXPECT_EQ(Load("009", called), nullptr);
    EXPECT_TRUE(called) << "no such background";
    EXPECT_EQ(ParallaxManager::GetRandomParallaxBackgroundID(), "001");
}

TEST_F(ParallaxTest, ANewActiveBackgroundDestroysThePreviousOne) {
    AddBackgroundAsset("001");
    AddBackgroundAsset("002");
    bool called = false;
    engine::GameObject* first = Load("001", called);
    // Loading does not replace anything: both backgrounds exist side by side until one of them is
    // made active.
    engine::GameObject* second = Load("002", called);
    auto* a = first->GetComponent<ParallaxBackgroundController>();
    auto* b = second->GetComponent<ParallaxBackgroundController>();
    ParallaxManager::SetupActiveController(a);
    // Activating the current controller a second time must not be taken for a change, or the
    // manager would destroy the very background it is showing.
    ParallaxManager::SetupActiveController(a);
    EXPECT_FALSE(first->IsDestroyPending()) << "the same controller again stays";
    ParallaxManager::SetupActiveController(b);
    EXPECT_TRUE(first->IsDestroyPending());
    EXPECT_EQ(ParallaxManager::ActiveController(), b);
    b->RemoveParallax();
    // The removal is given a frame to take effect before the manager is asked again.
    Step();
    EXPECT_EQ(ParallaxManager::ActiveController(), nullptr);
    ParallaxManager::HandleGameStart();  // no active background: nothing happens
}

// Adds what the command works with: the camera rig, an environment holding a spawned bird, and a
// processor to run the command in. The parallax switch is left off, so tests that need following
// turn it on themselves.
class ParallaxCommandTest : public ParallaxTest {
  protected:
    void SetUp() override {
        ParallaxTest::SetUp();
        CameraRig::Create();
        engine::GameObject& object = engine::GameObject::Create("Environment");
        environment_ = &object.AddComponent<GameplayEnvironment>();
        SingletonInstance::RegisterOnObject(*environment_, false);
        // The command hands this player to the controller as the target the layers follow.
        environment_->Player = &SpawnBird({6.0f, 0.0f, 0.0f});
    }

    /// Runs the command; whether it completed.
    bool Run(const std::string& id) {
        auto command = std::make_shared<CreateParallaxBackgroundCommand>(id);
        processor_.Add(command);
        processor_.Process();
        // Frames pass before completion is read, so a background that does not arrive at once
        // still gets its chance.
        RunSeconds(0.1);
        // Kept so that a test can look at the cameras the command collected after it has run.
        last_ = command;
        return command->IsCompleted();
    }

    GameplayEnvironment* environment_ = nullptr;
    CommandProcessor processor_;
    std::shared_ptr<CreateParallaxBackgroundCommand> last_;
};

TEST_F(ParallaxCommandTest, TheCommandPlacesTheBackgroundUnderTheParallaxCamerasAndActivatesIt) {
    UseConfig({Switch("ParallaxBackground", true)});
    AddBackgroundAsset("002");
    ASSERT_TRUE(Run("002"));
    ASSERT_EQ(last_->ParallaxCameras.size(), 5u) << "Parallax1 to Parallax4 and the skybox";
    EXPECT_EQ(last_->ParallaxCameras.front().Get(), CameraReference::GetCamera("Parallax1"))
        << "the background is placed by the first parallax camera";
    EXPECT_EQ(last_->ParallaxCameras.back().Get(), CameraReference::GetCamera("Skybox"));
    ParallaxBackgroundController* controller = ParallaxManager::ActiveController();
    ASSERT_NE(controller, nullptr);
    EXPECT_FLOAT_EQ(controller->transform().position().y, -CameraRig::ORTHOGRAPHIC_SIZE);
    EXPECT_EQ(controller->Target.Get(), &environment_->Player->gameObject());
    // No screen handler is called in this test, so a new background starts out with the tall strip
    // of the main screen.
    EXPECT_EQ(controller->BottomForegroundSprite->size().y,
              ParallaxManager::BOTTOM_FOREGROUND_HEIGHT_MAIN_SCREEN_ACTIVE);
    for (const engine::Ref<engine::Camera>& camera : last_->ParallaxCameras) {
        EXPECT_EQ(camera->GetComponents<FollowPlayerPositionX>().size(), 1u);
    }

    // A second background keeps one follower per camera.
    AddBackgroundAsset("003");
    ASSERT_TRUE(Run("003"));
    for (const engine::Ref<engine::Camera>& camera : last_->ParallaxCameras) {
        EXPECT_EQ(camera->GetComponents<FollowPlayerPositionX>().size(), 1u);
    }
}

TEST_F(ParallaxCommandTest, WithTheSwitchOffTheBackgroundStandsStill) {
    AddBackgroundAsset("001");
    ASSERT_TRUE(Run("001"));
    ParallaxBackgroundController* controller = ParallaxManager::ActiveController();
    ASSERT_NE(controller, nullptr);
    // The background is still loaded and made active; only the following is left out, with no
    // target for the layers and no follower on the cameras.
    EXPECT_EQ(controller->Target.Get(), nullptr);
    for (const engine::Ref<engine::Camera>& camera : last_->ParallaxCameras)
        EXPECT_EQ(camera->GetComponent<FollowPlayerPositionX>(), nullptr);
}

TEST_F(ParallaxCommandTest, RequestingTheShownBackgroundAgainNeverCompletes) {
    AddBackgroundAsset("001");
    ASSERT_TRUE(Run("001"));
    // The manager does not call back for an id whose background is alive, and the command waits
    // for that call, so it stays open.
    EXPECT_FALSE(Run("001"));
    // The second command is still waiting in the processor, so it is dropped before the fixture
    // goes away.
    processor_.Dispose();
}

TEST_F(ParallaxCommandTest, AMissingBackgroundStillCompletes) {
    // Another background is registered so that the manager exists and only the requested id is
    // missing. The command then gets nullptr, completes and leaves no active controller.
    AddBackgroundAsset("001");
    EXPECT_TRUE(Run("404"));
    EXPECT_EQ(ParallaxManager::ActiveController(), nullptr);
}

TEST_F(ParallaxCommandTest, WithoutAnIdTheCommandTakesARandomBackground) {
    // With a single background registered the random choice has one possible result, which makes
    // the loaded id predictable.
    AddBackgroundAsset("001");
    ASSERT_TRUE(Run(""));
    EXPECT_EQ(ParallaxManager::LoadedParallaxID(), "001");
}

TEST_F(ParallaxCommandTest, EveryShippedBackgroundLoadsFromTheCatalogue) {
    UseConfig({Switch("ParallaxBackground", true)});
    // The shipped layers take their widths from these sprites, so they must be registered before a
    // background is set up, or the width check below would see zero.
    ProceduralArt::RegisterAll(engine::SpriteLibrary::Global());
    // These backgrounds come from the catalogue and load asynchronously, unlike the direct assets
    // of the other tests, so something has to drive the loads while frames run.
    AddAsyncRunner();
    ParallaxBackgrounds::CreateBackgroundAssets();
    for (std::string_view id : {"001", "002", "003"}) {
        SCOPED_TRACE(std::string(id));
        ASSERT_TRUE(Run(std::string(id)));
        ParallaxBackgroundController* controller = ParallaxManager::ActiveController();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->Backgrounds.size(), 4u);
        for (const engine::Ref<ParallaxBackground>& layer : controller->Backgrounds) {
            SCOPED_TRACE(layer->Renderer->sprite());
            // Searching backwards from index 0 can match only at the start, so this checks the
            // prefix: for 001 the sprite name must begin with bg/001/.
            EXPECT_EQ(layer->Renderer->sprite().rfind("bg/" + std::string(id) + "/", 0), 0u);
            EXPECT_EQ(layer->Target.Get(), &environment_->Player->gameObject());
            EXPECT_GT(layer->TextureUnitSizeX, 0.0f);
            if (layer->Renderer->drawMode() == engine::SpriteDrawMode::Tiled) {
                // The target can get almost a full width away before the layer wraps, so a single
                // tile could not keep the view covered. The small allowance absorbs float
                // rounding.
                EXPECT_GE(layer->Renderer->size().x, 3.0f * layer->TextureUnitSizeX - 1e-3f)
                    << "tiled three widths wide";
            }
        }
        EXPECT_NE(controller->BottomForegroundSprite.Get(), nullptr);
    }
}

TEST_F(ParallaxCommandTest, TheHillsStandOnTheStripWhetherItIsTallOnTheMainScreenOrShortInPlay) {
    ProceduralArt::RegisterAll(engine::SpriteLibrary::Global());
    AddAsyncRunner();
    ParallaxBackgrounds::CreateBackgroundAssets();
    ASSERT_TRUE(Run("001"));
    ParallaxBackgroundController* controller = ParallaxManager::ActiveController();
    ASSERT_NE(controller, nullptr);
    const engine::SpriteRenderer& strip = *controller->BottomForegroundSprite;
    struct Screen {
        const char* name;
        void (*enter)();
        float stripHeight;
    };
    // The order matters: the first screen supplies the reference offsets, and the second is
    // compared with them.
    const Screen screens[] = {
        {"game start", &ParallaxManager::HandleGameStart,
         ParallaxManager::BOTTOM_FOREGROUND_HEIGHT_GAME_START},
        {"main screen", &ParallaxManager::HandleMainScreenActive,
         ParallaxManager::BOTTOM_FOREGROUND_HEIGHT_MAIN_SCREEN_ACTIVE},
    };
    std::vector<float> offsetsInPlay;
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        screen.enter();
        // The hills are moved while frames run, not necessarily inside the handler, so a few
        // frames pass before they are measured.
        RunSeconds(0.05);
        ASSERT_FLOAT_EQ(strip.size().y, screen.stripHeight);
        std::vector<float> offsets;
        for (const engine::Ref<ParallaxBackground>& layer : controller->Backgrounds) {
            const engine::SpriteRenderer& renderer = *layer->Renderer;
            // The strip is what the others are measured against and the sky does not stand on it,
            // so of the four layers only the two hills remain.
            if (&renderer == &strip || renderer.sprite().find("sky") != std::string::npos)
                continue;
            const float bottom = layer->transform().localPosition().y;
            EXPECT_GT(bottom + renderer.size().y, strip.size().y + 1.0f)
                << renderer.sprite() << " shows above the strip";
            // Stores the hill's base relative to the top of the strip. If the strip grew from 2 to
            // 5, a base at 1.5 would have to rise to 4.5 to keep the same offset of -0.5.
            offsets.push_back(bottom - strip.size().y);
        }
        EXPECT_EQ(offsets.size(), 2u) << "far and near hills";
        // An empty list marks the first screen, whose offsets are kept as the reference and have
        // nothing to be compared with yet.
        if (offsetsInPlay.empty()) {
            offsetsInPlay = offsets;
            continue;
        }
        ASSERT_EQ(offsets.size(), offsetsInPlay.size());
        for (std::size_t i = 0; i < offsets.size(); ++i)
            EXPECT_NEAR(offsets[i], offsetsInPlay[i], 1e-4f) << "layer " << i << " on the strip";
    }
}

}  // namespace
}  // namespace tovrin::test
