/*
 * Pairs each loop's name with the function that composes its score.
 */
#include "sounds/music/tracks.h"

namespace music {

const std::vector<MusicRecipe>& MusicRecipes() {
    static const std::vector<MusicRecipe> recipes = {{"main", &MainTheme}, {"boss", &BossTheme}};
    return recipes;
}

} // namespace music
