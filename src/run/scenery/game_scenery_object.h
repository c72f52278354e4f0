#pragma once
// Scenery that moves along or across its cell while the runner is in that cell: along the track
// it starts at the far end and comes towards the runner, meeting it in the middle of the cell
// (with an offset multiplier of 1); on a crossroad it crosses the track. It may also spin about
// its own x axis and play an animation when it starts and when it moves.

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "run/scenery/scenery_cell.h"

#include <string>

namespace fq {

class GameSceneryObject final : public eng::Behaviour {
public:
    // `runner` may be null (nothing moves); it must outlive the behaviour.
    explicit GameSceneryObject(const SceneryRunnerView* runner = nullptr) : runner_(runner) {}

    SceneryCell CurrentCell; // whoever places the scenery gives it its cell
    bool IsMoving = false;
    bool IsOnCrossroad = false;
    float OffsetMultiplier = 1.0f;
    eng::Vec3 PositionOffset{0.0f};
    float Rotation = 0.0f; // degrees per second about its own x axis
    std::string AnimationToPlayOnActivate;
    std::string AnimationToPlayOnStart;

    void Start() override;
    void Update() override;
    // Places the object for the runner's progress `t` (0 to 1) through the cell.
    void UpdatePositionForTime(float t);

private:
    void Play(const std::string& clip, bool restart);

    const SceneryRunnerView* runner_;
    eng::Vec3 m_Position{0.0f};
};

} // namespace fq
