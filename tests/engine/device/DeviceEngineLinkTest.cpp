// How the device services meet a live Engine: the random stream is seeded from its settings,
// native messages reach its scene objects once a frame, the frame-rate setting is its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/Random.h"

namespace engine::test {
namespace {

// Switches off the registered scenes and start hooks, so an engine under test works with what the
// test itself creates.
EngineSettings TestSettings(std::uint64_t seed = 1) {
    EngineSettings settings;
    settings.seed = seed;
    settings.useRegisteredScenes = false;
    settings.runRegisteredStartHooks = false;
    return settings;
}

/// Records the messages its object receives.
class MessageRecorder : public Component {
  public:
    // The list is borrowed, not owned, and has to exist whenever a message arrives.
    explicit MessageRecorder(std::vector<std::string>* received) : received_(received) {}
    void OnMessage(std::string_view method, std::string_view argument) override {
        // The views are copied into strings because the list keeps them after the call. Method "M"
        // with argument "x" is noted as "M(x)".
        received_->push_back(std::string(method) + "(" + std::string(argument) + ")");
    }

  private:
    std::vector<std::string>* received_;
};

TEST(DeviceEngineLinkTest, EveryEngineReseedsTheSharedRandomStreamFromItsSettings) {
    std::vector<int> first;
    {
        // This engine is confined to a block so that it has ended before the second one is
        // created.
        Engine engine(TestSettings(42));
        for (int i = 0; i < 8; ++i) {
            first.push_back(Random::Range(0, 1000));
        }
    }
    // Moves the shared stream elsewhere, so a match below can only come from the second engine's
    // own seeding.
    Random::InitState(999);  // whatever happened in between
    Engine engine(TestSettings(42));
    // A separate generator shows that the seed 42 reaches the stream unchanged, which two equal
    // engine runs alone would not prove.
    RandomGenerator expected;
    expected.Seed(42);
    for (int i = 0; i < 8; ++i) {
        int value = Random::Range(0, 1000);
        EXPECT_EQ(value, first[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(value, expected.Range(0, 1000)) << i;
    }
}

TEST(DeviceEngineLinkTest, ANativeMessageReachesTheNamedObjectInTheNextFrame) {
    Engine engine(TestSettings());
    engine.Start();
    std::vector<std::string> received;
    GameObject::Create("RIZozezodarReceiver").AddComponent<MessageRecorder>(&received);

    // Posting only queues the message. The object hears it during Step, on the engine's own terms,
    // however early the native side posts.
    NativeBridge::PostMessage("RIZozezodarReceiver", "OnStoragePermissionGranted", "yes");
    EXPECT_TRUE(received.empty()) << "never inside the native call";
    engine.Step();

    EXPECT_EQ(received, std::vector<std::string>{"OnStoragePermissionGranted(yes)"});
}

TEST(DeviceEngineLinkTest, MessagesStillQueuedWhenTheEngineEndsAreDropped) {
    {
        Engine engine(TestSettings());
        // No Step follows, so the message is still waiting when the engine ends at the closing
        // brace.
        NativeBridge::PostMessage("Receiver", "OnShareScreenComplete", "{}");
    }
    Engine next(TestSettings());
    EXPECT_EQ(NativeBridge::PendingMessageCount(), 0u);
}

TEST(DeviceEngineLinkTest, TheTargetFrameRateIsTheLiveEnginesOwn) {
    Engine engine(TestSettings());
    // Setting and reading are crossed, first through Application and then through the engine, to
    // show that both work on one value.
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(engine.targetFrameRate(), 60);
    engine.SetTargetFrameRate(30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
}

}  // namespace
}  // namespace engine::test
