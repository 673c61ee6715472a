/*
 * Builds one "level: message" line for each warning or error and hands it to the innermost live
 * capture, or to stderr when there is none.
 */
#include "engine/storage/ServiceLog.h"

#include <iostream>

namespace engine::service_log {
namespace {

ScopedCapture*& CurrentCapture() {
    static ScopedCapture* capture = nullptr;
    return capture;
}

void Write(std::string_view level, std::string_view message) {
    std::string line = std::string(level) + ": " + std::string(message);
    if (ScopedCapture* capture = CurrentCapture()) {
        capture->lines.push_back(std::move(line));
        return;
    }
    std::cerr << line << '\n';
}

}  // namespace

void Warning(std::string_view message) {
    Write("Warning", message);
}

void Error(std::string_view message) {
    Write("Error", message);
}

ScopedCapture::ScopedCapture() : previous_(CurrentCapture()) {
    CurrentCapture() = this;
}

ScopedCapture::~ScopedCapture() {
    // Puts the outer capture back, so captures must end in reverse order of creation, as scoped
    // objects do.
    CurrentCapture() = previous_;
}

}  // namespace engine::service_log
