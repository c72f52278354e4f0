/*
 * Joins the seven group tables into one list, in the order written, built on the first call and
 * shared by reference from then on.
 */
#include "sounds/effects/effects.h"

namespace sounds {

const std::vector<EffectRecipe>& EffectRecipes() {
    static const std::vector<EffectRecipe> all = [] {
        std::vector<EffectRecipe> out;
        for (auto group : {MenuEffects, PickupEffects, RunnerEffects, HazardEffects, CombatEffects,
                           CrateEffects, DiveEffects})
            for (const EffectRecipe& r : group())
                out.push_back(r);
        return out;
    }();
    return all;
}

} // namespace sounds
