#pragma once
// The app launcher's items: content instantiated while the loading screen is up (a template
// referenced directly, from the asset catalogue, or from the built-in resources), and the data
// asset that lists them. The root components of an instantiated item that implement
// IAppLaunchInitializeHandler are told when it is ready.

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

enum class AppLaunchItemLoadType { DirectReference = 0, Catalogue = 1, Resources = 2 };

class IAppLaunchInitializeHandler {
  public:
    virtual ~IAppLaunchInitializeHandler() = default;
    virtual void OnAppLaunchItemInitialized() = 0;
};

struct AppLaunchItem {
    bool IsEnabled_ = true;
    std::string Name_;
    AppLaunchItemLoadType LoadType_ = AppLaunchItemLoadType::Catalogue;
    /// The template referenced directly (DirectReference).
    engine::Template Asset_;
    /// The asset-catalogue key of the template (Catalogue).
    std::string AssetReference_;
    /// The built-in resource path of the template (Resources).
    std::string ResourcePath_;

    /// A routine that obtains the template by LoadType_, instantiates it at the scene root
    /// and calls OnAppLaunchItemInitialized() on each root component that implements
    /// IAppLaunchInitializeHandler, in component order. An item whose template cannot be
    /// obtained is skipped with a warning.
    engine::Routine Initialize() const;
};

class AppLaunchItemList : public DataAssetBase {
  public:
    std::vector<AppLaunchItem> Items_;

    /// The enabled items, in list order.
    std::vector<AppLaunchItem> GetEnabledItems() const;
};

/// Editor settings of the launcher (the manager, the list and the loading screen to place);
/// nothing reads it at run time.
class AppLauncherSettings : public DataAssetBase {
  public:
    std::string Manager_;
    std::string ItemList_;
    std::string LoadingTemplate_;
};

}  // namespace tovrin
