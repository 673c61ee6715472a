#pragma once
// The scenes of the build: each has a build index, a name and a builder that creates its
// content by code. The process-wide registry is filled by static SceneRegistration objects;
// every Engine copies it at construction (EngineSettings::useRegisteredScenes) and tests may
// add or replace entries on their engine's own copy.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

/// Creates a scene's objects; called once per load with the new scene as the target scene.
using SceneBuilder = std::function<void(Scene& scene)>;

struct SceneEntry {
    int buildIndex = -1;
    std::string name;
    SceneBuilder builder;
};

class SceneRegistry {
  public:
    /// Adds or replaces the entry for `buildIndex` (indices need not be contiguous).
    /// Throws std::invalid_argument for a negative index, an empty name, or a name already
    /// used by another index.
    void Register(int buildIndex, std::string name, SceneBuilder builder);
    const SceneEntry* Find(int buildIndex) const;
    const SceneEntry* Find(std::string_view name) const;
    const std::vector<SceneEntry>& entries() const { return entries_; }
    void Clear() { entries_.clear(); }

    /// The process-wide registry that SceneRegistration fills.
    static SceneRegistry& Global();

  private:
    std::vector<SceneEntry> entries_;
};

/// Registers a scene in the process-wide registry from a static object:
///   static engine::SceneRegistration bootScene{0, "BootScene", &BuildBootScene};
/// Put it in a file whose other symbols are used, or the linker may drop it from a static
/// library.
struct SceneRegistration {
    SceneRegistration(int buildIndex, std::string name, SceneBuilder builder);
};

}  // namespace engine
