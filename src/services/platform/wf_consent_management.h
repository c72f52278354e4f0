#pragma once
// The consent wrapper: shows the consent platform's form, answers whether adverts may be
// requested, and tells its listeners when a form closes. The app makes one, connects the
// platform, and hands it to the preloader, the settings screen and the age gate.

#include "engine/core/event.h"

namespace fq {

class GDPRConsent;
class LocalConsent;

enum class WFConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

class WFConsentManagement {
public:
    // Takes over the platform's callbacks.
    WFConsentManagement(LocalConsent& platform, GDPRConsent& consent);

    // Nothing while a form shows already.
    void ShowConsentForm();
    bool CanRequestAds() const;
    bool ShouldShowConsentForm() const;
    bool CanUpdateConsentStatus() const;
    bool ConsentFormShowing() const { return consentFormShowing_; }

    // Runs, in the order added, when a form closes.
    [[nodiscard]] eng::Subscription AddListenerOnConsentDismissed(std::function<void()> listener);

private:
    LocalConsent& platform_;
    GDPRConsent& consent_;
    bool consentFormShowing_ = false;
    eng::Event<> consentFormDismissed_;
};

} // namespace fq
