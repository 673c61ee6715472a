/*
 * Ties each object to a shared life block, whose pointer the destructor clears for remaining Refs.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> lastInstanceId{0};
}

Object::Object() : life_(std::make_shared<detail::ObjectLife>()), instanceId_(++lastInstanceId) {
    life_->object = this;
}

Object::~Object() {
    life_->object = nullptr;
}

}  // namespace engine
