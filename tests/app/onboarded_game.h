#pragma once
// The whole game headless over a fresh data folder, for a player past the onboarding: the test
// starts it, waits for the menus and the loading overlay, and steps it frame by frame.

#include "app/application.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main.h"
#include "platform/temp_folder.h"
#include "state/save_data.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace fq::apptest {

struct OnboardedGame {
    static constexpr float kFrame = 1.0f / 60.0f;
    platformtest::TempFolder folder;
    std::unique_ptr<Application> app;
    std::optional<eng::CalendarTime> calendarStart; // set before StartGame: a simulated calendar from here

    // `crateLesson`: the onboarding's crate lesson is behind the player too. `settle`: seconds
    // stepped once the menus are there (the loading overlay).
    void StartGame(bool crateLesson = false, float settle = 4.0f, uint64_t seed = 7) {
        AppOptions options;
        options.dataDir = (folder.path / "data").string();
        options.display = Display::None;
        options.silent = true;
        options.seed = seed;
        options.now = calendarStart;
        options.assetRoot = FQ_ASSETS_DIR;
        std::string error;
        MenuMain::ShownMenuBefore = false;
        app = Application::Create(options, error);
        ASSERT_TRUE(app) << error;
        SaveData::SetPlayedBefore(true);
        SaveData::SetCompletedTutorial(true);
        if (crateLesson)
            SaveData::SetCompletedSupplyDropTutorial(true);
        SaveData::SetOnboardingStageInt(14);
        for (int i = 0; i < 600 && !NMenuManager::Manager(); ++i)
            app->Frame(kFrame);
        ASSERT_NE(NMenuManager::Manager(), nullptr);
        Step(settle);
    }
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            app->Frame(kFrame);
    }
};

} // namespace fq::apptest
