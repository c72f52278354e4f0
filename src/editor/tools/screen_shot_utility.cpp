/*
 * Takes numbered PNG screenshots on a key press or on a repeating timer, and toggles a list of
 * menu objects. Start makes the folder and loads the saved number; Update polls the keys and leads
 * both kinds of shot through TakeScreenshot. The number lives in `index` while running and goes
 * back to the store in OnDisable, so Start has to load it before the first shot.
 */
#include "editor/tools/screen_shot_utility.h"

#include "engine/core/image.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "state/save_wrappers.h"

#include <cctype>
#include <system_error>

namespace fq {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative char values.
std::string KeyName(char letter) {
    return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
}

} // namespace

eng::KeyValueStore* ScreenShotUtility::Prefs() const {
    return prefs ? prefs : save::Store();
}

int ScreenShotUtility::screenshotIndex() const {
    const eng::KeyValueStore* store = Prefs();
    return store ? store->GetInt(kIndexKey, 0) : 0;
}

void ScreenShotUtility::setScreenshotIndex(int value) {
    eng::KeyValueStore* store = Prefs();
    if (!store)
        return;
    // Save follows at once, so the number does not wait for a later save of the store.
    store->SetInt(kIndexKey, value);
    store->Save();
}

void ScreenShotUtility::Start() {
    std::error_code error;
    if (!std::filesystem::exists(folder, error))
        std::filesystem::create_directories(folder, error);
    if (error)
        eng::Log::Warning("ScreenShotUtility:: Cannot make {}: {}", folder.string(), error.message());
    index = screenshotIndex();
    UpdateKeys();
}

// Derives the key names and remembers the letters they came from, which Update compares to notice
// a change.
void ScreenShotUtility::UpdateKeys() {
    kc_Active_InactiveMenus = KeyName(active_InActiveMenusKey);
    kc_TakeScreenshot = KeyName(takeScreenshotKey);
    kc_AutoScreenshot = KeyName(autoScreenshotKey);
    lastActive_InActiveMenusKey = active_InActiveMenusKey;
    lastTakeScreenshotKey = takeScreenshotKey;
    lastAutoScreenshotKey = autoScreenshotKey;
}

void ScreenShotUtility::Update() {
    // Checked before the input is read, so a letter changed while running works in the same frame.
    if (active_InActiveMenusKey != lastActive_InActiveMenusKey ||
        takeScreenshotKey != lastTakeScreenshotKey || autoScreenshotKey != lastAutoScreenshotKey)
        UpdateKeys();
    const eng::Input& input = GetEngine().GetInput();
    if (input.KeyPressed(kc_TakeScreenshot))
        TakeScreenshot();
    if (input.KeyPressed(kc_Active_InactiveMenus)) {
        // Each menu flips from its own state, so a list that is partly shown swaps rather than
        // becoming uniform. Empty references are skipped.
        for (const eng::Ref<eng::Object>& menu : menus)
            if (eng::Object* object = menu.Get())
                object->SetActive(!object->ActiveInHierarchy());
    }
    if (input.KeyPressed(kc_AutoScreenshot)) {
        autoScreenshotRunning = !autoScreenshotRunning;
        // Started on both presses: after the one that switches off, the new routine finds the flag
        // false and ends without a shot.
        StartRoutine(AutoScreenshots());
    }
}

void ScreenShotUtility::OnDisable() {
    setScreenshotIndex(index);
}

std::filesystem::path ScreenShotUtility::PathFor(int number) const {
    return folder / ("Screenshot-" + std::to_string(number) + ".png");
}

int ScreenShotUtility::NextFreeIndex(const std::filesystem::path& folder, int first) {
    int number = first;
    std::error_code error;
    // With files 3 and 4 present and `first` 3, this returns 5. A failed check counts as "does not
    // exist" and ends the loop.
    while (std::filesystem::exists(folder / ("Screenshot-" + std::to_string(number) + ".png"), error))
        ++number;
    return number;
}

void ScreenShotUtility::TakeScreenshot() {
    // `index` stays on the number just used; the next call steps past it because the file now
    // exists, and a failed capture tries the same number again.
    index = NextFreeIndex(folder, index);
    const std::string path = PathFor(index).string();
    if (!Capture(path))
        eng::Log::Warning("ScreenShotUtility:: Nothing captured into {}", path);
}

eng::Routine ScreenShotUtility::AutoScreenshots() {
    while (autoScreenshotRunning) {
        TakeScreenshot();
        co_await eng::WaitRealSeconds{autoScreenshotWaitTime_Seconds};
    }
}

bool ScreenShotUtility::Capture(const std::string& path) {
    if (capture)
        return capture(path);
    eng::Renderer* renderer = GetEngine().GetRenderer();
    if (!renderer || !renderer->Draws())
        return false;
    const eng::Image image = renderer->ReadPixels(0);
    return !image.Empty() && eng::WritePng(image, path);
}

} // namespace fq
