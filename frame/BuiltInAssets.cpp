/*
 * Maps resource paths to factories in one process-wide registry; content is made by calling the
 * factory on each load, not when it is registered.
 */
#include "frame/BuiltInAssets.h"

#include <map>

namespace tovrin {
namespace {

// Paths and factories of the built-in resources, registered by setup code; no run state.
std::map<std::string, BuiltInAssets::Factory, std::less<>>& Registry() {
    // Created on first use, so registering during static initialisation works too.
    static std::map<std::string, BuiltInAssets::Factory, std::less<>> registry;
    return registry;
}

}  // namespace

void BuiltInAssets::RegisterTemplate(std::string path, engine::Template tpl) {
    // Each load wraps a fresh copy of the captured template.
    RegisterErased(std::move(path),
                   [tpl] { return AssetValue::Of(std::make_shared<engine::Template>(tpl)); });
}

void BuiltInAssets::Unregister(std::string_view path) {
    auto it = Registry().find(path);
    if (it != Registry().end())
        Registry().erase(it);
}

void BuiltInAssets::Clear() {
    Registry().clear();
}

void BuiltInAssets::RegisterErased(std::string path, Factory factory) {
    // Assignment through the index replaces a factory already stored under the path.
    Registry()[std::move(path)] = std::move(factory);
}

AssetValue BuiltInAssets::LoadErased(std::string_view path) {
    auto it = Registry().find(path);
    if (it == Registry().end() || !it->second)
        return {};
    return it->second();
}

}  // namespace tovrin
