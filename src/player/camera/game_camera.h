#pragma once
// The run camera: a look-at target that follows the runner with its own height, lean and duck,
// and the follow camera (csSmoothFollow, a behaviour on the main camera) that trails it.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "player/runner/player_state.h"

#include <memory>

namespace eng {
class Object;
}

namespace fq {

class csSmoothFollow;
class WFManagedGameObject;
struct RunWorld;

class GameCamera {
public:
    explicit GameCamera(RunWorld& world);
    ~GameCamera();

    float currentCameraHeight = 0;
    bool jumpUp = false;
    float additionalFOVMod = 0;

    void CreateNewCameraTarget(eng::Vec3 playerPosition, eng::Object* mainCam);
    eng::Object* Target() const;
    void Cleanup();
    void ForceToPosition(eng::Vec3 position);
    void UpdatePosition(eng::Vec3 position, eng::Quat rotation, bool isOnGround, float playerSlide,
                        float deltaTime, PlayerState state, csSmoothFollow* follow, bool inPipe);
    void Translate(eng::Vec3 /*offset*/) {}

private:
    RunWorld& world_;
    std::shared_ptr<WFManagedGameObject> target_;
};

} // namespace fq
