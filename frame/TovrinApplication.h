#pragma once
// The game's application context; it adds nothing to ApplicationContext.

#include "frame/ApplicationContext.h"

namespace tovrin {

class TovrinApplication : public ApplicationContext {
  public:
    static constexpr const char* FullTypeName = "Tovrin.TovrinApplication";
};

}  // namespace tovrin
