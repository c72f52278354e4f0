#pragma once
// What the run asks of the program around it: the menu stack, the HUD and the device. Each call
// goes to the front end's part that answers it; while that part is not there (the front end not
// built yet in a scene), the run's own default stands.

#include "engine/core/handle.h"
#include "run/run_hooks.h"

namespace fq {

class GameServices;
class NMenuManager;

class GameRunHooks final : public RunHooks {
public:
    explicit GameRunHooks(GameServices& services) : services_(services) {}

    // The menu stack of the scene the run plays in.
    void SetMenus(NMenuManager* manager) { menus_ = manager; }

    void MenuLateUpdate() override;
    void Vibrate(float seconds, int strength) override;
    void TryGetRateFlow() override;
    bool IsRateFlowReady() override;

private:
    GameServices& services_;
    eng::Ref<NMenuManager> menus_;
};

} // namespace fq
