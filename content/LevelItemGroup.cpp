#include "content/LevelItemGroup.h"

#include <algorithm>

namespace tovrin {

void LevelItemGroup::Add(const LevelItem* item) {
    if (item)
        Add(*item);
}

void LevelItemGroup::Remove(const LevelItem& item) {
    // Compare before erasing: `item` may refer into this very list.
    const auto found = std::find(LevelItems.begin(), LevelItems.end(), item);
    if (found != LevelItems.end())
        LevelItems.erase(found);
}

void LevelItemGroup::Remove(const LevelItem* item) {
    if (item)
        Remove(*item);
}

}  // namespace tovrin
