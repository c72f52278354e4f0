#pragma once

#include "state/items/item_definition.h"

#include <vector>

namespace fq {

// The eleven parachutes in id order; their price is in event tokens.
std::vector<ItemDefinition> ParachuteTable();

} // namespace fq
