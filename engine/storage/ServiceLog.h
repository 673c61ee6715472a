#pragma once
// Internal: the one place where the storage, device and network services write their
// warnings, so they can move to the engine's log without touching the callers.

#include <string_view>

namespace engine::service_log {

void Warning(std::string_view message);
void Error(std::string_view message);

}  // namespace engine::service_log
