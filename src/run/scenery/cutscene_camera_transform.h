#pragma once
// A camera placement for the menus and the run's start: position, Euler rotation in degrees and
// field of view. The run controller's camera move applies the position and rotation only.

#include "engine/core/math.h"

namespace fq {

struct CutsceneCameraTransform {
    eng::Vec3 CamPosition{0.0f};
    eng::Vec3 CamRotation{0.0f}; // Euler degrees
    float CamFOV = 34.71f;       // degrees

    // The hub's camera, and the one for the very first play.
    static const CutsceneCameraTransform MainMenu;
    static const CutsceneCameraTransform MAIN_MENU_FIRST_PLAY;
};

inline const CutsceneCameraTransform CutsceneCameraTransform::MainMenu{
    {-0.41f, 0.895f, -7.802f}, {8.89f, 4.53f, 0.0f}, 45.0f};
inline const CutsceneCameraTransform CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY{
    {0.0f, 0.895f, -8.747f}, {8.89f, 0.0f, 0.0f}, 61.0f};

} // namespace fq
