/*
 * Keeps the selected quality level as an index into the fixed names() list. The range check in
 * SetQualityLevel is what lets currentName index the list unchecked.
 */
#include "engine/device/QualitySettings.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct QualityState {
    // Derived from the list, so it follows added names: six names give 5, "Ultra".
    int level = static_cast<int>(QualitySettings::names().size()) - 1;
};

int& CurrentLevel() {
    return CurrentExtension<QualityState>().level;
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> levels = {"Very Low", "Low",       "Medium",
                                                    "High",     "Very High", "Ultra"};
    return levels;
}

int QualitySettings::GetQualityLevel() {
    return CurrentLevel();
}

void QualitySettings::SetQualityLevel(int index) {
    if (index >= 0 && index < static_cast<int>(names().size())) {
        CurrentLevel() = index;
    }
}

std::string QualitySettings::currentName() {
    return names()[static_cast<size_t>(CurrentLevel())];
}

}  // namespace engine
