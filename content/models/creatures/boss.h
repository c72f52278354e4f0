#pragma once
// The boss (a tank robot) with its shield, lane lights and lane glows, and its missile.
//
// Boss nodes the fight switches: "Shield" (starts hidden), and per lane (Left, Centre, Right,
// at x -1.5, 0, 1.5 in the world once the boss faces the runner) "LightOn.<lane>" (hidden),
// "LightOff.<lane>" and "LaneGlow.<lane>" (hidden: a red strip along the lane towards the runner).
// Clips: "Idle", "Drop", "Laugh", "Hit", "Death".

#include "engine/io/assets/model.h"

namespace creatures {

eng::Model BossTank();
// Flies nose first along +z; the fight turns it to face the runner.
eng::Model BossMissile();

} // namespace creatures
