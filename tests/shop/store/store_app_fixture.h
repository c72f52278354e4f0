#pragma once
// The whole game headless over a fresh data folder, onboarded, with the store up.

#include "app/application.h"
#include "app/onboarded_game.h"
#include "app/services/game_services.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main.h"
#include "platform/local_store.h"
#include "platform/temp_folder.h"
#include "services/platform/wf_admob.h"
#include "shop/store/billing_instance.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace fq::storetest {

struct StoreAppFixture : apptest::OnboardedGame {
    void Start() {
        StartGame(true, 3.5f); // the loading overlay; the store answers meanwhile
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(BillingInstance::IsInitialized());
    }
    NMenuManager& Manager() { return *NMenuManager::Manager(); }
    GameData& Game() { return app->Services().Game(); }
    LocalStore& Store() { return app->Services().Store(); }
    std::string Top() {
        const std::vector<std::string> names = Manager().ScreenNames();
        return names.empty() ? "" : names.back();
    }
};

} // namespace fq::storetest
