#pragma once
// The super boost's helicopter: it flies in, carries the runner high over the cloud floors for
// ten seconds while the track ahead is built from flight tiles, then flies off and lets the
// runner drop back onto the track. The lift itself is the movement's; this times the ride.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "player/runner/player_state.h"

namespace eng {
class AudioSource;
class Object;
} // namespace eng

namespace fq {

class PlayerAnimation;
struct RunWorld;

class BoostHelicopter final : public eng::Behaviour {
public:
    static constexpr float FlyInSeconds = 1.5f;
    static constexpr float RebuildAtSeconds = 7.0f; // the track ahead is rebuilt, once the tutorial is done
    static constexpr float RideSeconds = 10.0f;
    static constexpr float LeaveSeconds = 3.0f;
    static constexpr float LeaveSpeed = 100.0f; // units per second along its own forward
    static constexpr float CloudHeight = 14.0f; // the cloud floors lie just under this

    explicit BoostHelicopter(RunWorld& world);
    ~BoostHelicopter() override;

    eng::Ref<eng::Object> HelicopterPrefab;
    eng::Ref<eng::Object> helicopterObject;
    eng::Ref<eng::AudioSource> heliSound;
    eng::Vec3 helicopterOffset{0.0f, -0.268f, -0.069f};
    bool canStartHelicopter = false, startedCoroutine = false, started = false, startedAnim = false;
    bool stopHelicopter = false, stopped = false;

    // The helicopter is leaving and the runner dropping: its forward collisions are skipped.
    bool EndingChopper() const { return endingChopper_; }

    // A new copy of the helicopter under the runner's model, hidden.
    void Create(eng::Object& runnerPlacement);
    // Ready for a ride. Also ends whatever the last run's ride left behind.
    void OnStart();
    // One movement sub-step of the ride, while the boost is on; may change the runner's state.
    void OnUpdate(eng::Vec3 playerPos, float deltaTime, PlayerState& state, PlayerAnimation* anim);
    // The runner was killed: every routine stops and the boost's tiles are no longer built.
    void StopAll();

    RunWorld& World() const { return world_; }

private:
    friend struct BoostHelicopterRoutines;
    void SetShown(bool shown);
    void StopRoutines();

    RunWorld& world_;
    bool endingChopper_ = false;
    eng::RoutineHandle flyIn_, ride_, leave_;
};

// The run's side of the super-boost button: unless a boost is already on, one owned boost is used
// (none while boosts are free or in a character trial), the boost's and the flight's tiles are
// asked for, the cells not yet built are rebuilt so that flight tiles follow, the boost is
// counted and the clouds start under the ride's height. False, and nothing done, when a boost is
// on or none is owned; the button then offers one for sale.
bool StartSuperBoost(RunWorld& world);

} // namespace fq
