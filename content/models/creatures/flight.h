#pragma once
// The super boost's helicopter and the cloud floor it carries the runner over.

#include "engine/io/assets/model.h"

namespace creatures {

// Faces +z, the way the runner travels. The grab bar hangs at y 2.0 above the origin, where a
// runner standing just above the origin reaches up to it. Clip "Fly" loops the rotors.
eng::Model Helicopter();
// One floor of clouds, 40 long and 26 wide, lying at y 0 with puffs rising to about 2.
// Clip "Drift" loops a slow swell of the puffs.
eng::Model CloudFloor();

} // namespace creatures
