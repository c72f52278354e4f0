/*
 * Covers the start of a test run from the editor and the reading of the tuning values for it. The
 * launch is handed its actions as callbacks, so the test can record their order without a scene or
 * files. The tuning reader works on a real temporary file and changes the game data field by
 * field.
 */
#include "editor/files/re_test_launch.h"
#include "editor/files/re_tuning_file.h"
#include "engine/io/file_io.h"
#include "state/game_data.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fq {
namespace {

TEST(RETestLaunch, SavesThenLeavesForTheTestScene) {
    std::vector<std::string> steps;
    // Captured by reference, so changing it later makes the same launch object fail its save.
    bool saves = true;
    const RETestLaunchSteps launch{
        .setDunmereValues = [&] { steps.push_back("tuning"); },
        .saveWorkingFiles =
            [&] {
                steps.push_back("save");
                return saves;
            },
        .enterTestingMode = [&] { steps.push_back("testing"); },
        .destroyAllWindows = [&] { steps.push_back("windows"); },
        .clearInstance = [&] { steps.push_back("instance"); },
        .loadScene = [&](std::string_view scene) { steps.push_back(std::string(scene)); },
    };
    EXPECT_TRUE(StartTest(launch));
    EXPECT_EQ(steps, (std::vector<std::string>{"tuning", "save", "testing", "windows", "instance",
                                               "TestingEnvironment"}));

    // When the working files can't be saved, the editor stays and nothing is switched.
    steps.clear();
    saves = false;
    EXPECT_FALSE(StartTest(launch));
    // The failed save comes before testing mode, windows and instance are touched, so the unsaved
    // work is still open in the editor.
    EXPECT_EQ(steps, (std::vector<std::string>{"tuning", "save"}));
}

TEST(RETuningFile, ReadsEveryKeyItCanAndKeepsTheRest) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("fq_tuning_" + std::to_string(::getpid()) + ".json");
    GameData game;
    ASSERT_TRUE(eng::WriteFileAtomically(file, DefaultTuningDocument()).Ok());
    // The defaults are loaded first, to give the kept fields known values for the next step.
    ASSERT_TRUE(SetDunmereValues(file, game));
    EXPECT_EQ(game.basePortalSpeed, 0.6f);
    EXPECT_EQ(game.maxNitroToBeginUsing, 15);

    ASSERT_TRUE(eng::WriteFileAtomically(file, R"({"nitrosToFill": 9, "basePortalSpeed": "fast",
        "nitroBaseTime": 7.5})")
                    .Ok());
    // Still a success: one bad value costs only its own field, and the keys after it are read.
    ASSERT_TRUE(SetDunmereValues(file, game));
    EXPECT_EQ(game.maxNitroToBeginUsing, 9);
    EXPECT_EQ(game.basePortalSpeed, 0.6f);  // not a number: kept
    EXPECT_EQ(game.nitroBaseTime, 7.5f);    // read after the bad one
    EXPECT_EQ(game.boostPadDuration, 3.0f); // missing: kept

    ASSERT_TRUE(eng::WriteFileAtomically(file, "[1, 2").Ok());
    // Here the text is no complete JSON, so the call as a whole fails.
    EXPECT_FALSE(SetDunmereValues(file, game));
    std::filesystem::remove(file);
}

} // namespace
} // namespace fq
