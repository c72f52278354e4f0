/*
 * Sets up off-screen drawing and handles one model at a time: load a copy, measure it, aim the
 * camera at it, then drop it. The bounds measured here are what the camera framing takes, and a
 * ModelCopy carries the asset and its copy from loading to dropping.
 */
#include "offscreen.h"

#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace tools {

using namespace eng;

bool UseOffscreenRenderer(EngineConfig& config, const char* failure) {
    std::string error;
    config.renderer = MakeOffscreenGlRenderer(error);
    if (!config.renderer)
        std::fprintf(stderr, "%s: %s\n", failure, error.c_str());
    return config.renderer != nullptr;
}

ModelCopy LoadCopy(Engine& engine, Scene& scene, const std::string& model) {
    ModelCopy loaded;
    loaded.asset = engine.Assets().Load({model, ""});
    if (loaded.asset)
        loaded.copy = &engine.Assets().Instantiate(*loaded.asset, scene);
    return loaded;
}

void DropCopy(Engine& engine, Scene& scene, const ModelCopy& model) {
    if (model.copy)
        scene.Destroy(*model.copy);
    // Zero seconds pass, so the destroyed copy is cleared before its asset is released without
    // moving time on.
    engine.Frame(0.0f);
    if (model.asset)
        engine.Assets().Release(model.asset);
}

Bounds WorldBoundsOf(Object& root) {
    std::vector<MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers);
    // Starts inside out, so the first mesh's box replaces both corners.
    Bounds b{Vec3{1e9f}, Vec3{-1e9f}};
    for (MeshRenderer* r : renderers) {
        const Bounds w = r->WorldBounds();
        b.min = glm::min(b.min, w.min);
        b.max = glm::max(b.max, w.max);
    }
    if (renderers.empty())
        b = {Vec3{-0.5f}, Vec3{0.5f}};
    return b;
}

Quat FrameBounds(Object& camera, const Bounds& b, float yaw, float pitch, float halfAngle, float minRadius,
                 float margin) {
    const float radius = std::max(glm::length(b.Extents()), minRadius);
    // Sine, not tangent, because the edge of the view touches the sphere's side: radius 1, half
    // angle 10 degrees and margin 1.02 give about 5.87.
    const float distance = radius / std::sin(halfAngle) * margin;
    const Quat turn = EulerDegrees(pitch, yaw, 0.0f);
    camera.SetPosition(b.Center() - (turn * kForward) * distance);
    camera.SetRotation(turn);
    return turn;
}

} // namespace tools
