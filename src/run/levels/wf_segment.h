#pragma once
// One authored segment: a named run of tiles with the run speeds it suits, a lock time, its
// sub-theme and, for portal sections, medal targets and a difficulty. A segment is shared by
// every band that lists it, so locking it locks it in all of them.

#include "engine/scene/routine.h"
#include "run/levels/cell_kinds.h"
#include "state/xp/xp_data.h"

#include <memory>
#include <string>
#include <vector>

namespace fq {

class WFTile;

struct WFSegment {
    std::string Name;                                 // looked up ignoring letter case
    std::vector<std::shared_ptr<WFTile>> Definitions; // in track order
    bool CanUseSegment = true;                        // false while locked
    float TimeUntilNextAllowed = 0;                   // seconds locked after it is queued; 0 never locks
    // Despite the names these are run speeds on the scale of the spawn-speed bands: the segment
    // suits runs faster than the minimum and up to the maximum (0: no upper limit).
    float MinSpawnDistance = 0;
    float MaxSpawnDistance = 10;
    std::vector<float> medalData; // gold, silver, bronze: race seconds or robot kills
    enCellSubTheme subTheme = enCellSubTheme::MainTheme;
    PortalDifficulty medalDifficulty = PortalDifficulty::Easy;
};

// Locks the segment for `seconds` of game time: unusable from the first step, usable again at
// the end. Started on a long-lived object so the lock runs down across runs and menus.
eng::Routine LockSegmentForTime(std::shared_ptr<WFSegment> segment, float seconds);

} // namespace fq
