#pragma once
// The onboarding's restart after its gun step: the finished run is torn down and every screen
// is cleared, the hub starting the next run at once.

#include "engine/scene/routine.h"

#include <functional>

namespace fq {

struct MenuWorld;

// Runs over two frames; `afterClear` runs once the screens are cleared.
eng::Routine OnboardingRestart(MenuWorld* world, std::function<void()> afterClear);

} // namespace fq
