/*
 * Decides whether a consent form is needed and keeps the player's choice in the key-value store.
 * The steerable answer and the stored choice together settle the queries. ShowForm opens the form,
 * Choose stores a choice and closes it, and Tick sends the first report and carries out closings
 * that SetAnswer or ShowForm marked as pending.
 */
#include "platform/local_consent.h"

namespace fq {

bool ParseConsentAnswer(const std::string& text, ConsentAnswer& out) {
    if (text == "accept")
        out = ConsentAnswer::Accept;
    else if (text == "ask")
        out = ConsentAnswer::Ask;
    else
        return false;
    return true;
}

LocalConsent::LocalConsent(eng::KeyValueStore& store, ConsentAnswer answer)
    : store_(store), answer_(answer) {}

void LocalConsent::SetAnswer(ConsentAnswer answer) {
    answer_ = answer;
    // Only marked here, so formClosed is called from a later Tick and not inside this call.
    if (answer == ConsentAnswer::Accept && showing_)
        closePending_ = true;
}

bool LocalConsent::Answered() const {
    return store_.GetInt(kAnsweredKey) == 1;
}
bool LocalConsent::Personalised() const {
    return store_.GetInt(kPersonalisedKey) == 1;
}

bool LocalConsent::CanRequestAds() const {
    return answer_ == ConsentAnswer::Accept || Answered();
}

bool LocalConsent::ShouldShowConsentForm() const {
    return answer_ == ConsentAnswer::Ask && !Answered() && !showing_;
}

void LocalConsent::ShowForm() {
    showing_ = true;
    if (answer_ == ConsentAnswer::Accept && unattended_)
        closePending_ = true;
}

void LocalConsent::Choose(bool personalised) {
    store_.SetInt(kAnsweredKey, 1);
    store_.SetInt(kPersonalisedKey, personalised ? 1 : 0);
    store_.Save();
    // A choice made with no form open is still saved, but there is no closing to report.
    if (!showing_)
        return;
    // Cleared before the callback, so a formClosed that opens the form again keeps it open.
    showing_ = false;
    closePending_ = false;
    if (callbacks_.formClosed)
        callbacks_.formClosed();
}

void LocalConsent::Tick() {
    if (!infoSent_) {
        infoSent_ = true;
        if (callbacks_.infoUpdated)
            callbacks_.infoUpdated(answer_ == ConsentAnswer::Ask);
    }
    if (closePending_ && showing_) {
        closePending_ = false;
        // Closing by itself stores the same personalised choice as the Allow button.
        Choose(true);
    }
}

} // namespace fq
