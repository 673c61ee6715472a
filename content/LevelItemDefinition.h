#pragma once
// The parser's output for one item code: the group it goes to and the item itself.

#include <string>

#include "content/LevelItem.h"

namespace tovrin {

struct LevelItemDefinition {
    std::string GroupName;
    tovrin::LevelItem LevelItem;

    bool operator==(const LevelItemDefinition&) const = default;
};

}  // namespace tovrin
