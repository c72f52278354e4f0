/*
 * Turns requests for vibration, restart and web or store pages into events and argument vectors
 * for a ProcessLauncher. The store calls build on one another and end in OpenAddress, so one check
 * guards every address before a program is started.
 */
#include "platform/native_utilities.h"

#include "engine/core/log.h"
#include "platform/local_analytics.h"
#include "platform/process_launcher.h"

#include <algorithm>

namespace fq {

bool IsOpenableAddress(std::string_view address) {
    constexpr std::string_view kSchemes[] = {"https://", "http://", "market://", "mailto:"};
    const bool known = std::any_of(std::begin(kSchemes), std::end(kSchemes), [&](std::string_view s) {
        return address.size() > s.size() && address.substr(0, s.size()) == s;
    });
    if (!known)
        return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        // Without the cast, bytes from 0x80 up could be negative where char is signed and be
        // refused as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

NativeUtilities::NativeUtilities(ProcessLauncher& launcher, NativeSettings settings)
    : launcher_(launcher), settings_(std::move(settings)) {}

void NativeUtilities::Vibrate(float seconds, int strength) {
    ++vibrations_;
    // A strength of 0 is raised as 1, and 300 as 255.
    vibrated.Raise(seconds, std::clamp(strength, 1, 255));
}

bool NativeUtilities::RestartApplication() {
    // Must come first: a successful Replace doesn't return, so nothing after it could save.
    beforeRestart.Raise();
    std::vector<std::string> argv{settings_.selfExe};
    argv.insert(argv.end(), settings_.arguments.begin(), settings_.arguments.end());
    eng::Log::Info("WFNativeManager:: restarting");
    return launcher_.Replace(argv);
}

bool NativeUtilities::OpenAddress(std::string_view address) {
    if (!IsOpenableAddress(address)) {
        eng::Log::Warning("WFNativeManager:: not an address to open: \"{}\"", address);
        return false;
    }
    return launcher_.Spawn({settings_.opener, std::string(address)});
}

bool NativeUtilities::OpenStoreToApp(std::string_view appLink) {
    return OpenAddress(settings_.storeAddressPrefix + std::string(appLink));
}

bool NativeUtilities::OpenStoreToRate() {
    // Set before the launch, so it doesn't depend on whether the page opens.
    hasRated_ = true;
    return OpenStoreToApp(settings_.packageId);
}

void LocalAttribution::SetConsent(bool granted) {
    // Tells a refusal apart from a question not yet answered.
    consentKnown_ = true;
    consent_ = granted;
    if (analytics_)
        analytics_->SetUserProperty("attribution_consent", granted ? "1" : "0");
}

void LocalAttribution::TutorialComplete(std::string_view name) {
    if (analytics_)
        analytics_->LogEvent({"attribution_tutorial_complete", {{"content_id", std::string(name)}}});
}

} // namespace fq
