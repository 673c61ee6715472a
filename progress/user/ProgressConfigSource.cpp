#include "progress/user/ProgressConfigSource.h"

#include <utility>

namespace tovrin {
namespace {

ProgressConfigSource& Installed() {
    static ProgressConfigSource source;
    return source;
}

}  // namespace

void ProgressConfigSource::Install(ProgressConfigSource source) {
    Installed() = std::move(source);
}

std::int32_t ProgressConfigSource::Int(std::string_view key, std::int32_t defaultValue) {
    const ProgressConfigSource& source = Installed();
    return source.IntValue ? source.IntValue(key, defaultValue) : defaultValue;
}

std::string ProgressConfigSource::Text(std::string_view key, std::string defaultValue) {
    const ProgressConfigSource& source = Installed();
    return source.TextValue ? source.TextValue(key, std::move(defaultValue)) : defaultValue;
}

}  // namespace tovrin
