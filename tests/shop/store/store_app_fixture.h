#pragma once
// The whole game headless over a fresh data folder, onboarded, with the store up.

#include "app/application.h"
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

struct StoreAppFixture {
    static constexpr float kFrame = 1.0f / 60.0f;
    platformtest::TempFolder folder;
    std::unique_ptr<Application> app;

    void Start() {
        AppOptions options;
        options.dataDir = (folder.path / "data").string();
        options.display = Display::None;
        options.silent = true;
        options.seed = 7;
        options.assetRoot = FQ_ASSETS_DIR;
        std::string error;
        MenuMain::ShownMenuBefore = false;
        app = Application::Create(options, error);
        ASSERT_TRUE(app) << error;
        SaveData::SetPlayedBefore(true);
        SaveData::SetCompletedTutorial(true);
        SaveData::SetCompletedSupplyDropTutorial(true);
        SaveData::SetOnboardingStageInt(14);
        for (int i = 0; i < 600 && !NMenuManager::Manager(); ++i)
            app->Frame(kFrame);
        ASSERT_NE(NMenuManager::Manager(), nullptr);
        Step(3.5f); // the loading overlay; the store answers meanwhile
        ASSERT_TRUE(BillingInstance::IsInitialized());
    }
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            app->Frame(kFrame);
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
