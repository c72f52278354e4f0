/*
 * Reads and writes consent flags, download location and age as whole numbers in a shared
 * preference store. Nothing is cached, so each getter sees the latest stored value, and events are
 * raised after the store is saved.
 */
#include "services/platform/gdpr_consent.h"

#include "engine/io/key_value_store.h"

namespace fq {

bool GDPRConsent::Flag(const char* key) const {
    return store_.GetInt(key, 0) == 1;
}

void GDPRConsent::Write(const char* key, int value) {
    store_.SetInt(key, value);
    store_.Save();
}

bool GDPRConsent::ShowPersonalisedAds() const {
    return Flag("ShowPersonalisedAds");
}
void GDPRConsent::SetShowPersonalisedAds(bool value) {
    Write("ShowPersonalisedAds", value ? 1 : 0);
    // Raised after the write, so a listener that asks ShowPersonalisedAds gets the new value; it
    // is raised even when the value is unchanged.
    personalisedAdsChanged.Raise(value);
}
bool GDPRConsent::IsInEU() const {
    return Flag("IsInEU");
}
void GDPRConsent::SetIsInEU(bool value) {
    Write("IsInEU", value ? 1 : 0);
}
bool GDPRConsent::ShownGDPRConsentForm() const {
    return Flag("ShownGDPRConsentForm");
}
void GDPRConsent::SetShownGDPRConsentForm(bool value) {
    Write("ShownGDPRConsentForm", value ? 1 : 0);
}

LastDownloadedLocation GDPRConsent::LastDownloadedLocation() const {
    const int v = store_.GetInt("LastDownloadedLocation", 0);
    // A stored number outside the enum, such as 3, reads as None instead of being cast.
    return v == 1   ? LastDownloadedLocation::EEA
           : v == 2 ? LastDownloadedLocation::Other
                    : LastDownloadedLocation::None;
}
void GDPRConsent::SetLastDownloadedLocation(fq::LastDownloadedLocation value) {
    Write("LastDownloadedLocation", static_cast<int>(value));
}

bool AgeVerification::HasSelectedAge() const {
    return store_.GetInt("HasSelectedAgeNew", 0) == 1;
}
int AgeVerification::SelectedAge() const {
    // The stored age counts only with its flag set.
    return HasSelectedAge() ? store_.GetInt("SelectedAgeNew", defaultAge_) : defaultAge_;
}
void AgeVerification::SelectAge(int age) {
    store_.SetInt("HasSelectedAgeNew", 1);
    store_.SetInt("SelectedAgeNew", age);
    // One save covers both values, before listeners hear of the age.
    store_.Save();
    ageUpdated.Raise(age);
}

} // namespace fq
