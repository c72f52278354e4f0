#pragma once
// The device's small services on the desktop: vibration (reported to whoever gives it a form,
// such as a camera shake or a pad's rumble), restarting the program with its own arguments,
// opening an address in the desktop's browser, the store and rating pages, and the
// attribution tracker's consent flag and events. Programs start by argument vector only.

#include "engine/core/event.h"

#include <string>
#include <string_view>
#include <vector>

namespace fq {

class LocalAnalytics;
class ProcessLauncher;

struct NativeSettings {
    std::string packageId = "com.fernquill.game";
    std::string storeAddressPrefix = "market://details?id=";
    std::string opener = "xdg-open";
    std::string selfExe = "/proc/self/exe";
    std::vector<std::string> arguments; // the program's own arguments, argv[1..]
};

// True for an address worth handing to the desktop: a known scheme, no blanks or control
// characters, and nothing an opener could take for an option.
bool IsOpenableAddress(std::string_view address);

class NativeUtilities {
public:
    NativeUtilities(ProcessLauncher& launcher, NativeSettings settings);

    // Seconds and a strength from 1 to 255; raised on `vibrated` when vibrations are wanted.
    void Vibrate(float seconds, int strength);
    eng::Event<float, int> vibrated;
    int Vibrations() const { return vibrations_; }

    // Runs `beforeRestart` (saving) first; false when the program could not be started again.
    bool RestartApplication();
    eng::Event<> beforeRestart;

    bool OpenAddress(std::string_view address);
    bool OpenStoreToApp(std::string_view appLink);
    // The rating page; sets HasRated.
    bool OpenStoreToRate();
    bool HasRated() const { return hasRated_; }

private:
    ProcessLauncher& launcher_;
    NativeSettings settings_;
    int vibrations_ = 0;
    bool hasRated_ = false;
};

// The attribution tracker: it keeps the consent flag and records its events with analytics.
class LocalAttribution {
public:
    explicit LocalAttribution(LocalAnalytics* analytics) : analytics_(analytics) {}
    void SetConsent(bool granted);
    void TutorialComplete(std::string_view name);
    bool ConsentKnown() const { return consentKnown_; }
    bool ConsentGranted() const { return consent_; }

private:
    LocalAnalytics* analytics_;
    bool consentKnown_ = false;
    bool consent_ = false;
};

} // namespace fq
