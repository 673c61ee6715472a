/*
 * Stores the values of a world and resolves its colour on demand. WorldColor parses ColorString on
 * each call and caches nothing, so a changed text takes effect at the next call.
 */
#include "content/levels/WorldDefinition.h"

#include <utility>

#include "content/levels/HtmlColor.h"
#include "frame/ExceptionThrower.h"

namespace tovrin {

WorldDefinition::WorldDefinition(std::int32_t worldID, std::int32_t worldOrder, std::string name,
                                 bool isEnable, std::string colorString, std::string background)
    : WorldID(worldID),
      WorldName(std::move(name)),
      IsEnable(isEnable),
      WorldOrder(worldOrder),
      ColorString(std::move(colorString)),
      Background(std::move(background)) {}

void WorldDefinition::UpdateLevelList(const std::vector<std::int32_t>* levels) {
    if (!levels) {
        ExceptionThrower::Throw(std::string(ERROR_NULL_LEVEL_SETUP));
        // Throw returns when the raiser is off; without this return the null pointer would be
        // dereferenced below.
        return;
    }
    Levels = *levels;
}

engine::Color WorldDefinition::WorldColor() const {
    return HtmlColor::TryParse(ColorString).value_or(engine::Color::white());
}

}  // namespace tovrin
