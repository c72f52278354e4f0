#pragma once
// The settings of a camera that draws one layer alone over a transparent background: a model
// shown in a picture of the menus, with nothing of the world behind it.

#include "engine/render/camera.h"

namespace eng {

inline CameraSettings LayerCameraSettings(int layer, float fieldOfView, float nearClip, float farClip,
                                          int depth) {
    CameraSettings settings;
    settings.fieldOfView = fieldOfView;
    settings.nearClip = nearClip;
    settings.farClip = farClip;
    settings.depth = depth;
    settings.layerMask = 1u << layer;
    settings.clearFlags = ClearFlags::SolidColor;
    settings.background = Vec4(0.0f);
    return settings;
}

} // namespace eng
