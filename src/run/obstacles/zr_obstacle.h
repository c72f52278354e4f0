#pragma once
// One obstacle of a cell: a lent copy of its model, placed from the tile's definition in the
// cell's frame, moved and turned along its path nodes, shown and hidden by distance, with its
// idle and hit sounds. A plain object owned by its cell.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "run/levels/obstacle_definition.h"
#include "services/pools/wf_pooling_manager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {
class AudioSource;
class BoxCollider;
class ClipPlayer;
class Object;
} // namespace eng

namespace fq {

class DissolveShaderMaterialController;
class Enemy;
class VehicleFlashLights;
class stCell;

class ZRObstacle {
public:
    // Within this distance of the runner the copy is shown.
    static constexpr float kShowDistance = 200;

    ZRObstacle(WFPoolingManager::Handle handle, const ZRObstacleDefinition& definition, stCell& cell);
    ~ZRObstacle();
    ZRObstacle(const ZRObstacle&) = delete;
    ZRObstacle& operator=(const ZRObstacle&) = delete;

    // Runs the action at once after set-up, else once the copy exists; never after release.
    void DelayedCall(std::function<void()> action);
    void OnUpdate();
    void Mute();
    void UnMute();
    void Pause();
    void UnPause();
    void StopIdleSounds();
    void StopMovement();
    // The placement of the obstacle's volume that holds the world point, or null.
    eng::Object* CheckIfCollides(eng::Vec3 point);
    void Release();

    const ZRObstacleDefinition& Definition() const { return definition_; }
    // The tile's record this obstacle was built from (for telling obstacles of one cell apart).
    const ZRObstacleDefinition* Source() const { return source_; }
    const WFPoolingManager::Handle& Handle() const { return handle_; }
    eng::Object* Object() const; // the copy, or null while it is not there
    stCell& Cell() const { return cell_; }
    // The cell, or null once released.
    stCell* ParentCell() const { return released_ ? nullptr : &cell_; }

    bool HasMovementNodes() const;
    eng::Vec3 PositionForNode(int index) const;
    eng::Vec3 RotationForNode(int index) const;

    // State, as the runner and the switches read it.
    std::string obstacleName;
    bool pingPong = false;
    bool canMove = false;
    bool playedAnimationComponent = false;
    bool shouldBeHidden = false;
    bool shown = false;
    bool hidden = false;
    bool isSetUp = false;
    bool shouldUpdateMovement = false;
    bool playedMovementSound = false;
    bool switchTriggered = false;
    int32_t currentMovementNode = 1;
    int32_t currentRotationNode = 1;
    eng::Vec3 animationPosition{0.0f}; // relative to the cell, in world axes
    eng::Vec3 animationRotation{0.0f}; // Euler degrees
    eng::Vec3 parentCellPosition{0.0f};
    float cachedDistance = 0;
    ZRObstacleDefinition::AnimationType animationType = ZRObstacleDefinition::AnimationType::DEFAULT;
    ZRObstacleDefinition::IdleSound idleSound = ZRObstacleDefinition::IdleSound::DEFAULT;
    ZRObstacleDefinition::HitSound hitSound = ZRObstacleDefinition::HitSound::DEFAULT;
    ZRObstacleDefinition::MovementSound movementSound = ZRObstacleDefinition::MovementSound::NONE;

private:
    void SetUp();
    void UpdateMovement();
    void UpdateRotation();
    void UpdateOnce(float dt);
    void UpdateLoop(float dt, bool pingPongMode);
    void UpdateRotationOnce(float dt);
    void StartAnimation();
    // Sets the enemy walking or strafing the way its path first heads, unless it already moves.
    void SetEnemyMoveAnimation();
    void DissolveShow();
    void DissolveHide();
    void FinishedHiding();
    // A path that cannot be followed is reported once and then left alone.
    void ReportWrapMode();
    void Place();
    float FrameTime() const;
    float RunSpeed() const;

    WFPoolingManager::Handle handle_;
    ZRObstacleDefinition definition_;
    const ZRObstacleDefinition* source_ = nullptr;
    stCell& cell_;
    bool released_ = false;
    bool wrapModeReported_ = false;
    eng::Ref<eng::Object> copy_;
    eng::Ref<eng::AudioSource> audioSource_;
    eng::Ref<eng::BoxCollider> objectCollider_;
    eng::Ref<eng::ClipPlayer> animation_;
    eng::Ref<VehicleFlashLights> vehicleLights_;
    eng::Ref<DissolveShaderMaterialController> dissolveController_;
    eng::Ref<Enemy> enemyController_; // the enemy riding the obstacle, if any
    // Expires with the obstacle: what its queued work holds.
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

} // namespace fq
