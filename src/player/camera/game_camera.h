#pragma once
// The run camera: a look-at target that follows the runner with its own height, lean and duck,
// and the follow camera (csSmoothFollow, a behaviour on the main camera) that trails it.
// The target keeps the take-off height through an ordinary jump until the runner is 0.7 above
// it, ducks under bridges and low suburb exits, sinks while the runner slides or is in a pipe,
// rises on hills, and sets the main camera's field of view.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "player/runner/player_state.h"

#include <memory>

namespace eng {
class Camera;
class Object;
} // namespace eng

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

    void CreateNewCameraTarget(eng::Vec3 playerPosition, eng::Object* camera);
    eng::Object* Target() const;
    void Cleanup();
    void ForceToPosition(eng::Vec3 position);
    void UpdatePosition(eng::Vec3 position, eng::Quat rotation, bool isOnGround, float playerSlide,
                        float deltaTime, PlayerState state, csSmoothFollow* follow, bool inPipe);
    void Translate(eng::Vec3 /*offset*/) {}

    static constexpr float RunningFOV = 60, FlyingFOV = 80;
    static constexpr float StartFOV = 45;
    static constexpr float JumpLag = 0.7f;  // how far a jumping runner rises before the camera follows
    static constexpr float MaxSink = -1.4f; // the slide, pipe and duck offsets together go no lower
    static constexpr float BaseLift = 1.5f; // the target above the followed height
    static constexpr float AheadOffset = 0.4f;

    void AdditionalFOVMod(float mod) { additionalFOVMod = mod; }
    void SetJumpUp(bool up) { jumpUp = up; }
    void SetToHeight(float height) { currentCameraHeight = height; }

    eng::Ref<eng::Camera> mainCam;
    eng::Vec3 camPosition{0.0f};                  // the target's place before its offsets
    eng::Vec3 cameraTranBumpUp{0.0f, 5.0f, 0.1f}; // where a new or forced target starts
    float playerHeight = 0;                       // the height the camera follows
    float slideMod = 0, bridgeMod = 0;            // vertical offsets: slide or pipe, and duck
    float currentFOV = StartFOV;
    float camHeight = 0;          // the follow camera's extra height, rebuilt every frame
    float rampCamHeight = 0;      // its hill part
    float camRobotBaseHeight = 0; // its racing-section part
    bool isDucking = false;

private:
    void UpdateDuck(float deltaTime, PlayerState state, bool isOnGround);

    RunWorld& world_;
    std::shared_ptr<WFManagedGameObject> target_;
};

} // namespace fq
