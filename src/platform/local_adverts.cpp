/*
 * Plays full-screen adverts as timed sessions and reports their results through callbacks. The two
 * Show methods turn the steerable answer into a session's length and flags; Tick then sends the
 * opening, counts the time and ends the session through Finish, which PlayerClose also uses. One
 * session runs at a time, with a second slot for a request refused meanwhile. A session is cleared
 * before its closing or failure callback is called, so that callback may ask for another advert.
 */
#include "platform/local_adverts.h"

#include <utility>

namespace fq {

std::optional<bool> LocalAdverts::PartnerConsent(const std::string& partner) const {
    const auto it = partners_.find(partner);
    if (it == partners_.end())
        return std::nullopt;
    return it->second;
}

bool ParseRewardedAnswer(const std::string& text, RewardedAnswer& out) {
    if (text == "earn")
        out = RewardedAnswer::Earn;
    else if (text == "close")
        out = RewardedAnswer::Close;
    else if (text == "fail")
        out = RewardedAnswer::Fail;
    else if (text == "unready")
        out = RewardedAnswer::Unready;
    else
        return false;
    return true;
}

bool ParseInterstitialAnswer(const std::string& text, InterstitialAnswer& out) {
    if (text == "show")
        out = InterstitialAnswer::Show;
    else if (text == "fail")
        out = InterstitialAnswer::Fail;
    else if (text == "unready")
        out = InterstitialAnswer::Unready;
    else
        return false;
    return true;
}

// An answer other than Show, Unready included, starts a session marked as failed, so a caller that
// skips InterstitialReady still hears failedToShow from Tick.
void LocalAdverts::ShowInterstitial(FullscreenCallbacks callbacks) {
    Start(AdvertKind::Interstitial, std::move(callbacks), interstitialAnswer_ != InterstitialAnswer::Show,
          false, settings_.interstitialSeconds);
}

void LocalAdverts::ShowRewarded(FullscreenCallbacks callbacks) {
    // Close still shows the video, but with a shorter length: with the default settings it ends
    // after 1 second instead of 3, and Tick skips the reward.
    const bool closeEarly = rewardedAnswer_ == RewardedAnswer::Close;
    Start(AdvertKind::Rewarded, std::move(callbacks), rewardedAnswer_ != RewardedAnswer::Earn && !closeEarly,
          closeEarly, closeEarly ? settings_.closeAfterSeconds : settings_.rewardedSeconds);
}

void LocalAdverts::Start(AdvertKind kind, FullscreenCallbacks callbacks, bool fail, bool closeEarly,
                         float length) {
    Session s;
    s.kind = kind;
    s.callbacks = std::move(callbacks);
    s.failed = fail;
    s.closeEarly = closeEarly;
    s.length = length;
    // A session counts as running from the moment it is stored, before Tick has opened it, so a
    // second request in the same frame is refused too.
    if (session_) {
        s.failed = true;
        rejected_ = std::move(s);
        return;
    }
    session_ = std::move(s);
}

void LocalAdverts::Tick(float seconds) {
    const auto impression = [this](AdvertKind kind) {
        if (!onImpression)
            return;
        AdImpression shown;
        shown.kind = kind;
        shown.unit = Unit(kind);
        onImpression(shown);
    };
    if (bannerImpressionPending_) {
        bannerImpressionPending_ = false;
        // A banner hidden again before this Tick never came on screen, so it counts no impression.
        if (bannerShowing_)
            impression(AdvertKind::Banner);
    }
    if (rejected_) {
        // Emptied before the callback runs, so a new request made inside it finds the slot free.
        Session s = std::move(*rejected_);
        rejected_.reset();
        if (s.callbacks.failedToShow)
            s.callbacks.failedToShow(1, "another advert is showing");
    }
    if (!session_)
        return;
    if (session_->failed) {
        FullscreenCallbacks callbacks = std::move(session_->callbacks);
        session_.reset();
        if (callbacks.failedToShow)
            callbacks.failedToShow(3, "no fill");
        // A session started inside failedToShow waits for the next Tick to open.
        return;
    }
    if (!session_->openedSent) {
        session_->openedSent = true;
        // Copied because opened may end the session, and the impression is still reported after
        // it.
        const AdvertKind kind = session_->kind;
        if (session_->callbacks.opened)
            session_->callbacks.opened();
        impression(kind);
        return; // the first frame shows the card; time counts from the next
    }
    // With a length of 3 and Ticks of 1 second, the first Tick opens the advert, the next two
    // bring elapsed to 2, and the fourth reaches 3 and ends it.
    session_->elapsed += seconds;
    if (session_->elapsed < session_->length)
        return;
    // Sent before Finish, so the reward is known by the time closed is called. PlayerClose goes
    // straight to Finish and so skips it.
    if (session_->kind == AdvertKind::Rewarded && !session_->closeEarly && !session_->earned) {
        session_->earned = true;
        if (session_->callbacks.earned)
            session_->callbacks.earned();
    }
    Finish();
}

void LocalAdverts::PlayerClose() {
    // A press before the opening was sent is ignored, so closed is not reported ahead of opened.
    if (session_ && session_->openedSent && !session_->failed)
        Finish();
}

void LocalAdverts::Finish() {
    if (!session_)
        return;
    FullscreenCallbacks callbacks = std::move(session_->callbacks);
    session_.reset();
    if (callbacks.closed)
        callbacks.closed();
}

std::optional<LocalAdverts::Showing> LocalAdverts::Current() const {
    if (!session_ || !session_->openedSent || session_->failed)
        return std::nullopt;
    Showing s;
    s.kind = session_->kind;
    s.length = session_->length;
    // During the earned callback elapsed may already be past the length, say 3.1 of 3, so the
    // result is held at zero.
    s.remaining = session_->length > session_->elapsed ? session_->length - session_->elapsed : 0.0f;
    s.earned = session_->earned;
    return s;
}

} // namespace fq
