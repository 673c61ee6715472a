#pragma once
// The engine's quality levels: a fixed list of names and the level in force.

#include <string>
#include <vector>

namespace engine {

class QualitySettings {
  public:
    /// {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}.
    static const std::vector<std::string>& names();
    /// Index into names(); the last ("Ultra") at start.
    static int GetQualityLevel();
    /// Selects a level; an index outside names() is ignored.
    static void SetQualityLevel(int index);
    /// The selected level's name.
    static std::string currentName();
};

}  // namespace engine
