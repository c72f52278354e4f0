#pragma once
// The dive's models: the course's pick-ups and obstacles, the start and finish gates, the
// diver's back rocket, the island far below and the scenes its endings cut to.
//
// Course models are centred on their node (the course runs along +z, 1 unit wide from x -0.5 to
// 0.5, y up) and face -z, where the diver comes from. What a node hides once it is used is the
// child "Mesh"; what stays (the mine's "Warning") sits beside it. The island and the ground
// scenes lie in the xz plane with y up, seen from above. Named anchors are empty nodes.

#include "engine/io/assets/model.h"

#include <vector>

namespace skydive {

struct SkydiveRecipe {
    const char* file; // under models/skydive/
    eng::Model (*build)();
};

const std::vector<SkydiveRecipe>& SkydiveRecipes();

// One file each.
eng::Model BoostRing();
eng::Model FuelCan();
eng::Model DiveCrate();
eng::Model DiveMine();
eng::Model StartLine();
eng::Model FinishLine();
eng::Model Rocket();
eng::Model Island();
eng::Model CrashRobotBase();
eng::Model CrashSuburbs();
eng::Model CrashWoodland();
eng::Model FinishBackdrop();

} // namespace skydive
