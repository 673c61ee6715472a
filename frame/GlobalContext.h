#pragma once
// GlobalContext: the scene object that survives every scene load and that the service layer
// hangs on. Created before the first scene loads (OnBeforeSceneLoadRuntimeMethod); at creation
// it keeps the screen awake, makes itself the one instance (a second one destroys its object at
// once), creates the receiver child "RIZozezodarReceiver" for native-side callbacks and starts
// the Flight download of the default flight. On its first frame it creates the service-layer
// singletons registered with AddFirstFrameSingleton (in their order), waits one frame and posts
// OnGlobalContextReadyEvent (once per run). Pause and resume post AppPauseEvent. Its state
// (the instance, the Flight object, the creators) belongs to the engine it runs in.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "frame/BehaviorBase.h"
#include "frame/EnvironmentVariables.h"
#include "frame/IFlightDownloader.h"

namespace tovrin {

class GlobalContext : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Quenlo.GlobalContext";
    static constexpr const char* OBJECT_NAME = "Global Context";
    static constexpr const char* RECEIVER_NAME = "RIZozezodarReceiver";
    static constexpr const char* FIRST_LAUNCH_KEY = "Quenlo_Logging_IS_FIRST_LAUNCH";

    /// The engine's before-first-scene hook: creates "Global Context" with a GlobalContext.
    static void OnBeforeSceneLoadRuntimeMethod();

    /// The live engine's context, or nullptr.
    static GlobalContext* Instance();
    /// The Flight-table object, created on first use by the installed factory.
    static IFlightDownloader& Flight();
    /// The environment asset, loaded on first use from the built-in resources.
    static const EnvironmentVariables& Environment() { return EnvironmentVariables::Current(); }
    /// True throughout the run (engine) that first stored the first-launch key in the
    /// preference store, false in every later run.
    static bool IsFirstLaunch();

    /// Installs the factory of the Flight-table object (the remote layer, at start-up). Drops
    /// an object made by an earlier factory.
    static void SetFlightFactory(std::function<std::unique_ptr<IFlightDownloader>()> factory);

    /// Adds a service-layer singleton to create on the context's first frame; creators run in
    /// ascending `order` (then in the order added). For the service layer's start-up code.
    static void AddFirstFrameSingleton(int order, std::string name, std::function<void()> create);

    /// The child that native-side callbacks are addressed to.
    engine::GameObject* ReceiverAnchor() const { return ReceiverAnchor_.Get(); }

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

  private:
    struct RunState;
    static RunState& State();
    engine::Routine FirstFrameRoutine();

    engine::Ref<engine::GameObject> ReceiverAnchor_;
    bool duplicate_ = false;
};

}  // namespace tovrin
