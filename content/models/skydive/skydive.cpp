/*
 * Lists model file names beside the functions that build those models, so a caller can walk one
 * table.
 */
#include "skydive.h"

namespace skydive {

const std::vector<SkydiveRecipe>& SkydiveRecipes() {
    // The entries are function pointers, so filling the table on the first call builds no model.
    static const std::vector<SkydiveRecipe> recipes{
        {"boost_ring.glb", BoostRing},
        {"fuel_can.glb", FuelCan},
        {"dive_crate.glb", DiveCrate},
        {"dive_mine.glb", DiveMine},
        {"start_line.glb", StartLine},
        {"finish_line.glb", FinishLine},
        {"rocket.glb", Rocket},
        {"island.glb", Island},
        {"crash_robot_base.glb", CrashRobotBase},
        {"crash_suburbs.glb", CrashSuburbs},
        {"crash_woodland.glb", CrashWoodland},
        {"finish_backdrop.glb", FinishBackdrop},
    };
    return recipes;
}

} // namespace skydive
