#pragma once
// The whole game headless, started from saved values a test writes: the options over the test's
// folder, and the first frames until the menu stack is there.

#include "app/application.h"
#include "menus/core/nmenu_manager.h"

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

// Makes the game and runs it frame by frame until the menu stack is there: the stack, or null
// with the test failed.
inline NMenuManager* StartGame(std::unique_ptr<Application>& app, const AppOptions& options) {
    std::string error;
    app = Application::Create(options, error);
    if (!app) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    NMenuManager* menus = nullptr;
    for (int i = 0; i < 600 && !(menus = NMenuManager::Manager()); ++i)
        app->Frame(1.0f / 60.0f);
    EXPECT_TRUE(menus) << "no menus after ten seconds";
    return menus;
}

} // namespace fq::apptest
