#pragma once
// BuiltInAssets: content shipped inside the game and loaded by a resource path at once (the
// object counterpart of the text files in engine::Resources): templates and data assets that
// scene code registers at start-up, e.g. the default app-launch list.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Template.h"
#include "frame/AssetValue.h"

namespace tovrin {

class BuiltInAssets {
  public:
    using Factory = std::function<AssetValue()>;

    /// Registers (or replaces) the content made by `factory` under `path`.
    template <class T>
    static void Register(std::string path, std::function<std::shared_ptr<T>()> factory) {
        RegisterErased(std::move(path), [f = std::move(factory)] { return AssetValue::Of(f()); });
    }
    static void RegisterTemplate(std::string path, engine::Template tpl);
    static void Unregister(std::string_view path);
    static void Clear();

    /// The content under `path` as a T, or nullptr (unknown path or another type).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return LoadErased(path).As<T>();
    }

  private:
    static void RegisterErased(std::string path, Factory factory);
    static AssetValue LoadErased(std::string_view path);
};

}  // namespace tovrin
