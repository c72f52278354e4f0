#include "app/game_run_hooks.h"

#include "app/services/game_services.h"
#include "menus/core/nmenu_manager.h"
#include "menus/panels/rate_me_panel.h"
#include "platform/native_utilities.h"

namespace fq {

void GameRunHooks::MenuLateUpdate() {
    if (NMenuManager* menus = menus_.Get())
        menus->OnUpdate();
}

void GameRunHooks::Vibrate(float seconds, int strength) {
    services_.Native().Vibrate(seconds, strength);
}

void GameRunHooks::TryGetRateFlow() {
    if (NMenuManager* menus = menus_.Get())
        if (RateMePanel* panel = menus->rateMePanel.Get())
            panel->TryGetRateFlow();
}

bool GameRunHooks::IsRateFlowReady() {
    NMenuManager* menus = menus_.Get();
    RateMePanel* panel = menus ? menus->rateMePanel.Get() : nullptr;
    return panel && panel->IsRateFlowReady();
}

} // namespace fq
