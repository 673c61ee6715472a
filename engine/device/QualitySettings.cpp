#include "engine/device/QualitySettings.h"

namespace engine {
namespace {

int& CurrentLevel() {
    static int level = static_cast<int>(QualitySettings::names().size()) - 1;
    return level;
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
