#pragma once
// Makes the camera on its object sort transparent things by their depth along the view, as an
// orthographic view needs (by distance from the camera, overlapping panes of a flat view can
// draw in the wrong order). Live from its first frame.

#include "engine/scene/behaviour.h"

namespace fq {

class CameraOrthoTransparencySort final : public eng::Behaviour {
public:
    void Start() override;
};

} // namespace fq
