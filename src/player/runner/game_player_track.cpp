// The runner on the chain of cells: its place from the cell and the progress through it, the
// curves around junctions and corners, the step from cell to cell and the run's distance.

#include "engine/core/random.h"
#include "player/movement/player_movement.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/wf_tile.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "state/game_data.h"

#include <algorithm>
#include <cctype>

namespace fq {

namespace {

// Distance from a cell's centre to the edge where the runner enters or leaves. The 18.495 in
// TurnCurve lies 1.5 inside it.
constexpr float kCellHalf = 19.995f;

// The sizes are compared first because this form of std::equal would read past the end of a
// shorter b. The casts keep negative char values away from tolower, where they are undefined.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A quarter turn clockwise seen from above; a value outside the four headings comes back
// unchanged.
enCellDir TurnRight(enCellDir from) {
    switch (from) {
    case enCellDir::North:
        return enCellDir::East;
    case enCellDir::East:
        return enCellDir::South;
    case enCellDir::West:
        return enCellDir::North;
    case enCellDir::South:
        return enCellDir::West;
    default:
        return from;
    }
}

// The inverse of TurnRight, so a left turn followed by a right one restores the heading.
enCellDir TurnLeft(enCellDir from) {
    switch (from) {
    case enCellDir::North:
        return enCellDir::West;
    case enCellDir::East:
        return enCellDir::North;
    case enCellDir::West:
        return enCellDir::South;
    case enCellDir::South:
        return enCellDir::East;
    default:
        return from;
    }
}

// Null means either that no cell is linked on that side or that the direction is not one of the
// four.
stCell* NeighbourIn(const stCell& cell, enCellDir direction) {
    switch (direction) {
    case enCellDir::North:
        return cell.NeighbourN;
    case enCellDir::East:
        return cell.NeighbourE;
    case enCellDir::West:
        return cell.NeighbourW;
    case enCellDir::South:
        return cell.NeighbourS;
    default:
        return nullptr;
    }
}

eng::Vec3 ExitPoint(enCellDir direction) {
    switch (direction) {
    case enCellDir::North:
        return {0, 0, kCellHalf};
    case enCellDir::East:
        return {kCellHalf, 0, 0};
    case enCellDir::West:
        return {-kCellHalf, 0, 0};
    case enCellDir::South:
        return {0, 0, -kCellHalf};
    default:
        return {0, 0, 0};
    }
}

// The quadratic curve through a turning cell: in at the lane the runner leaned into, bent
// through a point 1.5 before the centre on the turn's side, out through the exit edge's centre.
eng::Vec3 TurnCurve(const stCell& cell, enCellDir previous, bool leanLeft, float t) {
    // Going North, leaning left and leaving West, the points relative to the centre are (-1.5, 0,
    // -18.495), (-1.5, 0, -1.5) and (-19.995, 0, 0). At t = 0.5 they weigh 0.25, 0.5 and 0.25,
    // which puts the runner at about (-6.12, 0, -5.37).
    const enCellDir d = cell.CellDirection;
    eng::Vec3 entry{0.0f}, middle{0.0f};
    switch (previous) {
    case enCellDir::North:
        entry = {leanLeft ? -1.5f : 1.5f, 0, -18.495f};
        middle = {d == enCellDir::West ? -1.5f : 1.5f, 0, -1.5f};
        break;
    case enCellDir::East:
        entry = {-18.495f, 0, leanLeft ? 1.5f : -1.5f};
        middle = {-1.5f, 0, d == enCellDir::North ? 1.5f : -1.5f};
        break;
    case enCellDir::West:
        entry = {18.495f, 0, leanLeft ? -1.5f : 1.5f};
        middle = {1.5f, 0, d == enCellDir::North ? 1.5f : -1.5f};
        break;
    case enCellDir::South:
        entry = {leanLeft ? 1.5f : -1.5f, 0, 18.495f};
        middle = {d == enCellDir::West ? -1.5f : 1.5f, 0, 1.5f};
        break;
    default:
        break;
    }
    const eng::Vec3 p0 = cell.CellPosition + entry, p1 = cell.CellPosition + middle,
                    p2 = cell.CellPosition + ExitPoint(d);
    // Clamped because the timer can pass 1 before the cell is changed; the runner then waits at
    // the exit edge instead of shooting beyond it.
    const float c = eng::Clamp01(t);
    return eng::Lerp(eng::Lerp(p0, p1, c), eng::Lerp(p1, p2, c), c);
}

} // namespace

// Works the place out afresh from the cell's centre on each call, so no rounding error builds up
// from frame to frame. Without a cell the last place stays.
void GamePlayer::SetPlayerPosition() {
    const stCell* cell = CurrentCell();
    if (!cell)
        return;
    Position = cell->CellPosition;
    float* tilt = playerMovement ? &playerMovement->targetTilt : nullptr;
    const float target = tilt ? *tilt : 0.0f;
    const float progress = eng::Clamp01(PlayerTimer);
    // UpdateDistance writes a chosen turn into both directions, so in a turning cell they match
    // once the branch is taken. Until then the runner goes straight on.
    const bool onBranch = PlayerDirection == cell->CellDirection;

    if (cell->CellType == enCellType::Junction && onBranch && target != 0) {
        // The curve reads the side from the sign of targetTilt, so it is evaluated before the lean
        // is rewritten. The lean then fades with progress: at 0.4 a right lean is 1.5 - 0.6 = 0.9.
        // A non-zero target also proves that tilt is not null.
        Position = JunctionBezier(PlayerTimer);
        yRotation = GetYRotationForJunction();
        *tilt = target < 0 ? -1.5f + 1.5f * progress : 1.5f - 1.5f * progress;
    } else if (cell->CellType == enCellType::Junction_Turn_Right && onBranch && target > 0) {
        Position = CornerBezier(PlayerTimer);
        yRotation = GetYRotationForCorner();
        *tilt = 1.5f - 1.5f * progress;
    } else if (cell->CellType == enCellType::Junction_Turn_Left && onBranch && target < 0) {
        Position = CornerBezier(PlayerTimer);
        yRotation = GetYRotationForCorner();
        *tilt = -1.5f + 1.5f * progress;
    } else {
        // Progress 0 puts the runner 19.995 before the centre. The raw timer is used here, so a
        // small overshoot carries on past the edge until UpdateDistance resets it.
        const float offset = PlayerTimer * kCellSpacing - kCellHalf;
        switch (PlayerDirection) {
        case enCellDir::East:
            Position.x += offset;
            break;
        case enCellDir::West:
            Position.x -= offset;
            break;
        case enCellDir::South:
            Position.z -= offset;
            break;
        default:
            Position.z += offset;
            break;
        }
    }
}

eng::Vec3 GamePlayer::JunctionBezier(float t) {
    const stCell* cell = CurrentCell();
    if (!cell)
        return Position;
    const bool leanLeft = playerMovement && playerMovement->targetTilt < 0;
    return TurnCurve(*cell, PlayerPreviousCellDirection, leanLeft, t);
}

eng::Vec3 GamePlayer::CornerBezier(float t) {
    const stCell* cell = CurrentCell();
    if (!cell)
        return Position;
    // The same 0.1 threshold by which UpdateDistance accepts a left turn, whereas a junction
    // counts any negative lean as left.
    const bool leanLeft = playerMovement && playerMovement->targetTilt < -0.1f;
    return TurnCurve(*cell, PlayerPreviousCellDirection, leanLeft, t);
}

namespace {

// The yaw through a turn, taking the short way between North and West.
float TurnYaw(float start, float end, float timer, float& storedStart, float& storedEnd) {
    // From North to West the end becomes -90, so halfway the yaw is -45; blending 0 to 270
    // directly would swing through 135, the long way round.
    if (start == 0 && end == 270)
        end = -90;
    if (start == 270 && end == 0)
        start = -90;
    // The stored angles are the adjusted ones, so a reader may find -90 where the heading's own
    // yaw is 270.
    storedStart = start;
    storedEnd = end;
    return start + (end - start) * eng::Clamp01(timer);
}

} // namespace

// Turns from the heading held before this cell to the branch taken, in step with the same
// PlayerTimer that drives the curve. Without a cell the end yaw is 0.
float GamePlayer::GetYRotationForJunction() {
    const stCell* cell = CurrentCell();
    const float end = cell ? YawOf(cell->CellDirection) : 0.0f;
    return TurnYaw(YawOf(PlayerPreviousCellDirection), end, PlayerTimer, turn.yRotationForJunctionStart,
                   turn.yRotationForJunctionEnd);
}

float GamePlayer::GetYRotationForCorner() {
    const stCell* cell = CurrentCell();
    const float end = cell ? YawOf(cell->CellDirection) : 0.0f;
    return TurnYaw(YawOf(PlayerPreviousCellDirection), end, PlayerTimer, turn.yRotationForCornerStart,
                   turn.yRotationForCornerEnd);
}

// Takes a vector laid out for a runner facing North and turns it to the cell's heading. On an East
// cell, forward (0, 0, 1) becomes (1, 0, 0) and right (1, 0, 0) becomes (0, 0, -1).
eng::Vec3 GamePlayer::ReOrient(eng::Vec3 v) const {
    const stCell* cell = CurrentCell();
    switch (cell ? cell->CellDirection : enCellDir::North) {
    case enCellDir::East:
        return {v.z, 0, -v.x};
    case enCellDir::West:
        return {-v.z, 0, v.x};
    case enCellDir::South:
        return {-v.x, v.y, -v.z};
    default:
        return v;
    }
}

// Picks the component on the first axis, in the order x, y, z, where direction is non-zero; its
// sign does not matter. Vector (5, 0, 7) with direction (0, 0, -1) gives 7, and an all-zero
// direction also selects z.
float GamePlayer::GetSoleValue(eng::Vec3 vector, eng::Vec3 direction) {
    return direction.x != 0 ? vector.x : direction.y != 0 ? vector.y : vector.z;
}

// The cast drops any fraction, so 25.9 would count as 25.
void GamePlayer::AddDistanceToRun(float distance) {
    Game().AddDistanceToRun(static_cast<int>(distance));
}

void GamePlayer::UpdateDistance() {
    GameData& game = Game();
    // One call crosses at most one cell, and each crossing is worth 25 of distance. The progress
    // restarts at 0, so an overshoot such as 1.03 is not carried into the next cell.
    if (PlayerTimer >= 1 && CurrentCell()) {
        stCell* cell = CurrentCell();
        AddDistanceToRun(25);
        PlayerTimer = 0;
        // Kept before stepping on, because the next cell's turn, curve and yaw are all measured
        // from the heading the runner came in with.
        PlayerPreviousCellDirection = cell->CellDirection;
        if (cell->RezUsedOnCell) {
            game.ResurrectionsThisRun += 1;
            OnUsedResurrection();
        }
        prevCell = cell;
        if (cell->CellTheme == enCellTheme::ArmyBase && cell->CellType == enCellType::Exit)
            game.SetGunActive(false);
        stCell* next = NeighbourIn(*cell, cell->CellDirection);
        // A released cell must not become the current one; treating it as missing leads to the
        // restart on the first cell below.
        if (next && next->IsReleased())
            next = nullptr;
        game.PlayerCurrentCell = next;
        if (next && next->TileDefinition) {
            // A cell without a tile (the straight one a revive builds) names no segment, but the
            // door ahead of it still opens.
            if (cell->TileDefinition &&
                !SameIgnoringCase(cell->TileDefinition->Segment, next->TileDefinition->Segment))
                game.PreviousSegmentName = cell->TileDefinition->Segment;
            // Stops at the first door found, so a tile with several starts the cutscene once.
            for (ZRObstacleDefinition& obstacle : next->TileDefinition->Obstacles)
                if (obstacle.Type() == ZRObstacleType::SMASHABLE_DOOR) {
                    game.inBlastDoorCutscene = true;
                    PlayBlastDoorCutscene();
                    break;
                }
        }
    }

    // Read again because the step above may have changed or cleared the current cell.
    stCell* cell = CurrentCell();
    if (cell) {
        cell->SetVisited(true);
    } else {
        // The track was rebuilt under the runner: it starts again on the first cell.
        game.PlayerCurrentCell = FirstCell();
        PlayerDirection = PlayerNextDirection = PlayerPreviousCellDirection = enCellDir::North;
        cell = CurrentCell();
    }
    if (!cell || !playerMovement)
        return;
    float& tilt = playerMovement->targetTilt;
    const bool autoSteer = game.IsSuperBoosting || game.IsSprinting || game.IsInvincible;

    // The junction is open while the runner's heading matches neither exit. Taking a branch makes
    // it equal to CellDirection, so the choice is made once per cell.
    if (cell->CellType == enCellType::Junction && PlayerDirection != cell->CellDirection &&
        PlayerDirection != cell->CellDirectionSecondary) {
        // Auto-steering tosses a coin only when the player is not leaning; without a random source
        // it goes right.
        if (autoSteer && tilt == 0)
            tilt = world_.random && world_.random->Range(-1.0f, 1.0f) < 0 ? -1.5f : 1.5f;
        bool chose = false;
        // A lean within 0.1 of centre decides nothing: the runner keeps straight and is asked
        // again on the next call.
        if (tilt > 0.1f) {
            PlayerDirection = TurnRight(PlayerPreviousCellDirection);
            cell->InsertionCellSetType = stCell::CellSetType::JUNCTION_RIGHT;
            chose = true;
        } else if (tilt < -0.1f) {
            PlayerDirection = TurnLeft(PlayerPreviousCellDirection);
            cell->InsertionCellSetType = stCell::CellSetType::JUNCTION_LEFT;
            chose = true;
        }
        if (chose) {
            // SetPlayerPosition recognises the branch by this value, and the next step looks for
            // the neighbour on this side.
            cell->CellDirection = PlayerDirection;
            cell->DetermineInsertionSetCellLink();
        }
    } else if (cell->CellType == enCellType::Junction_Turn_Right && PlayerDirection != cell->CellDirection) {
        // A corner has one way out, so auto-steering overrides a lean to the wrong side too,
        // unlike at a junction.
        if (autoSteer && tilt <= 0)
            tilt = 1.5f;
        if (tilt > 0.1f) {
            PlayerDirection = TurnRight(PlayerPreviousCellDirection);
            cell->InsertionCellSetType = stCell::CellSetType::JUNCTION_RIGHT;
            cell->CellDirection = PlayerDirection;
        }
    } else if (cell->CellType == enCellType::Junction_Turn_Left && PlayerDirection != cell->CellDirection) {
        if (autoSteer && tilt >= 0)
            tilt = -1.5f;
        // Leaning right here changes nothing, and the runner runs on straight until the lean
        // passes -0.1.
        if (tilt < -0.1f) {
            PlayerDirection = TurnLeft(PlayerPreviousCellDirection);
            cell->InsertionCellSetType = stCell::CellSetType::JUNCTION_LEFT;
            cell->CellDirection = PlayerDirection;
        }
    }
}

} // namespace fq
