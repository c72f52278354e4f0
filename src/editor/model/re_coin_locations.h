#pragma once
// "CoinLocations" of a tile or an obstacle: every coin its coin sets make, then the coins that
// no set makes. Reading it back tells the two apart by comparing the file's texts with the
// coins the sets make now.

#include "engine/core/math.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace fq {

class LevelFieldReader;
class RECoinSetData;

// The "CoinLocations" array's elements: the sets' coins set after set, then `freeCoins`.
std::string ConstructCoinLocations(const std::vector<std::shared_ptr<RECoinSetData>>& sets,
                                   const std::vector<eng::Vec3>& freeCoins);

// The coins of the object's "CoinLocations" that none of `sets` makes. When the array lacks
// coins the sets make (it was written with other coin settings), the sets' coins can't be told
// from free ones: that is reported and no free coin is taken.
std::vector<eng::Vec3> ReadFreeCoinLocations(const nlohmann::json& object,
                                             const std::vector<std::shared_ptr<RECoinSetData>>& sets,
                                             LevelFieldReader& fields);

} // namespace fq
