/*
 * Records where an object has been and draws the path as a ribbon facing the camera. LateUpdate
 * expires old points and adds new ones, using a clock private to the trail. Line joins the
 * object's current place to the stored points, newest first, and both Length and BuildMesh work
 * from that list. The mesh is rebuilt for each camera view, since the ribbon's sideways direction
 * depends on where the camera is.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include <cmath>

namespace eng {

namespace {
[[maybe_unused]] const bool kCopyable = (Scene::RegisterCopyable<TrailRenderer>(), true);
} // namespace

void TrailRenderer::LateUpdate() {
    Advance(Time().deltaTime);
}

void TrailRenderer::OnDestroy() {
    mesh_.Release();
}

void TrailRenderer::Advance(float seconds) {
    if (seconds > 0.0f)
        time_ += seconds;
    // Points are stored in order of time, so checking the front is enough.
    while (!points_.empty() && time_ - points_.front().time > settings_.time)
        points_.pop_front();
    if (!settings_.emitting)
        return;
    const Vec3 head = GetObject().Position();
    // Measured from the last recorded point, not the last frame, so slow movement adds up until it
    // counts.
    if (points_.empty() || glm::length(head - points_.back().position) >= settings_.minVertexDistance)
        points_.push_back({head, time_});
}

void TrailRenderer::Line(std::vector<Vec3>& out) const {
    out.clear();
    if (settings_.emitting) {
        const Vec3 head = GetObject().Position();
        // Skipped when the object sits exactly on its newest point, which would otherwise begin
        // the ribbon with a segment of no length.
        if (points_.empty() || head != points_.back().position)
            out.push_back(head);
    }
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        out.push_back(it->position);
}

float TrailRenderer::Length() const {
    std::vector<Vec3> line;
    Line(line);
    float length = 0.0f;
    for (size_t i = 1; i < line.size(); ++i)
        length += glm::length(line[i] - line[i - 1]);
    return length;
}

void TrailRenderer::BuildMesh(MeshData& out, const CameraView& view) const {
    out.vertices.clear();
    out.indices.clear();
    std::vector<Vec3> line;
    Line(line);
    if (line.size() < 2) {
        FitBounds(out);
        return;
    }
    std::vector<float> along(line.size(), 0.0f);
    // Distance along the ribbon, so width and colour follow length rather than point count. Points
    // at 0, 1 and 4 units get t = 0, 0.25 and 1.
    for (size_t i = 1; i < line.size(); ++i)
        along[i] = along[i - 1] + glm::length(line[i] - line[i - 1]);
    const float total = along.back();

    out.vertices.reserve(line.size() * 2);
    out.indices.reserve((line.size() - 1) * 6);
    for (size_t i = 0; i < line.size(); ++i) {
        const float t = total > 0.0f ? along[i] / total : 0.0f;
        // Runs from the previous point to the next, which smooths the bends; the two ends use
        // their single neighbour.
        const Vec3 tangent = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
        const Vec3 toCamera = Normalized(view.position - line[i]);
        // Perpendicular to both the path and the line to the camera, which turns the ribbon's flat
        // face to the viewer.
        const Vec3 side = Normalized(glm::cross(tangent, toCamera));
        const float half = 0.5f * settings_.width * Evaluate(settings_.widthOverLength, t);
        const Rgba8 color = ToRgba8(Evaluate(settings_.colorOverLength, t));
        for (int s = 0; s < 2; ++s) {
            Vertex v;
            v.position = line[i] + side * (s == 0 ? -half : half);
            v.normal = toCamera;
            v.color = color;
            v.uv = {t, static_cast<float>(s)};
            out.vertices.push_back(v);
        }
        if (i > 0) {
            // Each point owns two vertices, so b is the previous pair. For i = 1 the triangles are
            // 0, 1, 3 and 0, 3, 2.
            const auto b = static_cast<uint32_t>(2 * (i - 1));
            for (uint32_t k : {0u, 1u, 3u, 0u, 3u, 2u})
                out.indices.push_back(b + k);
        }
    }
    FitBounds(out);
}

void TrailRenderer::AppendDrawItems(Renderer& renderer, std::vector<DrawItem>& items,
                                    const CameraView& view) {
    if (!IsActiveAndEnabled())
        return;
    BuildMesh(scratch_, view);
    // With fewer than two points the mesh has no indices, and Submit then adds no draw.
    mesh_.Submit(renderer, scratch_, settings_.material, GetObject().Layer(), view, items);
}

int TrailRenderer::Collect(const Frustum& /*frustum*/, SceneView& view) {
    AppendDrawItems(*GetEngine().GetRenderer(), view.items, view.camera);
    return 0;
}

} // namespace eng
