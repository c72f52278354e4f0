/*
 * Ties the consent platform's form to the game's stored consent: closing the form, however it was
 * opened, records the choice and then wakes the listeners.
 */
#include "services/platform/wf_consent_management.h"

#include "engine/core/log.h"
#include "platform/local_consent.h"
#include "services/platform/gdpr_consent.h"

namespace fq {

WFConsentManagement::WFConsentManagement(LocalConsent& platform, GDPRConsent& consent)
    : platform_(platform), consent_(consent) {
    ConsentPlatformCallbacks callbacks;
    callbacks.formClosed = [this] {
        // The flag and both consent values are set before the event is raised, so a listener
        // already sees the new choice and may open the form again.
        consentFormShowing_ = false;
        // The choice the player made on the form decides the personalised adverts.
        consent_.SetShowPersonalisedAds(platform_.Personalised());
        consent_.SetShownGDPRConsentForm(true);
        eng::Log::Info("WFConsentManagement:: AndroidCallback: ConsentFormClosed");
        consentFormDismissed_.Raise();
    };
    callbacks.infoUpdated = [this](bool required) { consent_.SetIsInEU(required); };
    platform_.SetCallbacks(std::move(callbacks));
}

void WFConsentManagement::ShowConsentForm() {
    if (consentFormShowing_)
        return;
    // Set before the call: if the platform closes the form inside ShowForm, the callback's reset
    // to false must come last.
    consentFormShowing_ = true;
    platform_.ShowForm();
}

bool WFConsentManagement::CanRequestAds() const {
    return platform_.CanRequestAds();
}
bool WFConsentManagement::ShouldShowConsentForm() const {
    return platform_.ShouldShowConsentForm();
}
bool WFConsentManagement::CanUpdateConsentStatus() const {
    return platform_.CanUpdateConsentStatus();
}

eng::Subscription WFConsentManagement::AddListenerOnConsentDismissed(std::function<void()> listener) {
    return consentFormDismissed_.Subscribe(std::move(listener));
}

} // namespace fq
