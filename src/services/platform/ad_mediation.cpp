/*
 * Reads both consent sources afresh on each call and forwards one combined answer.
 */
#include "services/platform/ad_mediation.h"

#include "platform/local_adverts.h"
#include "services/platform/gdpr_consent.h"

namespace fq {

void MediationPartner::SetConsent() {
    network_.SetPartnerConsent(name_, gdpr_.ShowPersonalisedAds() && !age_.IsUnderage());
}

} // namespace fq
