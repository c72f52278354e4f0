#pragma once
// Simple shapes with normals and one colour, for engine tests and tools. Vertex alpha (baked
// occlusion) is left fully open. Each shape is centred on the origin.

#include "engine/render/renderer.h"

namespace eng {

// A box of `size` whose edges and corners are rounded with radius `bevel` (clamped to half the
// smallest side) in `bevelSteps` steps per quarter turn.
MeshData MakeBevelBox(Vec3 size, float bevel, Rgba8 color, int bevelSteps = 3);
MeshData MakeSphere(float radius, Rgba8 color, int segments = 24, int rings = 12);
// Upright (along y), with flat caps.
MeshData MakeCylinder(float radius, float height, Rgba8 color, int segments = 24);

} // namespace eng
