#pragma once
// A ribbon behind a moving object: the object's place is recorded every time it has moved far
// enough, each point lasts a fixed time, and the ribbon through the points (and the object's
// current place) turns to face the camera. Width and colour run from the object (0) to the
// tail (1).

#include "engine/render/drawable.h"
#include "engine/render/effects/effect_curves.h"
#include "engine/render/effects/effect_mesh.h"

#include <deque>
#include <vector>

namespace eng {

struct TrailSettings {
    float time = 0.5f;              // seconds a point lasts
    float minVertexDistance = 0.1f; // units moved before a new point is recorded
    float width = 0.2f;             // units, times widthOverLength
    std::vector<FloatKey> widthOverLength;
    std::vector<ColorKey> colorOverLength;
    bool emitting = true; // when false, no points are added and the trail shrinks away
    MaterialParams material = EffectMaterial();
};

struct TrailPoint {
    Vec3 position{0.0f}; // world
    float time = 0.0f;   // trail seconds when recorded
};

class TrailRenderer : public Drawable {
public:
    explicit TrailRenderer(TrailSettings settings = {}) : settings_(std::move(settings)) {}
    // A copy (of a template) has the same settings and starts with no trail.
    TrailRenderer(const TrailRenderer& other) : Drawable(other), settings_(other.settings_) {}

    TrailSettings& Settings() { return settings_; }
    const TrailSettings& Settings() const { return settings_; }

    // Forgets every point (after a jump to another place).
    void Clear() { points_.clear(); }
    const std::deque<TrailPoint>& Points() const { return points_; }
    // World units from the object to the tail.
    float Length() const;

    // Records and expires points for `seconds` more (LateUpdate does this with the frame's
    // scaled time, after the object has moved).
    void Advance(float seconds);

    void BuildMesh(MeshData& out, const CameraView& view) const;
    void AppendDrawItems(Renderer& renderer, std::vector<DrawItem>& items, const CameraView& view);
    // The render system's call: adds this frame's mesh to the camera's view.
    int Collect(const Frustum& frustum, SceneView& view) override;

    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The points from the object (first) to the tail (last).
    void Line(std::vector<Vec3>& out) const;

    TrailSettings settings_;
    std::deque<TrailPoint> points_; // oldest first
    float time_ = 0.0f;
    EffectMesh mesh_;
    MeshData scratch_;
};

} // namespace eng
