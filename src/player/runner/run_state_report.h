#pragma once
// The run as an outside caller sees it (the driver's state report): the game and runner states,
// distance, score, coins, speed, lane, height, direction, theme, segment and tile of the
// runner's cell. Null while no run exists.

#include <nlohmann/json_fwd.hpp>

namespace fq {

struct RunWorld;

nlohmann::json RunStateReport(const RunWorld& world);

} // namespace fq
