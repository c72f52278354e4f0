/*
 * Builds a list of coloured line segments each frame and hands them to the render system. Enabling
 * the component subscribes to the event after rendering, and disabling it drops the subscription;
 * in between, each event leads through OnDrawGizmos to GizmoLines, which works out the shapes
 * afresh from the object's position and the renderer's current bounds. Nothing is kept between
 * frames but the renderer reference.
 */
#include "editor/tools/draw_render_bounds.h"

#include "editor/core/re_main.h"
#include "editor/instances/re_bounds_lines.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"

#include <cmath>

namespace fq {

namespace {

constexpr int kCircleSegments = 12;

// Three circles of `radius` around `centre`, one across each axis.
void AddWireBall(std::vector<DrawRenderBounds::Line>& lines, eng::Vec3 centre, float radius,
                 eng::Vec4 color) {
    // A point on the circle around `axis`: the offset along that axis stays zero and the other two
    // take cosine and sine. For axis 2 the indices wrap to 0 and 1, giving a circle in the XY
    // plane.
    const auto onCircle = [&](int axis, int step) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(step) / kCircleSegments;
        eng::Vec3 offset(0.0f);
        offset[(axis + 1) % 3] = radius * std::cos(angle);
        offset[(axis + 2) % 3] = radius * std::sin(angle);
        return centre + offset;
    };
    // Each segment joins a step to the next; the last one ends at step 12, a full turn, which
    // closes the circle. That makes 3 x 12 = 36 lines.
    for (int axis = 0; axis < 3; ++axis)
        for (int step = 0; step < kCircleSegments; ++step)
            lines.push_back({onCircle(axis, step), onCircle(axis, step + 1), color});
}

void AddBox(std::vector<DrawRenderBounds::Line>& lines, eng::Vec3 min, eng::Vec3 max, eng::Vec4 color) {
    for (const auto& [from, to] : BoxEdges(min, max))
        lines.push_back({from, to, color});
}

} // namespace

void DrawRenderBounds::Awake() {
    thisRenderer = GetObject().GetComponent<eng::MeshRenderer>();
}

void DrawRenderBounds::OnEnable() {
    // The editor check runs on every event rather than once here, so it does not matter whether
    // REMain exists yet when this is enabled. The callback holds `this`, so the subscription must
    // not outlive the component.
    m_DrawHook = GetEngine().Rendering().postRender.Subscribe([this] {
        if (REMain::Instance)
            OnDrawGizmos();
    });
}

void DrawRenderBounds::OnDisable() {
    m_DrawHook = {};
}

std::vector<DrawRenderBounds::Line> DrawRenderBounds::GizmoLines() {
    std::vector<Line> lines;
    AddWireBall(lines, GetObject().Position(), kPointRadius, kPointColor);
    const eng::MeshRenderer* renderer = thisRenderer.Get();
    if (!renderer) {
        thisRenderer = GetObject().GetComponent<eng::MeshRenderer>();
        return lines;
    }
    const eng::Bounds bounds = renderer->WorldBounds();
    AddBox(lines, bounds.min, bounds.max, kPointColor);
    // Half the edge goes to each side of the centre: the default 0.1 reaches 0.05 either way.
    const eng::Vec3 half(centreCubeSize * 0.5f);
    AddBox(lines, bounds.Center() - half, bounds.Center() + half, kCentreColor);
    return lines;
}

void DrawRenderBounds::OnDrawGizmos() {
    eng::RenderSystem& rendering = GetEngine().Rendering();
    for (const Line& line : GizmoLines())
        rendering.DrawLine(line.from, line.to, line.color);
}

} // namespace fq
