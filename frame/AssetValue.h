#pragma once
// AssetValue: a reference to content of any type (a template, a data asset, a sound, ...), as
// asset definitions and built-in resources hold it. As<T>() answers the content when it is a
// T: data assets (DataAssetBase) also as any of their base classes, other content only as its
// exact type.

#include <memory>
#include <type_traits>
#include <typeindex>

#include "frame/BehaviorBase.h"

namespace tovrin {

class AssetValue {
  public:
    AssetValue() = default;

    template <class T>
    static AssetValue Of(std::shared_ptr<T> value) {
        AssetValue result;
        if (!value)
            return result;
        if constexpr (std::is_base_of_v<DataAssetBase, T>) {
            result.asset_ = value;
        }
        result.type_ = std::type_index(typeid(T));
        result.value_ = std::move(value);
        return result;
    }

    /// The content as a T, or nullptr when empty or not a T.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!value_)
            return nullptr;
        if constexpr (std::is_base_of_v<DataAssetBase, T>) {
            if (asset_)
                return std::dynamic_pointer_cast<T>(asset_);
        }
        if (type_ != std::type_index(typeid(T)))
            return nullptr;
        return std::static_pointer_cast<T>(value_);
    }

    bool HasValue() const { return value_ != nullptr; }

  private:
    std::shared_ptr<void> value_;
    std::shared_ptr<DataAssetBase> asset_;
    std::type_index type_ = std::type_index(typeid(void));
};

}  // namespace tovrin
