#include "app/game_run_hooks.h"

#include "app/services/game_services.h"
#include "menus/core/nmenu_manager.h"
#include "platform/native_utilities.h"

namespace fq {

void GameRunHooks::MenuLateUpdate() {
    if (NMenuManager* menus = menus_.Get())
        menus->OnUpdate();
}

void GameRunHooks::Vibrate(float seconds, int strength) {
    services_.Native().Vibrate(seconds, strength);
}

} // namespace fq
