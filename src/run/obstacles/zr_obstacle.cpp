/*
 * Runs one obstacle of a cell on a model copy borrowed from a pool. The constructor keeps the
 * record and queues SetUp, which prepares and places the copy once it exists and leaves it hidden.
 * From then on OnUpdate shows, dissolves, animates and moves it, driven by the runner's distance
 * or, for a linked obstacle, by switchTriggered. The movement methods work on animationPosition
 * and animationRotation, which are then written to the copy with the cell's position added.
 * Release gives the copy back and drops the references to it.
 */
#include "run/obstacles/zr_obstacle.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/object.h"
#include "player/combat/enemy.h"
#include "run/obstacles/dissolve_shader_material_controller.h"
#include "run/obstacles/obstacle_model_parts.h"
#include "run/obstacles/obstacle_orientation.h"
#include "run/obstacles/obstacle_override.h"
#include "run/obstacles/smash_obstacle.h"
#include "run/obstacles/vehicle_flash_lights.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/audio_manager.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

namespace fq {

namespace {

// At or below this distance DirectionTo gives zero, which also keeps it from dividing by a zero
// length.
constexpr float kArrivalEpsilon = 1e-5f;
// Compared with squared lengths, so it stands for a distance of 1e-5.
constexpr float kStillEpsilonSquared = 1e-10f;

float SquaredLength(eng::Vec3 v) {
    return glm::dot(v, v);
}

// The unit vector from `from` to `to`, zero when they (almost) meet.
eng::Vec3 DirectionTo(eng::Vec3 from, eng::Vec3 to) {
    const eng::Vec3 d = to - from;
    const float length = glm::length(d);
    return length <= kArrivalEpsilon ? eng::Vec3(0.0f) : d / length;
}

} // namespace

// The record is copied into definition_, while source_ keeps the address of the one passed in, so
// that the obstacle can still be matched to its entry in the tile.
ZRObstacle::ZRObstacle(WFPoolingManager::Handle handle, const ZRObstacleDefinition& definition, stCell& cell)
    : handle_(std::move(handle)), definition_(definition), source_(&definition), cell_(cell) {
    // Taken now because Release clears the record, and messages logged after that still need a
    // name.
    obstacleName = std::string(eng::EnumName(definition_.Type()));
    parentCellPosition = cell.CellPosition;
    if (!handle_)
        return;
    // The queued call holds a bare this, so it first checks through life_ that the obstacle still
    // exists.
    std::weak_ptr<const int> life = life_;
    handle_->DelayedCall([this, life] {
        if (life.lock())
            SetUp();
    });
}

// Does not call Release, so the owner has to do that first to hand the copy back.
ZRObstacle::~ZRObstacle() = default;

eng::Object* ZRObstacle::Object() const {
    return handle_ ? handle_->Object() : nullptr;
}

// Without an engine no time passes, so timed movement stands still.
float ZRObstacle::FrameTime() const {
    const RunWorld& world = cell_.World();
    return world.engine ? world.engine->time.deltaTime : 0.0f;
}

// A factor for the play-once paths, which keep pace with the runner; without game data it is 1 and
// changes nothing.
float ZRObstacle::RunSpeed() const {
    const RunWorld& world = cell_.World();
    return world.game ? world.game->PlayerRunSpeed : 1.0f;
}

void ZRObstacle::SetUp() {
    // Release leaves life_ alone, so a setup queued earlier can still arrive after it and has to
    // stop here.
    if (released_) {
        eng::Log::Warning("ZRObstacle:: SetUp: {} ObstacleDefinition == null. Recyling Obstacle.",
                          obstacleName);
        return;
    }
    if (!handle_ || !handle_->Object()) {
        eng::Log::Error("ZRObstacle:: SetUp: Obstacle=[{}], {}", obstacleName,
                        handle_ ? "objectMesh.Object == null" : "objectMesh == null");
        return;
    }
    eng::Object& copy = *handle_->Object();
    copy_ = eng::Ref<eng::Object>(copy);
    AttachObstacleParts(copy);
    FadeObstacleInSight(copy);
    switchTriggered = false;
    playedAnimationComponent = false;

    // A copy smashed on an earlier cell comes back whole.
    std::vector<SmashObstacle*> smashed;
    copy.GetComponentsInChildren(smashed, true);
    for (SmashObstacle* smash : smashed)
        smash->ResetSmash();

    // Node 0 is the start of the path; without position nodes this is zero and the copy stands at
    // the cell's own position.
    animationPosition = PositionForNode(0);
    vehicleLights_ = eng::Ref<VehicleFlashLights>(copy.GetComponentInChildren<VehicleFlashLights>(true));
    if (VehicleFlashLights* lights = vehicleLights_.Get())
        lights->StopFlash();
    // Without rotation nodes the copy turns with the cell's direction as on a straight cell.
    animationRotation = !definition_.RotationNodes.empty()
                            ? RotationForNode(0)
                            : RotReOrient(cell_.CellDirection, eng::Vec3(0.0f));
    Place();

    // The model's parts may sit on its root node rather than on the copy itself.
    dissolveController_ = eng::Ref<DissolveShaderMaterialController>(
        copy.GetComponentInChildren<DissolveShaderMaterialController>(true));
    if (DissolveShaderMaterialController* dissolve = dissolveController_.Get()) {
        dissolve->SetAmountDissolved(0);
        dissolve->finishedShowing = nullptr;
        std::weak_ptr<const int> life = life_;
        // The controller belongs to the pooled copy and can outlast this obstacle, hence the same
        // life check as for the queued setup.
        dissolve->finishedHiding = [this, life] {
            if (life.lock())
                FinishedHiding();
        };
    }

    // The model's override speaks for what it names; the tile's record gives the rest, so a
    // vehicle whose model says how it kills still idles as its tile asks.
    animationType = definition_.animationToPlay;
    idleSound = definition_.idleSoundToPlay;
    hitSound = definition_.hitSoundToPlay;
    movementSound = definition_.movementSoundToPlay;
    if (const ObstacleOverride* override = copy.GetComponentInChildren<ObstacleOverride>(true)) {
        using Def = ZRObstacleDefinition;
        // The Default values are read rather than the current ones, since the two can differ on a
        // part kept from an earlier use of the copy.
        if (override->DefaultAnimationToPlay != Def::AnimationType::DEFAULT)
            animationType = override->DefaultAnimationToPlay;
        if (override->DefaultIdleSoundToPlay != Def::IdleSound::DEFAULT)
            idleSound = override->DefaultIdleSoundToPlay;
        if (override->DefaultHitSoundToPlay != Def::HitSound::DEFAULT)
            hitSound = override->DefaultHitSoundToPlay;
        if (override->movementSoundToPlay != Def::MovementSound::NONE)
            movementSound = override->movementSoundToPlay;
    }

    objectCollider_ = eng::Ref<eng::BoxCollider>(copy.GetComponentInChildren<eng::BoxCollider>(true));
    // Must be known before the idle sound is chosen below: a moving obstacle gets a horn, a still
    // one the lorry's idle.
    shouldUpdateMovement = HasMovementNodes();

    eng::AudioSource* source = copy.GetComponent<eng::AudioSource>();
    // Our models carry no sound source of their own: one is given to any obstacle that sounds.
    const bool sounds = idleSound != ZRObstacleDefinition::IdleSound::DEFAULT ||
                        movementSound != ZRObstacleDefinition::MovementSound::NONE ||
                        definition_.Type() == ZRObstacleType::SUBURB_DOOR;
    if (!source && sounds && cell_.World().engine)
        source = &copy.AddComponent<eng::AudioSource>(cell_.World().engine->Audio());
    audioSource_ = eng::Ref<eng::AudioSource>(source);
    if (source) {
        if (idleSound != ZRObstacleDefinition::IdleSound::DEFAULT) {
            source->SetEnabled(true);
            source->SetClip(shouldUpdateMovement
                                ? GameAudioController::GetVehicleHornSound(static_cast<IdleSound>(idleSound))
                                : GameAudioController::GetLorryIdle());
            source->SetLoop(true);
            source->Play();
        } else {
            // Stays off until something needs it; StartAnimation switches it on again for the
            // door's creak.
            source->SetEnabled(false);
        }
    }

    // Hidden until OnUpdate finds a reason to show it, so a copy set up far ahead is not seen
    // early.
    copy.SetActive(false);
    canMove = true;
    // Release leaves the source's volume as it was, so a reused copy has to be matched to the
    // present mute setting. This needs audioSource_ to be set already.
    if (AudioManager::IsSFXMuted())
        Mute();
    else
        UnMute();

    animation_ = eng::Ref<eng::ClipPlayer>(copy.GetComponentInChildren<eng::ClipPlayer>(true));
    if (eng::ClipPlayer* clips = animation_.Get(); clips && clips->StateCount() > 0) {
        // Back to the start of its clip: a reused door stands closed again.
        clips->Play(clips->State(0)->name);
        clips->Evaluate(0);
        clips->Stop();
    }
    enemyController_ = eng::Ref<Enemy>(copy.GetComponentInChildren<Enemy>(true));
    // Set last, because OnUpdate starts working and DelayedCall stops queueing as soon as it is
    // true.
    isSetUp = true;
}

// Runs the action at once when the obstacle is set up, else queues it behind the copy's creation.
// The state is checked again when the queued call comes, since the obstacle or its cell may have
// been released in between; the action is then dropped.
void ZRObstacle::DelayedCall(std::function<void()> action) {
    if (!action || released_ || !handle_)
        return;
    if (isSetUp) {
        action();
        return;
    }
    std::weak_ptr<const int> life = life_;
    handle_->DelayedCall([this, life, action = std::move(action)] {
        if (life.lock() && !released_ && !cell_.IsReleased())
            action();
    });
}

// Decides once, in SetUp, whether the obstacle travels. Fewer than three nodes count as standing
// still, and so do three or more whose second and third lie on the first: (1, 0, 0) three times
// gives false, while moving the third to (1, 0, 2) gives a squared length of 4 and true.
bool ZRObstacle::HasMovementNodes() const {
    const auto& nodes = definition_.PositionNodes;
    if (released_ || nodes.size() < 3)
        return false;
    return SquaredLength(nodes[1] - nodes[0]) >= kStillEpsilonSquared ||
           SquaredLength(nodes[2] - nodes[0]) >= kStillEpsilonSquared;
}

// Turns an authored node into the cell's frame, still relative to the cell's position. An index
// outside the list gives zero, which is the cell's position itself.
eng::Vec3 ZRObstacle::PositionForNode(int index) const {
    const auto& nodes = definition_.PositionNodes;
    if (index < 0 || static_cast<size_t>(index) >= nodes.size())
        return eng::Vec3(0.0f);
    return PositionInFrame(NodeFrameOf(cell_.CellType), cell_.CellDirection,
                           nodes[static_cast<size_t>(index)]);
}

// An index outside the list still gives the cell's own yaw, not zero: 90 degrees on a standard
// cell facing east.
eng::Vec3 ZRObstacle::RotationForNode(int index) const {
    const auto& nodes = definition_.RotationNodes;
    if (index < 0 || static_cast<size_t>(index) >= nodes.size())
        return RotationInFrame(NodeFrameOf(cell_.CellType), cell_.CellDirection, eng::Vec3(0.0f));
    return RotationInFrame(NodeFrameOf(cell_.CellType), cell_.CellDirection,
                           nodes[static_cast<size_t>(index)]);
}

void ZRObstacle::Place() {
    if (eng::Object* copy = copy_.Get()) {
        copy->SetPosition(parentCellPosition + animationPosition);
        copy->SetEulerAngles(animationRotation);
    }
}

// The latches shown, hidden and playedAnimationComponent make each one-off step happen once, while
// movement and rotation are asked for again on every update that meets their condition.
void ZRObstacle::OnUpdate() {
    eng::Object* copy = copy_.Get();
    if (!isSetUp || released_ || !copy)
        return;
    const RunWorld& world = cell_.World();
    const eng::Vec3 player = world.game ? world.game->PlayerPosition : eng::Vec3(0.0f);
    const float d = glm::distance(player, copy->Position());
    const ZRObstacleDefinition& def = definition_;

    // Comes before the switch check, so a linked obstacle without enableOnActivationDistance is
    // already in view while it waits for its switch.
    if (!def.enableOnActivationDistance && d < kShowDistance && !shouldBeHidden && !shown) {
        copy->SetActive(true);
        shown = true;
    }
    // A linked obstacle ignores the activation distances: nothing below happens before its switch
    // is triggered, and afterwards it carries on however far away the runner is.
    if (def.linkedObstacle) {
        if (!switchTriggered)
            return;
        if (def.enableOnActivationDistance && !shown)
            DissolveShow();
        else if (def.disableOnActivationDistance && !hidden)
            DissolveHide();
        if (def.animateOnActivationDistance && !playedAnimationComponent)
            StartAnimation();
        UpdateMovement();
        UpdateRotation();
        return;
    }
    // After StopMovement the obstacle also starts no new dissolve or clip from here on.
    if (!canMove)
        return;
    cachedDistance = d;
    // The comparisons are strict and a distance is never negative, so a threshold of 0 keeps its
    // step from ever starting.
    const float e = def.enableAnimateActivationDistance;
    if (def.enableOnActivationDistance && !copy->ActiveSelf() && d < e && !shown)
        DissolveShow();
    if (def.disableOnActivationDistance && d < e && !hidden)
        DissolveHide();
    if (def.animateOnActivationDistance && !playedAnimationComponent && d < e)
        StartAnimation();
    if (d < def.MovementActivationDistance)
        UpdateMovement();
    if (d < def.RotationActivationDistance)
        UpdateRotation();
}

void ZRObstacle::StartAnimation() {
    // Set before the player is looked up, so a model without clips is not tried again on every
    // update.
    playedAnimationComponent = true;
    eng::ClipPlayer* clips = animation_.Get();
    if (!clips)
        return;
    if (definition_.Type() == ZRObstacleType::SUBURB_DOOR)
        if (eng::AudioSource* source = audioSource_.Get(); source && !AudioManager::IsSFXMuted()) {
            // The door's own creak, unless its model gave the source a clip.
            if (!source->Clip() && GameAudioController::Instance())
                source->SetClip(GameAudioController::Instance()->Clips().doorSuburbOpen);
            // SetUp switched the source off if there was no idle sound, and set it to loop if
            // there was one; the creak needs it on and played once.
            source->SetEnabled(true);
            source->SetLoop(false);
            source->Play();
        }
    if (clips->StateCount() > 0)
        clips->Play(clips->State(0)->name);
}

// Logs once per obstacle and then marks it as not moving, so UpdateMovement treats it as a
// standing one instead of coming back here.
void ZRObstacle::ReportWrapMode() {
    if (!wrapModeReported_) {
        wrapModeReported_ = true;
        eng::Log::Error("Wrap mode not set correctly for obstacle ({})",
                        copy_ ? copy_->Name() : obstacleName);
    }
    shouldUpdateMovement = false;
}

void ZRObstacle::UpdateMovement() {
    eng::Object* copy = copy_.Get();
    if (!copy)
        return;
    // An enemy without a path is kept in its standing pose, unless it is busy with an animation of
    // its own.
    if (!shouldUpdateMovement) {
        if (Enemy* enemy = enemyController_.Get(); enemy && !enemy->animPlaying)
            enemy->SetAnimType(Enemy::EnemyAnimType::Standing);
        return;
    }
    const NodeWrapMode mode = definition_.nodeWrapMode;
    if (mode != NodeWrapMode::Once && mode != NodeWrapMode::Loop && mode != NodeWrapMode::PingPong) {
        ReportWrapMode();
        return;
    }
    if (!playedMovementSound) {
        playedMovementSound = true;
        if (movementSound == ZRObstacleDefinition::MovementSound::DOOR_SLIDE)
            if (eng::AudioSource* source = audioSource_.Get(); source && GameAudioController::Instance())
                source->PlayOneShot(GameAudioController::Instance()->Clips().doorRobotBaseSliding);
    }
    // Asked for on every update; PlayFlash ignores the call while the lights already blink, so the
    // rhythm is not restarted.
    if (VehicleFlashLights* lights = vehicleLights_.Get())
        lights->PlayFlash();
    SetEnemyMoveAnimation();
    const float dt = FrameTime();
    if (mode == NodeWrapMode::Once)
        UpdateOnce(dt);
    else
        UpdateLoop(dt, mode == NodeWrapMode::PingPong);
    // Only the position is written here; a facing changed by UpdateLoop reaches the copy in
    // UpdateRotation.
    copy->SetPosition(parentCellPosition + animationPosition);
}

void ZRObstacle::SetEnemyMoveAnimation() {
    Enemy* enemy = enemyController_.Get();
    const auto& nodes = definition_.PositionNodes;
    if (!enemy || enemy->animPlaying || nodes.size() < 2)
        return;
    // The path as authored, before it is turned to the cell: across the lanes is a strafe.
    const float dx = nodes[0].x - nodes[1].x;
    // From (-2, 0, 0) to (2, 0, 0), dx is -4 and dz is 0, so the enemy strafes right. Equal
    // amounts count as walking.
    const float dz = nodes[0].z - nodes[1].z;
    if (std::abs(dx) > std::abs(dz))
        enemy->SetAnimType(dx < 0 ? Enemy::EnemyAnimType::StrafingRight : Enemy::EnemyAnimType::StrafingLeft);
    else
        enemy->SetAnimType(Enemy::EnemyAnimType::Walking);
}

// Heads for one node after another and stays at the last, where the index runs past the list. With
// speed 2, a frame of 0.5 and run speed 3 the step is 3 units; a target 2.5 away is reached since
// 9 >= 6.25, and the position snaps to it rather than overshooting. What is left of the step is
// not carried to the next node.
void ZRObstacle::UpdateOnce(float dt) {
    if (static_cast<size_t>(currentMovementNode) >= definition_.PositionNodes.size())
        return;
    const eng::Vec3 target = PositionForNode(currentMovementNode);
    const eng::Vec3 step =
        DirectionTo(animationPosition, target) * definition_.MovementSpeed * dt * RunSpeed();
    if (SquaredLength(step) >= SquaredLength(target - animationPosition)) {
        animationPosition = target;
        ++currentMovementNode;
    } else {
        animationPosition += step;
    }
}

// Like UpdateOnce, but the path has no end, the speed is not scaled by the runner's, and the
// facing is turned along the way.
void ZRObstacle::UpdateLoop(float dt, bool pingPongMode) {
    const int32_t count = static_cast<int32_t>(definition_.PositionNodes.size());
    if (currentMovementNode < 0 || currentMovementNode >= count)
        currentMovementNode = 0;
    const int32_t index = currentMovementNode;
    // There may be fewer rotation nodes than position nodes; on the way to a node without one the
    // facing stays as it is.
    const bool hasRotation = static_cast<size_t>(index) < definition_.RotationNodes.size();
    const eng::Vec3 target = PositionForNode(index);
    const eng::Vec3 step = DirectionTo(animationPosition, target) * definition_.MovementSpeed * dt;
    if (SquaredLength(step) >= SquaredLength(target - animationPosition)) {
        animationPosition = target;
        if (hasRotation)
            animationRotation = RotationForNode(index);
        if (!pingPongMode) {
            currentMovementNode = index + 1 >= count ? 0 : index + 1;
        } else {
            // With three nodes, going forward from 2 gives 3, which becomes 1 and reverses; going
            // back from 0 gives -1, which also becomes 1 and reverses. Stepping by 2 stays inside
            // the list because HasMovementNodes asked for at least three nodes.
            int32_t next = pingPong ? index - 1 : index + 1;
            if (next >= count) {
                next -= 2;
                pingPong = !pingPong;
            } else if (next < 0) {
                next += 2;
                pingPong = !pingPong;
            }
            currentMovementNode = next;
        }
    } else {
        animationPosition += step;
        // Covers a share of the remaining turn each frame, so it slows towards the end: with
        // RotationSpeed 2 and a frame of 0.1, a turn from 0 to 90 degrees advances by 18, then by
        // 14.4. Arrival at the position node sets the exact angle.
        if (hasRotation)
            animationRotation =
                eng::Lerp(animationRotation, RotationForNode(index), dt * definition_.RotationSpeed);
    }
}

void ZRObstacle::UpdateRotation() {
    if (definition_.RotationNodes.size() > 1 && !wrapModeReported_) {
        if (definition_.nodeWrapMode != NodeWrapMode::Once)
            ReportWrapMode();
        else
            UpdateRotationOnce(FrameTime());
    }
    // Written even when there are no nodes to step through, since UpdateLoop may have changed the
    // angles.
    if (eng::Object* copy = copy_.Get())
        copy->SetEulerAngles(animationRotation);
}

// Moves through the Euler angles as UpdateOnce moves through space, in a straight line at an even
// rate: speed 90, a frame of 0.02 and run speed 5 give 9 degrees.
void ZRObstacle::UpdateRotationOnce(float dt) {
    if (static_cast<size_t>(currentRotationNode) >= definition_.RotationNodes.size())
        return;
    const eng::Vec3 target = RotationForNode(currentRotationNode);
    const eng::Vec3 step =
        DirectionTo(animationRotation, target) * (definition_.RotationSpeed * dt * RunSpeed());
    if (SquaredLength(step) >= SquaredLength(target - animationRotation)) {
        animationRotation = target;
        ++currentRotationNode;
    } else {
        animationRotation += step;
    }
}

void ZRObstacle::DissolveShow() {
    shown = true;
    eng::Object* copy = copy_.Get();
    DissolveShaderMaterialController* dissolve = dissolveController_.Get();
    const RunWorld& world = cell_.World();
    if (world.remote && world.remote->DissolveObstaclesInstant()) {
        if (dissolve)
            dissolve->SetAmountDissolved(0);
        if (copy)
            copy->SetActive(true);
        return;
    }
    // Made fully dissolved before the copy is switched on, or it would stand there solid before
    // the dissolve begins.
    if (dissolve)
        dissolve->SetAmountDissolved(1);
    if (copy)
        copy->SetActive(true);
    if (dissolve)
        dissolve->Show(1, 0);
}

void ZRObstacle::DissolveHide() {
    hidden = true;
    DissolveShaderMaterialController* dissolve = dissolveController_.Get();
    const RunWorld& world = cell_.World();
    if (world.remote && world.remote->DissolveObstaclesInstant()) {
        if (dissolve)
            dissolve->SetAmountDissolved(1);
        // No dissolve runs in this case, so nothing would call back; the copy is switched off
        // directly. Otherwise the controller does it through the finishedHiding callback given in
        // SetUp.
        FinishedHiding();
        return;
    }
    if (dissolve) {
        dissolve->SetAmountDissolved(0);
        dissolve->Hide(1);
    }
}

void ZRObstacle::FinishedHiding() {
    // Keeps the plain distance check in OnUpdate from switching the copy on again.
    shouldBeHidden = true;
    if (eng::Object* copy = copy_.Get())
        copy->SetActive(false);
}

// Sets the volume rather than stopping the source, so a looping idle sound goes on unheard and
// UnMute only has to raise it again.
void ZRObstacle::Mute() {
    eng::AudioSource* source = audioSource_.Get();
    if (source)
        source->SetVolume(0);
    if (!released_ && definition_.Type() == ZRObstacleType::SUBURB_DOOR)
        eng::Log::Info("ZRObstacle:: Mute DOOR: audioSource == null ? {}", source ? "False" : "True");
}

void ZRObstacle::UnMute() {
    eng::AudioSource* source = audioSource_.Get();
    if (source)
        source->SetVolume(1);
    if (!released_ && definition_.Type() == ZRObstacleType::SUBURB_DOOR)
        eng::Log::Info("ZRObstacle:: UnMute DOOR: audioSource == null ? {}", source ? "False" : "True");
}

void ZRObstacle::Pause() {
    if (eng::AudioSource* source = audioSource_.Get())
        source->Pause();
}

void ZRObstacle::UnPause() {
    // A source switched off by SetUp or StopIdleSounds is not resumed.
    if (eng::AudioSource* source = audioSource_.Get(); source && source->Enabled())
        source->UnPause();
}

void ZRObstacle::StopIdleSounds() {
    if (eng::AudioSource* source = audioSource_.Get())
        source->SetEnabled(false);
}

void ZRObstacle::StopMovement() {
    canMove = false;
}

// Tests the one box found in SetUp, on layer 0 only, and returns the object that carries it, which
// may be a node inside the model rather than the copy itself.
eng::Object* ZRObstacle::CheckIfCollides(eng::Vec3 point) {
    eng::BoxCollider* box = objectCollider_.Get();
    // A volume switched off (smashed) or on a hidden copy stops nothing.
    if (!box || !box->IsActiveAndEnabled() || box->GetObject().Layer() != 0)
        return nullptr;
    return box->GetBounds().Contains(point) ? &box->GetObject() : nullptr;
}

// Gives the copy back; a second call does nothing. The parts on the copy are quietened first,
// while their references still hold, because the copy may serve another obstacle afterwards.
void ZRObstacle::Release() {
    if (released_)
        return;
    if (!isSetUp)
        eng::Log::Info("ZRObstacle:: Releasing asset {} before obstacle is set up!", obstacleName);
    if (DissolveShaderMaterialController* dissolve = dissolveController_.Get()) {
        // A dissolve still under way would otherwise go on changing the copy and report its end to
        // this obstacle.
        dissolve->StopAllRoutines();
        dissolve->finishedHiding = nullptr;
    }
    if (VehicleFlashLights* lights = vehicleLights_.Get())
        lights->StopFlash();
    RunWorld& world = cell_.World();
    if (handle_) {
        // Without pools there is nobody to take the copy back, so it is only hidden.
        if (world.assetPools)
            world.assetPools->RecycleObject(handle_);
        else
            handle_->SetInactive();
    }
    released_ = true;
    handle_.reset();
    definition_ = ZRObstacleDefinition{};
    copy_.Reset();
    audioSource_.Reset();
    objectCollider_.Reset();
    animation_.Reset();
    vehicleLights_.Reset();
    dissolveController_.Reset();
}

} // namespace fq
