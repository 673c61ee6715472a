/*
 * Gives progress code its outside data through optional callbacks kept in the live Engine. Install
 * stores a set of readers; the static calls fetch that set, run the matching reader if it is
 * filled, and otherwise give a neutral answer. The set is looked up at each call, so a new Install
 * takes effect with the next one.
 */
#include "progress/levelprogress/ProgressContentSource.h"

#include <utility>

#include "engine/core/Engine.h"

namespace tovrin {
namespace {

/// The live Engine's installed readers; an empty source when none were installed in it.
ProgressContentSource Installed() {
    // The result is a copy, so a reader that calls Install while it runs does not replace the
    // function being executed.
    const ProgressContentSource* source = engine::FindCurrentExtension<ProgressContentSource>();
    return source ? *source : ProgressContentSource{};
}

}  // namespace

void ProgressContentSource::Install(ProgressContentSource source) {
    engine::CurrentExtension<ProgressContentSource>() = std::move(source);
}

std::optional<WorldDefinition> ProgressContentSource::FindWorld(std::int32_t worldID) {
    const ProgressContentSource source = Installed();
    // Calling an empty std::function throws std::bad_function_call, hence the test before the call
    // here and in the methods below.
    return source.World ? source.World(worldID) : std::nullopt;
}

std::int32_t ProgressContentSource::FindNextWorldID(std::int32_t worldID) {
    const ProgressContentSource source = Installed();
    return source.NextWorldID ? source.NextWorldID(worldID) : 0;
}

std::int32_t ProgressContentSource::CountWorlds() {
    const ProgressContentSource source = Installed();
    return source.WorldCount ? source.WorldCount() : 0;
}

std::optional<LevelDefinition> ProgressContentSource::FindLevel(std::int32_t levelID) {
    const ProgressContentSource source = Installed();
    return source.Level ? source.Level(levelID) : std::nullopt;
}

std::int32_t ProgressContentSource::CurrentSessionPerfectLandingCount() {
    const ProgressContentSource source = Installed();
    return source.SessionPerfectLandingCount ? source.SessionPerfectLandingCount() : 0;
}

void ProgressContentSource::PrepareCharacters(std::int32_t maxLife) {
    const ProgressContentSource source = Installed();
    if (source.GenerateCharacters)
        source.GenerateCharacters(maxLife);
}

}  // namespace tovrin
