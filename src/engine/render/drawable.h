#pragma once
// The base of components that put meshes into a camera's view (MeshRenderer,
// InstancedRenderer). The render system finds them on active objects each frame.

#include "engine/render/frustum.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"

namespace eng {

class Drawable : public Behaviour {
public:
    // Adds what this component shows inside `frustum` to `view`; returns how many of its
    // draws were culled.
    virtual int Collect(const Frustum& frustum, SceneView& view) = 0;
};

} // namespace eng
