#include "progress/levelprogress/ProgressContentSource.h"

#include <utility>

namespace tovrin {
namespace {

ProgressContentSource& Installed() {
    static ProgressContentSource source;
    return source;
}

}  // namespace

void ProgressContentSource::Install(ProgressContentSource source) {
    Installed() = std::move(source);
}

const ProgressContentSource& ProgressContentSource::Current() {
    return Installed();
}

std::optional<WorldDefinition> ProgressContentSource::FindWorld(std::int32_t worldID) {
    return Installed().World ? Installed().World(worldID) : std::nullopt;
}

std::int32_t ProgressContentSource::FindNextWorldID(std::int32_t worldID) {
    return Installed().NextWorldID ? Installed().NextWorldID(worldID) : 0;
}

std::int32_t ProgressContentSource::CountWorlds() {
    return Installed().WorldCount ? Installed().WorldCount() : 0;
}

std::optional<LevelDefinition> ProgressContentSource::FindLevel(std::int32_t levelID) {
    return Installed().Level ? Installed().Level(levelID) : std::nullopt;
}

std::int32_t ProgressContentSource::CurrentSessionPerfectLandingCount() {
    return Installed().SessionPerfectLandingCount ? Installed().SessionPerfectLandingCount() : 0;
}

void ProgressContentSource::PrepareCharacters(std::int32_t maxLife) {
    if (Installed().GenerateCharacters)
        Installed().GenerateCharacters(maxLife);
}

}  // namespace tovrin
