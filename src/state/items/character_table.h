#pragma once

#include "state/items/item_definition.h"

#include <vector>

namespace fq {

struct CharacterRow {
    ItemDefinition item;
    // The male voice plays for portal entry, melee hits and the skydiving rocket launch.
    bool isMale = true;
};

// The fourteen characters in id order.
std::vector<CharacterRow> CharacterTable();

} // namespace fq
