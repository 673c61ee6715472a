#pragma once
// CatalogueLoader: loads content from the engine's asset catalogue on the eager
// async-operation runner and hands it to a callback when it arrives. A missing or invalid
// reference delivers nothing (nullptr); without a runner the load never happens.

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "frame/AsyncOperationSystem.h"

namespace tovrin {

class CatalogueLoader {
  public:
    /// Loads the content under `reference` as a T; `callback` gets it, or nullptr.
    template <class T>
    static void LoadAsync(const std::string& reference,
                          std::function<void(std::shared_ptr<T>)> callback) {
        if (reference.empty()) {
            if (callback)
                callback(nullptr);
            return;
        }
        EagerAsyncOperationSystem::PerformAsync(LoadRoutine<T>(reference, std::move(callback)));
    }

    /// Instantiates the template registered under `id` at the scene root; `callback` gets the
    /// new root object, or nullptr (at once for an empty id).
    static void InstantiateAsync(const std::string& id,
                                 std::function<void(engine::GameObject*)> callback);

  private:
    template <class T>
    static engine::Routine LoadRoutine(std::string reference,
                                       std::function<void(std::shared_ptr<T>)> callback) {
        engine::AssetHandle<T> handle = engine::AssetCatalogue::LoadAssetAsync<T>(reference);
        co_await handle;
        if (callback)
            callback(handle.result());
    }
};

}  // namespace tovrin
