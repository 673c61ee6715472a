#pragma once
// Readable (demangled) C++ type names for log lines.

#include <string>
#include <typeinfo>

namespace engine {

/// Demangled name of a type, e.g. "tovrin::GameplayManager".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine
