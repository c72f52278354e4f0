#pragma once
// The play-test launch: the editor's part of going from the editor to a test run and the order
// of its steps. The editor supplies each step; the launch stops before leaving the editor when
// the working files could not be saved, since the test plays what they hold. The test run's own
// segment chooser draws its wait before the first glide when the test scene builds it.

#include <functional>
#include <string_view>

namespace fq {

inline constexpr std::string_view kTestingSceneName = "TestingEnvironment";
inline constexpr std::string_view kEditorSceneName = "Editor";

struct RETestLaunchSteps {
    std::function<void()> setDunmereValues;          // read the tuning file again
    std::function<bool()> saveWorkingFiles;          // false: not saved, stay in the editor
    std::function<void()> enterTestingMode;          // REMain.IsInTestingMode = true
    std::function<void()> destroyAllWindows;         // the editor's windows
    std::function<void()> clearInstance;             // REMain.Instance = none
    std::function<void(std::string_view)> loadScene; // in place of the editor's scene
};

// True when the test scene was asked for.
bool StartTest(const RETestLaunchSteps& steps);

} // namespace fq
