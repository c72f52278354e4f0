#pragma once
// The reward ladder that every seasonal event climbs.

#include "progression/seasonal/seasonal_event_manager.h"

#include <vector>

namespace fq {

std::vector<SeasonalEventManager::LevelData> DefaultSeasonalLevels();

} // namespace fq
