/*
 * Keeps a process-wide table from key to type and factory, and a per-engine queue that turns load
 * requests into results. StartLoad creates a shared AssetLoad and queues it on the current Engine;
 * a later EarlyUpdate pass looks the key up, runs the factory, sets the status and then runs the
 * callbacks. Because the lookup waits until delivery, a key registered after the request but
 * before its delivery is still found. Queue and handles share one AssetLoad, so a release through
 * a handle is seen by the queue.
 */
#include "engine/assets/AssetCatalogue.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registration {
    std::type_index type;
    AssetCatalogue::Factory factory;
};

// Names and factories registered by setup code, like type names; the loads are per engine.
std::map<std::string, Registration, std::less<>>& Registrations() {
    // A function-local static is built on first use, so static setup code in other sources can
    // register without depending on initialisation order.
    static std::map<std::string, Registration, std::less<>> registrations;
    return registrations;
}

/// Per-engine queue of loads waiting for delivery in the EarlyUpdate stage.
class AssetDelivery {
  public:
    explicit AssetDelivery(Engine& engine) {
        engine.AddFrameHook(FrameStage::EarlyUpdate, [this] { Deliver(); });
    }
    ~AssetDelivery() {
        // Pending loads die with the engine; dropping their callbacks breaks the handle cycles.
        for (auto& p : pending_) p.load->callbacks.clear();
    }
    AssetDelivery(const AssetDelivery&) = delete;
    AssetDelivery& operator=(const AssetDelivery&) = delete;

    void Enqueue(std::shared_ptr<detail::AssetLoad> load) {
        // The due frame is fixed here, so a later SetDelay leaves queued loads alone. With frame_
        // at 5 and a delay of 1 the load is due at 6, which the next Deliver reaches because it
        // counts up first.
        pending_.push_back({std::move(load), frame_ + static_cast<std::uint64_t>(delayFrames_)});
    }
    void SetDelay(int frames) { delayFrames_ = std::max(1, frames); }

  private:
    struct Pending {
        std::shared_ptr<detail::AssetLoad> load;
        std::uint64_t dueFrame;
    };

    void Deliver() {
        ++frame_;
        std::vector<Pending> due;
        std::vector<Pending> later;
        // The queue is split and replaced before any load completes, because a factory or callback
        // may start another load and so push into pending_. Loads due in the same pass complete in
        // request order.
        for (auto& p : pending_) (p.dueFrame <= frame_ ? due : later).push_back(std::move(p));
        pending_ = std::move(later);
        for (auto& p : due) Complete(*p.load);
    }

    static void Complete(detail::AssetLoad& load) {
        // A released load is dropped without running its factory, and its isDone stays false.
        if (load.released)
            return;
        auto it = Registrations().find(load.key);
        if (it == Registrations().end()) {
            Fail(load, "no asset is registered under '" + load.key + "'");
        } else if (it->second.type != load.type) {
            Fail(load, "the asset '" + load.key + "' is not of the requested type");
        } else {
            try {
                load.result = it->second.factory();
                if (load.result) {
                    load.status = AssetStatus::Succeeded;
                } else {
                    Fail(load, "the asset '" + load.key + "' could not be created");
                }
            } catch (const std::exception& e) {
                Fail(load, "the asset '" + load.key + "' could not be created: " + e.what());
            }
        }
        // Set before the callbacks run, so an OnCompleted call made inside one of them runs at
        // once instead of joining a list nobody will read again.
        load.isDone = true;
        // Moving the list out keeps the running callback alive if it releases its handle, which
        // clears load.callbacks. It also ends the cycle of a load owning callbacks whose handles
        // own the load.
        auto callbacks = std::move(load.callbacks);
        load.callbacks.clear();
        for (auto& cb : callbacks) cb();
    }

    static void Fail(detail::AssetLoad& load, std::string error) {
        load.status = AssetStatus::Failed;
        load.result.reset();
        load.error = std::move(error);
        Log::Warning("AssetCatalogue: " + load.error);
    }

    std::vector<Pending> pending_;
    std::uint64_t frame_ = 0;  ///< EarlyUpdate passes seen
    int delayFrames_ = 1;
};

}  // namespace

void AssetCatalogue::RegisterErased(std::string key, std::type_index type, Factory factory) {
    Registrations().insert_or_assign(std::move(key), Registration{type, std::move(factory)});
}

void AssetCatalogue::RegisterTemplate(std::string key, Template tpl) {
    // The factory holds its own copy of the template and makes a new object from it for each load,
    // so loads do not share one instance.
    Register<Template>(std::move(key), [tpl] { return std::make_shared<Template>(tpl); });
}

void AssetCatalogue::Unregister(std::string_view key) {
    auto it = Registrations().find(key);
    if (it != Registrations().end())
        Registrations().erase(it);
}

bool AssetCatalogue::Contains(std::string_view key) {
    return Registrations().find(key) != Registrations().end();
}

void AssetCatalogue::ClearRegistrations() {
    Registrations().clear();
}

std::shared_ptr<detail::AssetLoad> AssetCatalogue::StartLoad(std::string_view key,
                                                             std::type_index type) {
    auto load = std::make_shared<detail::AssetLoad>();
    load->key = std::string(key);
    load->type = type;
    Engine::Current().Extension<AssetDelivery>().Enqueue(load);
    return load;
}

void AssetCatalogue::ReleaseLoad(const std::shared_ptr<detail::AssetLoad>& load) {
    if (!load || load->released)
        return;
    // The queue may still hold this load; the flag makes Complete skip it when it falls due. An
    // asset pointer already taken from result() keeps the asset alive.
    load->released = true;
    load->result.reset();
    load->callbacks.clear();
}

void AssetCatalogue::SetDeliveryDelay(int frames) {
    Engine::Current().Extension<AssetDelivery>().SetDelay(frames);
}

void LogAssetCallbackError(const std::string& key, const char* what) {
    Log::Error("Exception in a completion callback of the asset '" + key + "': " + what);
}

}  // namespace engine
