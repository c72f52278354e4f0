#pragma once
// The whole game headless, started from saved values a test writes: the options over the test's
// folder, the first frames until the menu stack is there, and the steps and analytics after.

#include "app/application.h"
#include "app/services/game_services.h"
#include "menus/core/nmenu_manager.h"
#include "platform/local_analytics.h"
#include "platform/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace fq::apptest {

// Headless and silent, seed 7, over `folder`'s data folder; `prefs` (a JSON object of saved
// values) is written to the saved-values file there.
inline AppOptions HeadlessOptions(const std::filesystem::path& folder, const std::string& prefs) {
    const auto prefsFile = folder / "prefs.json";
    std::ofstream(prefsFile) << prefs;
    AppOptions options;
    options.dataDir = (folder / "data").string();
    options.prefsFile = prefsFile.string();
    options.display = Display::None;
    options.silent = true;
    options.seed = 7;
    options.memoryMb = 4096;
    return options;
}

struct HeadlessGame {
    platformtest::TempFolder folder;
    std::unique_ptr<Application> app;
    NMenuManager* menus = nullptr;

    // Makes the game and runs it frame by frame until the menu stack is there; `menus` stays null,
    // with the test failed, when either fails.
    void StartGame(const AppOptions& options) {
        std::string error;
        app = Application::Create(options, error);
        ASSERT_TRUE(app) << error;
        for (int i = 0; i < 600 && !(menus = NMenuManager::Manager()); ++i)
            app->Frame(1.0f / 60.0f);
        ASSERT_TRUE(menus) << "no menus after ten seconds";
    }
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
            app->Frame(1.0f / 60.0f);
    }
    // The recent analytics events of that name.
    int Events(const std::string& name) const {
        int count = 0;
        for (const AnalyticsRecord& record : app->Services().Analytics().Recent())
            count += record.name == name;
        return count;
    }
};

} // namespace fq::apptest
