#include "frame/EventCenter.h"

#include "engine/core/Engine.h"

namespace tovrin {

EventCenter::RunMaps& EventCenter::Maps() {
    return engine::CurrentExtension<RunMaps>();
}

EventCenter::RunMaps* EventCenter::ExistingMaps() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? engine->FindExtension<RunMaps>() : nullptr;
}

void EventCenter::Clear() {
    if (RunMaps* maps = ExistingMaps()) {
        maps->plain.Clear();
        maps->withData.Clear();
    }
}

}  // namespace tovrin
