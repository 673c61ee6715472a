/*
 * Counts each play request, even one that shows nothing, then spawns a coin copy and hands its
 * timed removal to the engine.
 */
#include "gameplay/flow/CoinCollectAnimationHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace tovrin {

void CoinCollectAnimationHandler::Play(engine::Vector3 position) {
    ++playCount_;
    if (!initialized_ || !CoinTemplate.valid())
        return;
    engine::GameObject& coin = engine::Instantiate(CoinTemplate, position, 0.0f);
    engine::Destroy(coin, Duration);
}

}  // namespace tovrin
