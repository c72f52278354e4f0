#pragma once
// Gives a copy of an obstacle, switch or tile model the run's own parts that its nodes name in
// their extras (ObstacleOverride, DissolveShaderMaterialController, VehicleFlashLights,
// SmashObstacle, ZRBreakableObject, MeshSwapper), and a clip player when the model has clips.
// Pooled copies are reused: a part already there is kept as it is.

namespace eng {
class Object;
}

namespace fq {

void AttachObstacleParts(eng::Object& root);

} // namespace fq
