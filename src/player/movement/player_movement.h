#pragma once
// How the runner's body moves within its cell: the lean between lanes, the jump arc and its
// landing, ramps and springs, the slide, the super boost's lift and the llama rocket's start.
// A plain object made anew for each run.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/raycast_hit.h"
#include "player/runner/player_state.h"

namespace fq {

class GamePlayer;
class PlayerAnimation;

class PlayerMovement {
public:
    explicit PlayerMovement(GamePlayer& player);
    ~PlayerMovement() = default;

    float currentTilt = 0, targetTilt = 0; // across the track: the lanes lie at -1.5, 0, +1.5
    float playerJumpHeight = 0, playerJumpVelocity = 0;
    eng::Vec3 playerPosAtJump{0.0f};
    float playerSlide = 0; // seconds of slide left
    float xRot = 0;
    float gliderRot = 0;
    // The last ground ray's hit (no collider when it met nothing); the runner's ground test,
    // collision sweep and landing read it.
    eng::RaycastHit groundRayCast;
    // Forgets that hit once what it met has been destroyed (a tile pooled away while the ray was
    // not cast again: a wall run, a pause, the runner's model gone), so that nothing reads a
    // vanished ground; the runner calls it each frame before it reads the ray.
    void ForgetVanishedGround();

    void UpdatePlayerMovement(float deltaTime, GamePlayer& player, PlayerAnimation& anim);
    void OnJump();
    void OnSlide(PlayerAnimation& anim);
    bool CheckDeathRocket(PlayerState& state, PlayerAnimation& anim);
    eng::Vec3 InstantSetLean(float target);
    // Where the runner will be once its lean has finished.
    eng::Vec3 PostTiltPosition() const;
    float LastGroundDistance() const { return lastGroundDistance_; }
    // The runner's ground rule applied to the last ground ray: it met something at most 0.56
    // away, or 0.75 while the runner should drop onto a hill.
    bool GroundRayWithinReach(bool instaDrop) const;

    // Tuning (world units, seconds, degrees).
    static constexpr float LaneLimit = 1.5f;        // the outer lanes' lean
    static constexpr float WallRunLaneLimit = 2.0f; // how far a wall run may lean
    static constexpr float LeanRate = 6.0f;         // times 5 x the run speed: units a second
    static constexpr float Gravity = 7.38f;
    static constexpr float TimeFactor = 1.3f;          // scales both the rise and the fall
    static constexpr float InstaDropVelocity = -16.2f; // holds the runner to a descending hill
    static constexpr float GroundRayLength = 500.0f;
    static constexpr int IgnoredGroundLayer = 13;
    static constexpr float SlideRate = 1.63f;   // a whole slide lasts 1 / 1.63 s
    static constexpr float SlideRestart = 0.2f; // a new slide only once the last is nearly over
    static constexpr float SlideSlam = -10.0f;  // a slide in the air slams the runner down
    static constexpr float RampLaunchVelocity = 5.0f;
    static constexpr float MegaRampLaunchVelocity = 10.0f;
    static constexpr float HelicopterLiftDelay = 1.2f; // seconds before the lift pulls up
    static constexpr float HelicopterLiftVelocity = 16.0f;

    // The slope probes and the pitch they give the runner.
    float rotMod = 1, inAirMod = 0.1f, bikeRotSpeed = 15;
    float frontOffset = 0.5f, backOffset = 0.1f, upOffset = 0.4f;
    float rampDistanceToGround = 0; // summed clearance of the two probes
    float distanceToGround = 0;     // feet above the ground under them; negative below its surface
    float angleBikeAngle = 0;       // slope of the ground, degrees
    eng::Vec3 frontWheelHit{0.0f}, backWheelHit{0.0f};
    eng::RaycastHit rampCheckRayCast;
    // Ramp bookkeeping, and whether the runner was still rising before this step's gravity.
    bool wasOnRamp = false, jumped = false, offJump = false;
    float lastDeltaTime = 0;
    mutable float postTiltDifference = 0; // the last PostTiltPosition's offset along the right vector

private:
    void UpdateLean(float deltaTime, float speedFactor);
    void UpdateJump(float deltaTime, GamePlayer& player, PlayerAnimation& anim);
    void UpdateSlopeProbes(eng::Vec3 origin, PlayerState state, float deltaTime);
    void CheckRamp(bool onRamp, GamePlayer& player, PlayerAnimation& anim);
    void CheckHelicopterLift(GamePlayer& player, PlayerAnimation& anim);
    void UpdateSlide(float deltaTime, PlayerAnimation& anim);

    GamePlayer& player_;
    float lastGroundDistance_ = 0;
    // What the last ray met, to tell when it is gone; `groundMet_` is the pointer the handle was
    // taken for (a hit set by hand keeps its own).
    eng::Ref<eng::Object> groundHandle_;
    const eng::Object* groundMet_ = nullptr;
};

} // namespace fq
