#include "gameplay/level/CreateLevelCeilingCommand.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "gameplay/camera/CameraReference.h"
#include "gameplay/level/LevelCeiling.h"

namespace tovrin {

void CreateLevelCeilingCommand::ExecuteImpl() {
    engine::Camera* camera = CameraReference::GetWorldCamera();
    if (Options_.SpawnCeiling && camera && Options_.LevelCeilingPrefab.valid()) {
        engine::GameObject& made = engine::Instantiate(Options_.LevelCeilingPrefab);
        LevelCeiling_ = made.GetComponent<tovrin::LevelCeiling>();
        if (tovrin::LevelCeiling* ceiling = LevelCeiling_.Get())
            ceiling->SetPosition(camera->transform(),
                                 camera->orthographicSize() + Options_.OffsetY);
    }
    Complete();
}

}  // namespace tovrin
