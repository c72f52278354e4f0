#pragma once
// The consent platform as it runs on this machine. Its answer is steerable:
//   accept  consent is taken as given: adverts may be requested and no form is needed; a form
//           the player opens anyway (the settings' "Advert Choices") waits for an answer, or,
//           unattended (the driver), closes by itself on the next Tick
//   ask     a form is needed until the player answers it (the consent card's buttons, or the
//           driver switching to accept)
// Either answer of the form allows adverts (personalised or not), so video revives and rewards
// work whatever the player chose. The answer is kept in the preference store.

#include "engine/io/key_value_store.h"

#include <functional>
#include <string>

namespace fq {

enum class ConsentAnswer { Accept, Ask };
bool ParseConsentAnswer(const std::string& text, ConsentAnswer& out);

struct ConsentPlatformCallbacks {
    std::function<void()> formClosed;
    std::function<void(bool required)> infoUpdated;
};

class LocalConsent {
public:
    static constexpr const char* kAnsweredKey = "LocalConsentAnswered";
    static constexpr const char* kPersonalisedKey = "LocalConsentPersonalised";

    LocalConsent(eng::KeyValueStore& store, ConsentAnswer answer = ConsentAnswer::Accept);

    void SetCallbacks(ConsentPlatformCallbacks callbacks) { callbacks_ = std::move(callbacks); }
    void SetAnswer(ConsentAnswer answer);
    ConsentAnswer Answer() const { return answer_; }

    bool CanRequestAds() const;
    bool ShouldShowConsentForm() const;
    bool CanUpdateConsentStatus() const { return true; }
    bool Personalised() const;

    // Played through the driver: nobody answers a form that `accept` leaves nothing to ask.
    void SetUnattended(bool unattended) { unattended_ = unattended; }

    void ShowForm();
    bool FormShowing() const { return showing_; }
    // The player's choice on the form; closes it.
    void Choose(bool personalised);

    // Reports the region on the first call, and closes an unattended form that the answer
    // `accept` leaves nothing to ask.
    void Tick();

private:
    bool Answered() const;

    eng::KeyValueStore& store_;
    ConsentAnswer answer_;
    ConsentPlatformCallbacks callbacks_;
    bool showing_ = false;
    bool closePending_ = false;
    bool infoSent_ = false;
    bool unattended_ = false;
};

} // namespace fq
