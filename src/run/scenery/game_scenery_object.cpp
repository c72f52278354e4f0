/*
 * Moves scenery by the runner's progress rather than by the clock: while the runner's current cell
 * is this object's, Update feeds PlayerTimer to UpdatePositionForTime, which computes the place
 * afresh from the cell. The spin runs on frame time and does not depend on the runner.
 */
#include "run/scenery/game_scenery_object.h"

#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "player/runner/game_player.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "state/game_data.h"

namespace fq {

void GameSceneryObject::Play(const std::string& clip, bool restart) {
    if (clip.empty())
        return;
    eng::ClipPlayer* player = GetObject().GetComponentInChildren<eng::ClipPlayer>(true);
    if (!player)
        return;
    // Without a restart, a clip that is already playing is left alone, which lets Update ask every
    // frame.
    if (restart || !player->IsPlaying(clip))
        player->Play(clip);
}

void GameSceneryObject::Start() {
    Play(AnimationToPlayOnStart, true);
    m_Position = GetObject().Position();
    if (IsMoving)
        UpdatePositionForTime(0.0f);
}

void GameSceneryObject::Update() {
    // The null test on CurrentCell matters: without it, an object with no cell would match a
    // runner with no cell.
    const bool runnerHere =
        CurrentCell && world_.game && world_.player && world_.game->PlayerCurrentCell == CurrentCell;
    if (IsMoving && runnerHere) {
        // Once started the clip plays on; asking again every frame would hold it at its start.
        Play(AnimationToPlayOnActivate, false);
        UpdatePositionForTime(world_.player->PlayerTimer);
    }
    if (Rotation != 0.0f)
        GetObject().Rotate(eng::Vec3(Rotation * Time().deltaTime, 0.0f, 0.0f), false);
}

void GameSceneryObject::UpdatePositionForTime(float t) {
    if (!CurrentCell)
        return;
    m_Position = CurrentCell->CellPosition;
    // With a multiplier of 1, t = 0 gives plus half a cell, 0.5 gives 0 and 1 gives minus half a
    // cell; a multiplier of 2 doubles the distance travelled.
    const float s = ((1.0f - t) * kCellSpacing - kCellSpacing * 0.5f) * OffsetMultiplier;
    switch (CurrentCell->CellDirection) {
    case enCellDir::North:
        (IsOnCrossroad ? m_Position.x : m_Position.z) += s;
        break;
    case enCellDir::East:
        (IsOnCrossroad ? m_Position.z : m_Position.x) += s;
        break;
    case enCellDir::West:
        (IsOnCrossroad ? m_Position.z : m_Position.x) -= s;
        break;
    case enCellDir::South:
        (IsOnCrossroad ? m_Position.x : m_Position.z) -= s;
        break;
    default:
        break;
    }
    // The offset is added in world axes and kept out of m_Position, so it does not depend on the
    // cell's direction.
    GetObject().SetPosition(m_Position + PositionOffset);
}

} // namespace fq
