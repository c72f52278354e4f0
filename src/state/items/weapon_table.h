#pragma once

#include "state/items/item_definition.h"

#include <vector>

namespace fq {

// The shot sound family of a gun.
enum class WeaponShotAudio : int { Firework = 0, Nerf = 1, PingPong = 2, Tomato = 3, Vinyl = 4 };

struct WeaponRow {
    ItemDefinition item;
    WeaponShotAudio shotAudio = WeaponShotAudio::Nerf;
};

// The sixteen guns in id order.
std::vector<WeaponRow> WeaponTable();

} // namespace fq
