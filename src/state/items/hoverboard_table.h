#pragma once

#include "state/items/item_definition.h"

#include <vector>

namespace fq {

// The eighteen hoverboards in id order.
std::vector<ItemDefinition> HoverboardTable();

} // namespace fq
