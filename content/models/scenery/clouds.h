#pragma once
// The clouds the track places high above each new cell: soft, flat-bottomed puffs, a few
// shapes so that the sky does not repeat.

#include "engine/io/assets/model.h"

#include <string>
#include <vector>

namespace scenery {

struct SceneryRecipe {
    const char* slot; // the table slot the file fills
    const char* file; // under models/scenery/
    eng::Model (*build)();
};

const std::vector<SceneryRecipe>& SceneryRecipes();
// models/scenery/index.json: {"<slot>": ["<file>", ...]}.
std::string SceneryIndexJson();

} // namespace scenery
