#pragma once
// The enemies, smashables, boss and super-boost set pieces: one recipe per file, each under a
// slot name of the game's model tables.

#include "engine/io/assets/model.h"

#include <string>
#include <vector>

namespace creatures {

struct CreatureRecipe {
    const char* slot; // the table slot the file fills; a slot with several files is an array
    const char* file; // under models/creatures/
    eng::Model (*build)();
};

// In the order of each slot's variations.
const std::vector<CreatureRecipe>& CreatureRecipes();

// models/creatures/index.json: {"<slot>": ["<file>", ...], ...}, files relative to the index.
std::string CreatureIndexJson();

} // namespace creatures
