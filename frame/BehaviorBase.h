#pragma once
// Base classes of the framework's components and data assets.

#include "engine/core/Component.h"

namespace tovrin {

/// Base of the framework's components; adds nothing to the engine's Component.
class BehaviorBase : public engine::Component {
  protected:
    BehaviorBase() = default;
};

/// Base of components whose fields are stored by the extended serializer (polymorphic lists
/// such as a condition's actions); adds nothing at run time.
class SerializedBehaviorBase : public engine::Component {
  protected:
    SerializedBehaviorBase() = default;
};

/// Base of the framework's data assets (shared, read-mostly records held by shared_ptr).
class DataAssetBase {
  public:
    virtual ~DataAssetBase() = default;

  protected:
    DataAssetBase() = default;
    DataAssetBase(const DataAssetBase&) = default;
    DataAssetBase& operator=(const DataAssetBase&) = default;
};

}  // namespace tovrin
