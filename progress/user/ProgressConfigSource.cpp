/*
 * Answers configuration lookups through replaceable reader functions, falling back to the caller's
 * default while none is installed in the current engine.
 */
#include "progress/user/ProgressConfigSource.h"

#include <utility>

#include "engine/core/Engine.h"

namespace tovrin {

// The installed readers are an extension of the Engine they were installed in.

void ProgressConfigSource::Install(ProgressConfigSource source) {
    engine::CurrentExtension<ProgressConfigSource>() = std::move(source);
}

std::int32_t ProgressConfigSource::Int(std::string_view key, std::int32_t defaultValue) {
    const ProgressConfigSource* source = engine::FindCurrentExtension<ProgressConfigSource>();
    // The reader is tested apart from the source, so a source that sets only TextValue still
    // yields the default here.
    return source && source->IntValue ? source->IntValue(key, defaultValue) : defaultValue;
}

std::string ProgressConfigSource::Text(std::string_view key, std::string defaultValue) {
    const ProgressConfigSource* source = engine::FindCurrentExtension<ProgressConfigSource>();
    // Only the chosen branch is evaluated, so defaultValue is still intact when it is returned.
    return source && source->TextValue ? source->TextValue(key, std::move(defaultValue))
                                       : defaultValue;
}

}  // namespace tovrin
