// Costs of the frame's hot paths: an event post to ten subscribers, a list of twenty
// commands that complete at once, and a pool spawn/despawn cycle.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "frame/CommandProcessor.h"
#include "frame/EventCenter.h"
#include "frame/LoadInternalFrameworksCommand.h"
#include "frame/ObservingSystem.h"
#include "frame/Pool.h"

namespace tovrin {
namespace {

// The payload is a single int that changes with each post, and handlers take the event by
// reference.
class BenchEvent : public IEventWithData {
  public:
    int value = 0;
};

// The sum is 64 bits wide because it grows with the square of the post count: values 1 to 100,000
// already add up to 5,000,050,000, more than a 32-bit int holds.
struct Subscriber {
    long long sum = 0;
    void OnEvent(BenchEvent& e) { sum += e.value; }
};

void BM_PostEventToTenSubscribers(benchmark::State& state) {
    engine::Engine engine;  // the subscribers are its run's
    Subscriber subscribers[10];
    for (Subscriber& s : subscribers) {
        // Registration happens before the timed loop, so only the posts are measured.
        EventCenter::RegisterEvent<BenchEvent>({&s, &Subscriber::OnEvent});
    }
    BenchEvent event;
    for (auto _ : state) {
        // One event object serves every post and the value rises first, so the first post carries
        // 1 and the handlers add a different number each time.
        ++event.value;
        EventCenter::PostEvent(event);
    }
    benchmark::DoNotOptimize(subscribers[9].sum);
}
BENCHMARK(BM_PostEventToTenSubscribers);

class BenchObservable : public ObservableBase<BenchObservable> {};

void BM_NotifyTenObservers(benchmark::State& state) {
    engine::Engine engine;  // the observers are its run's
    int calls = 0;
    for (int i = 0; i < 10; ++i) {
        // The ten actions share the same first argument and callback body and differ only in i.
        // They capture calls by reference, so it has to live through all the notifications.
        BenchObservable::AddObserver(
            ObserverAction<BenchObservable>(&calls, i, [&calls](BenchObservable&) { ++calls; }));
    }
    for (auto _ : state) BenchObservable::NotifyObservers();
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_NotifyTenObservers);

void BM_TwentySynchronousCommands(benchmark::State& state) {
    int completed = 0;
    for (auto _ : state) {
        // A new processor is built in each pass, so the time covers its construction, twenty
        // make_shared calls and the queueing as well as Process.
        CommandProcessor processor;
        for (int i = 0; i < 20; ++i)
            processor.Add(std::make_shared<LoadInternalFrameworksCommand>());
        processor
            .SetCompleteCallback(
                CommandProcessor::CompleteCallback([&completed](CommandProcessor& p) {
                    // The counter lives outside the loop and so outlives each processor whose
                    // callback refers to it. The callback disposes of the processor it is handed.
                    ++completed;
                    p.Dispose();
                }))
            .Process();
    }
    benchmark::DoNotOptimize(completed);
}
BENCHMARK(BM_TwentySynchronousCommands);

void BM_PoolSpawnDespawnCycle(benchmark::State& state) {
    engine::EngineSettings settings;
    settings.useRegisteredScenes = false;
    settings.runRegisteredStartHooks = false;
    engine::Engine engine(settings);
    Pool& pool = engine::GameObject::Create("Pool").AddComponent<Pool>();
    pool.Name_ = "coins";
    pool.InitialCount_ = 16;
    // The template's root carries a Poolable, the component type that Spawn hands back below.
    pool.Poolable_ =
        engine::Template("Coin", [](const engine::TemplateContext& at) -> engine::GameObject& {
            engine::GameObject& root = at.CreateRoot("Coin");
            root.AddComponent<Poolable>();
            return root;
        });
    // The name, count and template are set before this call, and the pool is created outside the
    // timed loop.
    pool.CreatePool();
    for (auto _ : state) {
        // Each coin is despawned before the next spawn, so the loop has at most one of its coins
        // out at a time.
        Poolable* coin = pool.Spawn(engine::Vector2{1.0f, 2.0f});
        coin->Despawn();
    }
    benchmark::DoNotOptimize(pool.IdleCount());
}
BENCHMARK(BM_PoolSpawnDespawnCycle);

}  // namespace
}  // namespace tovrin
