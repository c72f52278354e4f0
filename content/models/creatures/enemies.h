#pragma once
// The enemies the track places: the robot, the brute and the wacky ones. Each faces -z, towards
// the runner coming up the track, and carries the clips "Stand", "Walk", "StrafeLeft",
// "StrafeRight", "Hit" and "Death" keyed on its own node names.

#include "engine/io/assets/model.h"

namespace creatures {

eng::Model Robot();
eng::Model Brute();
eng::Model BalloonBot();
eng::Model Unibot();
eng::Model Crawler();

} // namespace creatures
