#pragma once
// What the tools that draw off screen share: the renderer, and putting a copy of a built model
// before the camera.

#include "engine/core/math.h"

#include <string>

namespace eng {
class Engine;
class ModelAsset;
class Object;
class Scene;
struct Bounds;
struct EngineConfig;
} // namespace eng

namespace tools {

// Gives `config` a renderer that draws off screen; without one prints "<failure>: <why>" and
// answers false.
bool UseOffscreenRenderer(eng::EngineConfig& config, const char* failure);

// A model loaded from the asset store and its copy in a scene.
struct ModelCopy {
    eng::ModelAsset* asset = nullptr;
    eng::Object* copy = nullptr;
};
// Null members when the model cannot be loaded.
ModelCopy LoadCopy(eng::Engine& engine, eng::Scene& scene, const std::string& model);
// Takes the copy out of the scene, lets a frame pass so that it goes, and releases its asset.
void DropCopy(eng::Engine& engine, eng::Scene& scene, const ModelCopy& model);

// The box round every mesh under `root` in world space; a metre cube round the origin when there
// is none.
eng::Bounds WorldBoundsOf(eng::Object& root);

// Turns the camera `pitch` down and `yaw` round (degrees) and stands it back along its view until
// the sphere round `b` (at least `minRadius` wide) fits within `halfAngle` radians of its axis,
// `margin` times over. Answers the turn.
eng::Quat FrameBounds(eng::Object& camera, const eng::Bounds& b, float yaw, float pitch, float halfAngle,
                      float minRadius, float margin);

} // namespace tools
