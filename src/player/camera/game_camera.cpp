/*
 * Moves a look-at object after the runner on each UpdatePosition call, and passes a height to the
 * follow camera and a field of view to the main camera. CreateNewCameraTarget has to come first:
 * without a target, as after Cleanup, UpdatePosition returns before changing anything. A call
 * settles the followed height and the ground position, then adds the slide, pipe and duck offsets.
 * Those offsets, the hill and racing heights and the field of view are eased in members, so each
 * frame carries on from the one before.
 */
#include "player/camera/game_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/camera/cs_smooth_follow.h"
#include "player/runner/game_player.h"
#include "run/levels/wf_tile.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/pools/pooling_manager.h"
#include "services/pools/wf_managed_game_object.h"
#include "state/game_data.h"

#include <algorithm>

namespace fq {

namespace {

// A value easing towards `goal` by the fraction `rate` of the way.
void Ease(float& value, float goal, float rate) {
    // Callers clamp `rate` to 0..1, so the value never passes its goal; a rate of 1 lands on it.
    value += rate * (goal - value);
}

// The low suburb exits and entrances that the camera ducks under.
bool DucksUnder(const stCell& cell, bool isOnGround) {
    // A cell without a tile definition counts as variation 0, which passes both suburb limits
    // below.
    const int variation = cell.TileDefinition ? cell.TileDefinition->variation : 0;
    switch (cell.CellType) {
    case enCellType::Bridge_Under:
        return isOnGround;
    case enCellType::Exit:
        return cell.CellTheme == enCellTheme::Suburb && variation <= 3;
    case enCellType::Entrance:
        return cell.CellTheme == enCellTheme::Suburb && variation <= 2;
    default:
        return false;
    }
}

} // namespace

GameCamera::GameCamera(RunWorld& world) : world_(world) {}

GameCamera::~GameCamera() = default;

void GameCamera::CreateNewCameraTarget(eng::Vec3 playerPosition, eng::Object* camera) {
    mainCam = camera ? camera->GetComponent<eng::Camera>() : nullptr;
    eng::Object& object = world_.scene->CreateObject("Camera Lookat");
    target_ = std::make_shared<WFManagedGameObject>(object);
    target_->SetName("Camera Lookat");
    object.SetPosition(playerPosition + cameraTranBumpUp);
}

eng::Object* GameCamera::Target() const {
    return target_ ? target_->GameObject() : nullptr;
}

void GameCamera::Cleanup() {
    if (eng::Object* object = Target()) {
        if (PoolingManager::Manager())
            PoolingManager::Recycle(object);
        else
            object->GetScene().Destroy(*object);
    }
    target_.reset();
}

void GameCamera::ForceToPosition(eng::Vec3 position) {
    camPosition = position;
    if (eng::Object* object = Target())
        object->SetPosition(position + cameraTranBumpUp);
}

void GameCamera::UpdatePosition(eng::Vec3 position, eng::Quat rotation, bool isOnGround, float playerSlide,
                                float deltaTime, PlayerState state, csSmoothFollow* follow, bool inPipe) {
    eng::Object* target = Target();
    if (!target)
        return;
    const GameData& game = *world_.game;
    target->SetRotation(rotation);
    camHeight = 0.0f;

    // Height: held through the start of a jump, then trailing JumpLag below the runner.
    if (jumpUp) {
        // The flag lasts for one call. It skips the height update on that frame, so the take-off
        // height is kept even if the runner still counts as on the ground.
        jumpUp = false;
    } else if (isOnGround || position.y < playerHeight || state == PlayerState::Flying ||
               state == PlayerState::PinataRocket || state == PlayerState::Boosting) {
        playerHeight = position.y;
    } else if (position.y > playerHeight + JumpLag) {
        // With a take-off height of 0, a runner at 0.5 matches no branch and the height holds; at
        // 1.0 it becomes 0.3. Once the runner drops below the held height, the branch above
        // follows at once.
        playerHeight = position.y - JumpLag;
    }
    currentCameraHeight = playerHeight;

    // Exactly along the track, smoothly across it; turns take the runner's place at once.
    if (const stCell* cell = game.PlayerCurrentCell) {
        const eng::Vec3 current = target->Position();
        // The fraction of the sideways gap closed this frame, about 0.15 at 60 frames per second.
        const float across = eng::Clamp01(8.8f * deltaTime);
        if (cell->CellType == enCellType::Junction || cell->CellType == enCellType::Junction_Turn_Right ||
            cell->CellType == enCellType::Junction_Turn_Left) {
            camPosition = position;
        } else if (cell->CellDirection == enCellDir::East || cell->CellDirection == enCellDir::West) {
            // East and west cells run along x, so x is copied and only z, the lane axis, is eased.
            // North and south cells swap the two.
            camPosition.x = position.x;
            camPosition.z = current.z + across * (position.z - current.z);
        } else if (cell->CellDirection == enCellDir::North || cell->CellDirection == enCellDir::South) {
            camPosition.z = position.z;
            camPosition.x = current.x + across * (position.x - current.x);
        }
    }
    // The height is set outright each frame, which discards the vertical offset added last time;
    // otherwise the Translate below would pile up.
    target->SetPosition({camPosition.x, currentCameraHeight, camPosition.z});

    // A pipe takes precedence over a slide, and both share slideMod, so passing from one to the
    // other eases on without a jump.
    if (inPipe)
        Ease(slideMod, -2.0f, eng::Clamp01(8.0f * deltaTime));
    else
        Ease(slideMod, playerSlide > 0.2f ? -2.3f : 0.0f, eng::Clamp01(5.0f * deltaTime));
    UpdateDuck(deltaTime, state, isOnGround);

    const stCell* cell = game.PlayerCurrentCell;
    Ease(rampCamHeight, cell && cell->CellType == enCellType::Mega_Ramp_Hill ? 1.0f : 0.0f,
         eng::Clamp01(deltaTime));
    camHeight += rampCamHeight;

    // In a full slide slideMod nears -2.3, but the sum is held at -1.4, leaving the target 0.1
    // above the followed height. Slide and duck together sink no further. The stored offsets are
    // not capped, so after a slide the target starts to rise only once their sum has climbed back
    // above -1.4.
    target->Translate({0.0f, BaseLift + std::max(slideMod + bridgeMod, MaxSink), AheadOffset});

    Ease(currentFOV, additionalFOVMod + (state == PlayerState::Flying ? FlyingFOV : RunningFOV),
         eng::Clamp01(deltaTime));
    if (mainCam)
        mainCam->Settings().fieldOfView = currentFOV;

    Ease(camRobotBaseHeight, game.inRacingPortal ? 0.3f : 0.0f, eng::Clamp01(2.0f * deltaTime));
    camHeight += camRobotBaseHeight;
    // This overwrites the follow camera's own height setting on every call. On flat ground it
    // settles at 1; a hill adds up to 1 and the racing section up to 0.3.
    if (follow)
        follow->height = camHeight + 1.0f;
}

void GameCamera::UpdateDuck(float deltaTime, PlayerState state, bool isOnGround) {
    const float rate = eng::Clamp01(6.0f * deltaTime);
    const GamePlayer* player = world_.player;
    // While CameraDuckTime is running the camera ducks whatever the cell is, and isDucking keeps
    // its previous value.
    if (player && player->CameraDuckTime > 0.0f) {
        Ease(bridgeMod, -1.5f, rate);
        return;
    }
    isDucking = false;
    const stCell* cell = world_.game->PlayerCurrentCell;
    // Outside the 0.3 to 0.5 window of PlayerTimer the offset eases back to 0, even if the runner
    // is still on the same cell.
    const bool wanted = player && cell && player->PlayerTimer > 0.3f && player->PlayerTimer < 0.5f &&
                        state != PlayerState::PinataRocket && state != PlayerState::Boosting &&
                        DucksUnder(*cell, isOnGround);
    if (wanted) {
        Ease(bridgeMod, -1.5f, rate);
        isDucking = true;
    } else {
        Ease(bridgeMod, 0.0f, rate);
    }
}

} // namespace fq
