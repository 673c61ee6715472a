#pragma once
// The JSON form of a level definition, as tovrin-tool prints it and the level editor
// exports it. Keys follow the field order of LevelDefinition, LevelItemGroup and LevelItem;
// enumerations are written as their integer values.

#include <string>

#include "content/LevelDefinition.h"

namespace tovrin {

/// {"LevelID", "LevelOrder", "Life", "LevelDescription", "IsEndless", "DidRevive",
///  "Groups": [{"GroupName", "LevelItems": [item...]}...], "StarRequirements"}, each item
/// {"LevelItemType", "CanKillPlayer", "PlatformType", "IsInverted", "Size", "Direction",
///  "UseRandomOffset", "VerticalOffset" (the stored value), "IsCountable"}.
/// Compact unless `pretty`. Text that is not well-formed UTF-8 is written with U+FFFD.
std::string LevelDefinitionToJson(const LevelDefinition& definition, bool pretty = false);

/// The JSON form of one item, as it appears inside "LevelItems".
std::string LevelItemToJson(const LevelItem& item);

}  // namespace tovrin
