#include "frame/ServiceLocator.h"

namespace tovrin {

ServiceLocator& ServiceLocator::Default() {
    static ServiceLocator registry;
    return registry;
}

}  // namespace tovrin
