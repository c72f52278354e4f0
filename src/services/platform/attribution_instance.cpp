/*
 * Forwards the stored advert consent and a fixed event name to the tracker.
 */
#include "services/platform/attribution_instance.h"

#include "platform/native_utilities.h"
#include "services/platform/gdpr_consent.h"

namespace fq {

void AttributionInstance::Create() {
    // Without a stored location the tracker is told nothing here, not even a refusal.
    if (consent_.LastDownloadedLocation() != LastDownloadedLocation::None)
        SetGDPRConsent();
}

void AttributionInstance::SetGDPRConsent() {
    tracker_.SetConsent(consent_.ShowPersonalisedAds());
}

void AttributionInstance::SetTutorialComplete() {
    tracker_.TutorialComplete("MenuTutorialComplete");
}

} // namespace fq
