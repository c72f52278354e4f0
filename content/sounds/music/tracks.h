#pragma once
// The game's two music loops, each a score of our own.

#include "sounds/music/score.h"

#include <vector>

namespace music {

struct MusicRecipe {
    const char* name; // the file is music/<name>.wav
    Score (*score)();
};

Score MainTheme(); // menus and runs: bright, C major
Score BossTheme(); // boss fights: driving, A minor

const std::vector<MusicRecipe>& MusicRecipes();

} // namespace music
