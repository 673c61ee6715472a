#include "engine/storage/ServiceLog.h"

#include <iostream>

namespace engine::service_log {

void Warning(std::string_view message) {
    std::cerr << "Warning: " << message << '\n';
}

void Error(std::string_view message) {
    std::cerr << "Error: " << message << '\n';
}

}  // namespace engine::service_log
