#pragma once
// The level tables that hoverboards and guns share: for each of the fifteen family members its
// three abilities, step tokens and step prices.

#include <vector>

namespace fq {

struct GearLevels {
    std::vector<int> one, two, three, tokens, prices;
};

// Entry i is the table of hoverboard i and of gun i (0 to 14).
const std::vector<GearLevels>& SharedGearLevels();

} // namespace fq
