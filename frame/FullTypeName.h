#pragma once
// A type's dotted full name (namespace and class joined by points, e.g.
// "QuenloGames.PoolSystem.PoolSystem"), used where the game shows a type's name, such as the
// scene object a find-or-create singleton makes. A type declares it with
//   static constexpr const char* FullTypeName = "QuenloGames.PoolSystem.PoolSystem";
// Types without the member get their C++ name with "::" replaced by ".".

#include <string>

#include "engine/core/TypeName.h"

namespace tovrin {

template <class T>
concept HasFullTypeName = requires {
    { T::FullTypeName } -> std::convertible_to<const char*>;
};

template <class T>
std::string FullTypeNameOf() {
    if constexpr (HasFullTypeName<T>) {
        return T::FullTypeName;
    } else {
        std::string name = engine::TypeName<T>();
        for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
            name.replace(at, 2, ".");
        }
        return name;
    }
}

}  // namespace tovrin
