#include "gameplay/level/CreateBoundsCommand.h"

#include "engine/core/GameObject.h"
#include "gameplay/camera/CameraHelper.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "gameplay/level/DeathBounds.h"
#include "gameplay/level/LevelBounds.h"
#include "gameplay/level/LevelTuning.h"

namespace tovrin {

void CreateBoundsCommand::ExecuteImpl() {
    if (Options_.LevelBoundsPrefab.valid()) {
        engine::GameObject& bounds = engine::Instantiate(Options_.LevelBoundsPrefab);
        LevelBounds_ = bounds.GetComponent<tovrin::LevelBounds>();
    }
    if (tovrin::LevelBounds* bounds = LevelBounds_.Get()) {
        bounds->MoveToLevelPreview();
        const float x = HALF_WIDTH + Options_.BoundsOffsetX;
        const float top = HALF_HEIGHT + Options_.BoundsOffsetTop;
        bounds->SetBoundingPoints({{-x, top}, {x, top}, {x, -HALF_HEIGHT}, {-x, -HALF_HEIGHT}});
        bounds->SetVerticalOffset(Options_.CameraVerticalOffset);
    }
    if (Options_.DeathBoundsPrefab.valid()) {
        engine::GameObject& death = engine::Instantiate(Options_.DeathBoundsPrefab);
        DeathBounds_ = death.GetComponent<tovrin::DeathBounds>();
    }
    if (tovrin::DeathBounds* death = DeathBounds_.Get()) {
        if (tovrin::LevelBounds* bounds = LevelBounds_.Get())
            death->Init(bounds->transform());
        death->SetVerticalOffset(Options_.CameraVerticalOffset);
    }
    if (VirtualCameraController* camera = CameraHelper::Camera())
        camera->SetScreenX(0.0f);
    Complete();
}

}  // namespace tovrin
