#pragma once
// AssetCatalogue: content registered under a reference key and loaded asynchronously.
//
//   AssetCatalogue::Register<Theme>("themes/dusk", [] { return std::make_shared<Theme>(); });
//   AssetCatalogue::RegisterTemplate("crate", crateTemplate);
//   auto handle = AssetCatalogue::LoadAssetAsync<Template>("crate");
//   co_await handle;                       // inside a routine; or handle.OnCompleted(...)
//   if (handle.status() == AssetStatus::Succeeded) Instantiate(*handle.result());
//
// Registrations are process-wide (static setup code may register). A load requested during
// frame N is delivered in the EarlyUpdate stage of frame N+1 (or later, see SetDeliveryDelay):
// the factory runs then, status becomes Succeeded or Failed and the completion callbacks run.
// Unknown keys, a type that differs from the registered one, or a factory that throws or
// returns null give Failed with an error text (and a warning in the log). Needs an Engine for
// loads; pending loads die with it (never delivered).

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {

enum class AssetStatus { None = 0, Succeeded = 1, Failed = 2 };

namespace detail {
/// One load in flight or delivered; shared by the catalogue and the handles.
struct AssetLoad {
    std::string key;
    std::type_index type = typeid(void);
    AssetStatus status = AssetStatus::None;
    bool isDone = false;
    bool released = false;
    std::shared_ptr<void> result;
    std::string error;
    std::vector<std::function<void()>> callbacks;
};
}  // namespace detail

/// A load's result. Copyable; all copies see the same load.
template <class T>
class AssetHandle {
  public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<detail::AssetLoad> load) : load_(std::move(load)) {}

    /// False for a default-constructed or released handle.
    bool IsValid() const { return load_ && !load_->released; }
    bool isDone() const { return load_ && load_->isDone; }
    AssetStatus status() const { return load_ ? load_->status : AssetStatus::None; }
    /// 0 until delivered, then 1.
    float progress() const { return isDone() ? 1.0f : 0.0f; }
    /// The asset after a successful load, else null.
    std::shared_ptr<T> result() const {
        if (!IsValid() || load_->status != AssetStatus::Succeeded)
            return nullptr;
        return std::static_pointer_cast<T>(load_->result);
    }
    const std::string& error() const {
        static const std::string none;
        return load_ ? load_->error : none;
    }
    const std::string& key() const {
        static const std::string none;
        return load_ ? load_->key : none;
    }
    /// Called once when delivered (at once when already done). Exceptions are logged.
    void OnCompleted(std::function<void(const AssetHandle<T>&)> callback) const;

    /// Waits inside a routine until delivered.
    WaitUntil operator co_await() const {
        auto load = load_;
        auto done = [load] { return !load || load->isDone || load->released; };
        return WaitUntil(done);
    }

  private:
    friend class AssetCatalogue;
    std::shared_ptr<detail::AssetLoad> load_;
};

class AssetCatalogue {
  public:
    using Factory = std::function<std::shared_ptr<void>()>;

    /// Registers (or replaces) content of type T under `key`.
    template <class T>
    static void Register(std::string key, std::function<std::shared_ptr<T>()> factory) {
        RegisterErased(std::move(key), typeid(T),
                       [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); });
    }
    /// Registers a template (loaded as AssetHandle<Template>).
    static void RegisterTemplate(std::string key, Template tpl);
    static void Unregister(std::string_view key);
    static bool Contains(std::string_view key);
    /// Removes every registration (tests).
    static void ClearRegistrations();

    /// Starts a load; see the header comment for when and how it completes.
    template <class T>
    static AssetHandle<T> LoadAssetAsync(std::string_view key) {
        return AssetHandle<T>(StartLoad(key, typeid(T)));
    }
    /// Drops the handle's hold on the asset; the handle becomes invalid and a pending load is
    /// never delivered to it. Releasing twice does nothing.
    template <class T>
    static void Release(AssetHandle<T>& handle) {
        ReleaseLoad(handle.load_);
    }
    /// Frames between a request and its delivery (default 1, minimum 1) for the current Engine.
    static void SetDeliveryDelay(int frames);

  private:
    static void RegisterErased(std::string key, std::type_index type, Factory factory);
    static std::shared_ptr<detail::AssetLoad> StartLoad(std::string_view key, std::type_index type);
    static void ReleaseLoad(const std::shared_ptr<detail::AssetLoad>& load);
};

/// Logs an exception thrown by a completion callback (defined in the catalogue's source).
void LogAssetCallbackError(const std::string& key, const char* what);

template <class T>
void AssetHandle<T>::OnCompleted(std::function<void(const AssetHandle<T>&)> callback) const {
    if (!load_ || !callback)
        return;
    AssetHandle<T> self = *this;
    auto run = [self, callback] {
        try {
            callback(self);
        } catch (const std::exception& e) {
            LogAssetCallbackError(self.key(), e.what());
        } catch (...) {
            LogAssetCallbackError(self.key(), "unknown exception");
        }
    };
    if (load_->isDone) {
        run();
    } else {
        load_->callbacks.push_back(std::move(run));
    }
}

}  // namespace engine
