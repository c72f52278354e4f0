/*
 * Keeps the list of enabled enemies and moves one crosshair between them. Enemies add themselves
 * in OnEnable and leave in OnDisable; OnUpdate periodically sorts them by distance from the runner
 * and lights the nearest one in the lane. The list holds checked references, because an enemy's
 * object can go away without the entry being removed.
 */
#include "player/combat/enemy_crosshair_manager.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "player/combat/combat_behaviours.h"
#include "player/combat/enemy.h"
#include "player/runner/game_player.h"
#include "run/run_world.h"
#include "state/game_data.h"

#include <algorithm>
#include <cmath>

namespace fq {

EnemyCrosshairManager::EnemyCrosshairManager(RunWorld& world) : world_(world) {
    enemyList.reserve(16);
}

void EnemyCrosshairManager::Awake() {
    RegisterCombatBehaviours(GetEngine().Assets(), world_);
}

void EnemyCrosshairManager::OnDestroy() {
    UnregisterCombatBehaviours(GetEngine().Assets());
}

// An enemy starts unmarked, and adding it twice keeps one entry.
void EnemyCrosshairManager::AddEnemy(Enemy& enemy) {
    enemy.CrosshiarSetActive(false);
    if (std::find(enemyList.begin(), enemyList.end(), eng::Ref<Enemy>(enemy)) == enemyList.end())
        enemyList.emplace_back(enemy);
}

void EnemyCrosshairManager::RemoveEnemy(Enemy& enemy) {
    enemy.CrosshiarSetActive(false);
    std::erase(enemyList, eng::Ref<Enemy>(enemy));
}

void EnemyCrosshairManager::CleanUp() {
    // Runs backwards, so an erase shifts only entries already looked at.
    for (size_t i = enemyList.size(); i > 0; --i)
        if (!enemyList[i - 1])
            enemyList.erase(enemyList.begin() + static_cast<std::ptrdiff_t>(i - 1));
}

bool EnemyCrosshairManager::GetIsStraightAhead(eng::Vec3 point) {
    const eng::Vec3 right = world_.player ? world_.player->Vec3Right() : eng::kRight;
    const eng::Vec3 runner = world_.game ? world_.game->PlayerPosition : eng::Vec3{0.0f};
    // When the runner's right has an x part, lanes are spread along x and x is compared; otherwise
    // z is. With the runner at x 2.0, an enemy at 2.4 is in the lane, while one at 2.5 is not, as
    // the limit itself is excluded.
    const bool alongX = right.x != 0.0f;
    playerPosSingle = alongX ? runner.x : runner.z;
    checkPositionSingle = alongX ? point.x : point.z;
    return std::fabs(playerPosSingle - checkPositionSingle) < LaneTolerance;
}

void EnemyCrosshairManager::OnUpdate() {
    if (whenToUpdate > 0) {
        --whenToUpdate;
        return;
    }
    // An enemy whose object has gone cannot be measured: drop it and try again next frame.
    if (std::any_of(enemyList.begin(), enemyList.end(), [](const eng::Ref<Enemy>& e) { return !e; })) {
        // whenToUpdate is still 0 here, so the scan really does follow on the next call.
        CleanUp();
        return;
    }
    whenToUpdate = FramesBetweenScans;
    const eng::Vec3 runner = world_.game ? world_.game->PlayerPosition : eng::Vec3{0.0f};
    // Plain pointers are enough, since the empty references were ruled out above and the list
    // lives only for this call.
    std::vector<std::pair<float, Enemy*>> byDistance;
    byDistance.reserve(enemyList.size());
    for (const eng::Ref<Enemy>& ref : enemyList)
        byDistance.emplace_back(glm::distance(ref->GetObject().Position(), runner), ref.Get());
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, enemy] : byDistance) {
        // The list is sorted, so everything after this one is at least as far away.
        if (distance > MaxCrosshairDistance)
            return;
        if (!GetIsStraightAhead(enemy->GetObject().Position()))
            continue;
        // The old marker goes out first, so two enemies are not lit at once.
        if (Enemy* previous = prevClosestEnemy.Get(); previous && previous != enemy)
            previous->CrosshiarSetActive(false);
        enemy->CrosshiarSetActive(true);
        prevClosestEnemy = enemy;
        return;
    }
}

} // namespace fq
