#pragma once
// The layers the game's cameras sort objects by.

namespace tovrin {

struct CameraCullingMask {
    static constexpr int PLAYER = 8;
    static constexpr int PLATFORM = 9;
    static constexpr int SKYBOX = 10;
    static constexpr int FOREGROUND = 11;
};

}  // namespace tovrin
