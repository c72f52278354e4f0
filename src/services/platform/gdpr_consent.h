#pragma once
// The consent-related values of the preference store, read by the adverts, the attribution
// tracker and the questionnaire. Flags are whole numbers, true only when the stored value is 1.
// Setters write and flush the store.

#include "engine/core/event.h"

namespace eng {
class KeyValueStore;
}

namespace fq {

enum class LastDownloadedLocation { None = 0, EEA = 1, Other = 2 };

class GDPRConsent {
public:
    explicit GDPRConsent(eng::KeyValueStore& store) : store_(store) {}

    bool ShowPersonalisedAds() const;
    void SetShowPersonalisedAds(bool value);
    bool IsInEU() const;
    void SetIsInEU(bool value);
    bool ShownGDPRConsentForm() const;
    void SetShownGDPRConsentForm(bool value);
    fq::LastDownloadedLocation LastDownloadedLocation() const;
    void SetLastDownloadedLocation(fq::LastDownloadedLocation value);

    eng::Event<bool> personalisedAdsChanged;

private:
    bool Flag(const char* key) const;
    void Write(const char* key, int value);

    eng::KeyValueStore& store_;
};

class AgeVerification {
public:
    static constexpr int AgeOfConsent = 13;

    // `defaultAge` is the user age of the base defaults (13 unless they set another).
    explicit AgeVerification(eng::KeyValueStore& store, int defaultAge = 13)
        : store_(store), defaultAge_(defaultAge) {}

    bool HasSelectedAge() const;
    int SelectedAge() const;
    // Records an entered age and raises `ageUpdated` (the adverts apply consent again).
    void SelectAge(int age);
    bool IsUnderage() const { return SelectedAge() < AgeOfConsent; }

    eng::Event<int> ageUpdated;

private:
    eng::KeyValueStore& store_;
    int defaultAge_;
};

} // namespace fq
