#pragma once
// The recipes of every sound effect, one short function each, grouped by where they are heard.

#include "sounds/kit/signal.h"

#include <vector>

namespace sounds {

struct EffectRecipe {
    const char* name; // the file is sounds/<name>.wav
    snd::Buffer (*build)();
    bool loop = false; // played looping: its end joins its start
};

std::vector<EffectRecipe> MenuEffects();
std::vector<EffectRecipe> PickupEffects();
std::vector<EffectRecipe> RunnerEffects();
std::vector<EffectRecipe> HazardEffects();
std::vector<EffectRecipe> CombatEffects();
std::vector<EffectRecipe> CrateEffects();
std::vector<EffectRecipe> DiveEffects();

// All of the above.
const std::vector<EffectRecipe>& EffectRecipes();

} // namespace sounds
