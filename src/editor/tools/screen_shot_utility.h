#pragma once
// Numbered screenshots for artists: one on a key, or one a second while the automatic key is on,
// and a key that shows or hides a list of menu objects. The number goes on from run to run
// through the saved "screenshotIndex"; a screenshot never overwrites an earlier one, it takes the
// next number whose file does not exist yet.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class KeyValueStore;
class Object;
} // namespace eng

namespace fq {

class ScreenShotUtility final : public eng::Behaviour {
public:
    static constexpr const char* kIndexKey = "screenshotIndex";
    static inline std::string cc = "a"; // kept for older scenes; nothing reads it

    // Set with the scene.
    eng::KeyValueStore* prefs = nullptr; // where "screenshotIndex" lives; unset: the game's store
    std::vector<eng::Ref<eng::Object>> menus;
    float autoScreenshotWaitTime_Seconds = 1.0f; // real seconds between automatic shots
    char active_InActiveMenusKey = 'Q';
    char takeScreenshotKey = 'A';
    char autoScreenshotKey = 'Z';
    // The folder the shots go to, relative to the working folder.
    std::filesystem::path folder = "Screenshots/";
    // Writes the screen to a PNG at the path; false when nothing was written. Defaults to the
    // engine's last drawn frame.
    std::function<bool(const std::string& path)> capture;

    // Input key names derived from the letters ("a" for 'A').
    std::string kc_Active_InactiveMenus, kc_TakeScreenshot, kc_AutoScreenshot;
    char lastActive_InActiveMenusKey = 0, lastTakeScreenshotKey = 0, lastAutoScreenshotKey = 0;
    bool autoScreenshotRunning = false;
    int index = 0; // the number the next shot tries first

    // The saved number (0 when none); setting it writes and saves the store at once.
    int screenshotIndex() const;
    void setScreenshotIndex(int value);

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void UpdateKeys();
    // Moves `index` on past every existing file, then captures into the first free name.
    void TakeScreenshot();
    eng::Routine AutoScreenshots();

    std::filesystem::path PathFor(int number) const;
    // The first number from `first` on whose file does not exist in `folder`.
    static int NextFreeIndex(const std::filesystem::path& folder, int first);

private:
    eng::KeyValueStore* Prefs() const;
    bool Capture(const std::string& path);
};

} // namespace fq
