#pragma once
// What the runner smashes or shoots open: the ammunition crate, the wooden crate and the robot
// base's blast door. Each stands whole at rest and bursts apart in its "Destroy" clip.

#include "engine/io/assets/model.h"

namespace creatures {

eng::Model AmmoCrate();
eng::Model WoodenCrate();
eng::Model BlastDoor();

} // namespace creatures
