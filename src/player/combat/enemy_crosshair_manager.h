#pragma once
// Every enabled enemy, and the crosshair on the nearest one in the runner's lane. The runner calls
// OnUpdate every frame; it scans once every sixth frame. While it lives, the asset store makes the
// combat's behaviours on every model copy (see combat_behaviours.h).

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace fq {

class Enemy;
struct RunWorld;

class EnemyCrosshairManager final : public eng::Behaviour {
public:
    static constexpr int FramesBetweenScans = 5;
    static constexpr float MaxCrosshairDistance = 70;
    static constexpr float LaneTolerance = 0.5f;

    explicit EnemyCrosshairManager(RunWorld& world);

    void Awake() override;
    void OnDestroy() override;

    std::vector<eng::Ref<Enemy>> enemyList;
    int whenToUpdate = 0;
    eng::Ref<Enemy> prevClosestEnemy;
    float playerPosSingle = 0, checkPositionSingle = 0;

    void AddEnemy(Enemy& enemy);
    void RemoveEnemy(Enemy& enemy);
    void OnUpdate();
    // Drops entries whose enemy no longer exists.
    void CleanUp();
    // Whether the point lies in the runner's lane, across the running direction.
    bool GetIsStraightAhead(eng::Vec3 point);

private:
    RunWorld& world_;
};

} // namespace fq
