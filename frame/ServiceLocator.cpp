/*
 * Fetches the default registry from the current Engine's extensions.
 */
#include "frame/ServiceLocator.h"

#include "engine/core/Engine.h"

namespace tovrin {

ServiceLocator& ServiceLocator::Default() {
    return engine::CurrentExtension<ServiceLocator>();
}

}  // namespace tovrin
