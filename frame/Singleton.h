#pragma once
// Singleton: how game code reaches the systems registered in the singleton map. Every caller
// tolerates nothing (a missing system) by skipping its step.

#include <string_view>

#include "frame/SingletonMap.h"

namespace tovrin {

class Singleton {
  public:
    /// The registered T (the first, or the first with `name`), or nullptr.
    template <class T>
    static T* GetInstance(std::string_view name = {}) {
        return SingletonMap::GetInstance<T>(name);
    }
};

}  // namespace tovrin
