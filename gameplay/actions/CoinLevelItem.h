#pragma once
// CoinLevelItem: the component on coin templates. StarReward is what one coin adds to the
// level's collected-coin count.

#include <cstdint>

#include "engine/core/Component.h"

namespace tovrin {

class CoinLevelItem : public engine::Component {
  public:
    std::int32_t StarReward = 3;
};

}  // namespace tovrin
