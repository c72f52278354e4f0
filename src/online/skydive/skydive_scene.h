#pragma once
// The skydiving scene "SkyDiving": its camera, the course with the falling character, the island
// below, the clouds, the pick-ups, the racers, the two cut-scene sets and the interface. The
// program registers it with its world; it is loaded on top of the main scene and unloads itself.

namespace eng {
class Object;
class Scene;
} // namespace eng

namespace fq {

class SkydiveManager;
struct SkydiveWorld;

inline constexpr const char* kSkydiveSceneName = "SkyDiving";

// Builds the scene's objects; returns its controller.
SkydiveManager& BuildSkydiveScene(eng::Scene& scene, SkydiveWorld& world);

// The dive's interface under `canvas` (skydive_layout.cpp): sets the controller's references.
void BuildSkydiveInterface(eng::Object& canvas, SkydiveManager& manager);

} // namespace fq
