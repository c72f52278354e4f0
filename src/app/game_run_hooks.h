#pragma once
// What the run asks of the program around it. The screens, the HUD and progression answer as
// they come to exist; until then the run's own defaults stand in for them.

#include "run/run_hooks.h"

namespace fq {

class GameServices;

class GameRunHooks final : public RunHooks {
public:
    explicit GameRunHooks(GameServices& services) : services_(services) {}

    void Vibrate(float seconds, int strength) override;

private:
    GameServices& services_;
};

} // namespace fq
