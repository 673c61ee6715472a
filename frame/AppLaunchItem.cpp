/*
 * Turns a launch item into a live object: finds its template by load type, instantiates it, then
 * tells the handlers among its components. The work runs in a free coroutine that can stay
 * suspended during a catalogue load, so it holds its own copy of the item.
 */
#include "frame/AppLaunchItem.h"

#include <optional>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "frame/BuiltInAssets.h"
#include "frame/QoDebug.h"

namespace tovrin {
namespace {

engine::Routine InitializeItem(AppLaunchItem item) {
    std::optional<engine::Template> found;
    switch (item.LoadType_) {
        case AppLaunchItemLoadType::Resources:
            if (auto tpl = BuiltInAssets::Load<engine::Template>(item.ResourcePath_))
                found = *tpl;
            break;
        case AppLaunchItemLoadType::Catalogue: {
            auto handle =
                engine::AssetCatalogue::LoadAssetAsync<engine::Template>(item.AssetReference_);
            co_await handle;
            if (auto tpl = handle.result())
                found = *tpl;
            break;
        }
        // Covers DirectReference as well as any value outside the enum.
        default:
            found = item.Asset_;
            break;
    }
    // The first test guards the dereference in the second, since a failed load leaves the optional
    // empty.
    if (!found || !found->valid()) {
        QoDebug::LogWarning("AppLauncher", "no template for item \"" + item.Name_ + "\"; skipped");
        co_return;
    }
    engine::GameObject& root = engine::Instantiate(*found);
    // Only the root's own components are visited; a handler on a child object is not called.
    for (engine::Component* component : root.components()) {
        if (auto* handler = dynamic_cast<IAppLaunchInitializeHandler*>(component)) {
            handler->OnAppLaunchItemInitialized();
        }
    }
}

}  // namespace

engine::Routine AppLaunchItem::Initialize() const {
    // Passing *this by value copies the item into the coroutine, so the caller's item may go away
    // while the routine is suspended.
    return InitializeItem(*this);
}

std::vector<AppLaunchItem> AppLaunchItemList::GetEnabledItems() const {
    std::vector<AppLaunchItem> enabled;
    for (const AppLaunchItem& item : Items_) {
        if (item.IsEnabled_)
            enabled.push_back(item);
    }
    return enabled;
}

}  // namespace tovrin
