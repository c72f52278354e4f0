#pragma once
// Gives a copy of an obstacle, switch or tile model the run's own parts that its nodes name in
// their extras (ObstacleOverride, DissolveShaderMaterialController, VehicleFlashLights,
// SmashObstacle, ZRBreakableObject, MeshSwapper, AnimationSpeed), and a clip player that follows
// the game's pauses and tutorial slow-down when the model has clips.
// Pooled copies are reused: a part already there is kept as it is.

namespace eng {
class Object;
}

namespace fq {

void AttachObstacleParts(eng::Object& root);
// Every mesh of an obstacle or switch copy fades while it stands between the run camera and the
// runner, or round the camera, so that the runner is never hidden behind (or inside) one.
void FadeObstacleInSight(eng::Object& root);

} // namespace fq
