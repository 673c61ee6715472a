#pragma once
// UISceneAssetDefinition: how to load one UI unit; its asset ID is the unit's name. A scene
// unit is the additively loaded scene SceneName_ whose first root object carries the unit's
// controller; a template unit is the template held as the definition's asset value.

#include <memory>
#include <string>

#include "engine/core/Template.h"
#include "frame/AssetDefinition.h"

namespace tovrin {

class UISceneAssetDefinition : public AssetDefinition {
  public:
    /// A scene unit named `unitName` that loads the scene of the same name.
    static std::shared_ptr<UISceneAssetDefinition> Scene(const std::string& unitName);
    /// A template unit named `unitName`.
    static std::shared_ptr<UISceneAssetDefinition> FromTemplate(const std::string& unitName,
                                                                engine::Template unitTemplate);

    bool IsScene_ = false;
    std::string SceneName_;
};

inline std::shared_ptr<UISceneAssetDefinition> UISceneAssetDefinition::Scene(
    const std::string& unitName) {
    auto definition = std::make_shared<UISceneAssetDefinition>();
    definition->SetAssetID(unitName);
    definition->AssetName_ = unitName;
    definition->IsCatalogueAsset_ = false;
    definition->IsScene_ = true;
    definition->SceneName_ = unitName;
    return definition;
}

inline std::shared_ptr<UISceneAssetDefinition> UISceneAssetDefinition::FromTemplate(
    const std::string& unitName, engine::Template unitTemplate) {
    auto definition = std::make_shared<UISceneAssetDefinition>();
    definition->SetAssetID(unitName);
    definition->AssetName_ = unitName;
    definition->IsCatalogueAsset_ = false;
    definition->AssetValue_ =
        AssetValue::Of(std::make_shared<engine::Template>(std::move(unitTemplate)));
    return definition;
}

}  // namespace tovrin
