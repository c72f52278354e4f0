#pragma once
// The game's kinds that the editor's tile model stores, under the short names the model uses,
// and the comparison its setters make.

#include "engine/core/math.h"
#include "run/levels/cell_kinds.h"
#include "run/levels/obstacle_definition.h"
#include "run/levels/obstacle_type.h"
#include "run/levels/power_up_type.h"
#include "run/levels/tile_content.h"

namespace fq {

using ObstacleAnimation = ZRObstacleDefinition::AnimationType;
using ObstacleHitSound = ZRObstacleDefinition::HitSound;
using ObstacleIdleSound = ZRObstacleDefinition::IdleSound;
// A segment's sub-location is the game's sub-theme, stored under the same names.
using SegmentSpawnLocSub = enCellSubTheme;

// Setters ignore a vector closer than 1e-5 to the stored one.
inline bool REVectorsEqual(eng::Vec3 a, eng::Vec3 b) {
    const eng::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

} // namespace fq
