#pragma once
// Scenery that moves along or across its cell while the runner is in that cell: along the track
// it starts at the far end and comes towards the runner, meeting it in the middle of the cell
// (with an offset multiplier of 1); on a crossroad it crosses the track. It may also spin about
// its own x axis and play an animation when it starts and when it moves.

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <string>

namespace fq {

class stCell;
struct RunWorld;

class GameSceneryObject final : public eng::Behaviour {
public:
    explicit GameSceneryObject(RunWorld& world) : world_(world) {}

    stCell* CurrentCell = nullptr; // whoever places the scenery gives it its cell
    bool IsMoving = false;
    bool IsOnCrossroad = false;
    float OffsetMultiplier = 1.0f;
    eng::Vec3 PositionOffset{0.0f};
    float Rotation = 0.0f; // degrees per second about its own x axis
    std::string AnimationToPlayOnActivate;
    std::string AnimationToPlayOnStart;

    void Start() override;
    // Follows the runner's progress while the runner is in this object's cell (the runner's
    // current cell in the game data, its timer on the runner), then spins.
    void Update() override;
    // Places the object for the runner's progress `t` (0 to 1) through the cell; nothing without
    // a cell.
    void UpdatePositionForTime(float t);

private:
    void Play(const std::string& clip, bool restart);

    RunWorld& world_;
    eng::Vec3 m_Position{0.0f};
};

} // namespace fq
