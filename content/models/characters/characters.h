#pragma once
// The fourteen playable characters, each its own recipe on the shared rig.

#include "engine/io/assets/model.h"

#include <string>
#include <vector>

namespace characters {

struct CharacterRecipe {
    int id;           // the catalogue's character id
    const char* file; // under models/characters/
    eng::Model (*build)();
};

const std::vector<CharacterRecipe>& CharacterRecipes();

} // namespace characters
