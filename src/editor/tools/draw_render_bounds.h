#pragma once
// Shows over the level editor's view where its object stands and what its renderer covers: a
// small yellow wire ball at the object's position, a yellow wire box over the renderer's bounds
// and a magenta cube of edge `centreCubeSize` at their centre, drawn every frame after the
// scene. Outside the editor's scene it draws nothing, so it never shows in the game.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class MeshRenderer;
}

namespace fq {

class DrawRenderBounds final : public eng::Behaviour {
public:
    struct Line {
        eng::Vec3 from, to;
        eng::Vec4 color;
    };
    static constexpr eng::Vec4 kPointColor{1.0f, 0.92156863f, 0.015686275f, 1.0f}; // also the box
    static constexpr eng::Vec4 kCentreColor{1.0f, 0.0f, 1.0f, 1.0f};
    static constexpr float kPointRadius = 0.01f;

    // Takes the renderer of its own object.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // One frame of the drawing, as lines. Without a renderer there is only the point, and the
    // renderer is looked up again for the next frame.
    std::vector<Line> GizmoLines();
    // Hands this frame's lines to the renderer.
    void OnDrawGizmos();

    eng::Ref<eng::MeshRenderer> thisRenderer;
    float centreCubeSize = 0.1f;

private:
    eng::Subscription m_DrawHook;
};

} // namespace fq
