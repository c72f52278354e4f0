/*
 * Runs three kinds of advert over one network object, driven by Tick. Create applies consent and
 * starts a staged creation that later ticks carry out one kind at a time. Banner and interstitial
 * requests are only noted by Show and acted on in a later tick, while a rewarded video is
 * presented at once when ready and otherwise waits under time limits. The three parts reach the
 * network, settings and events through their owner, and the network's callbacks report back into
 * the part that showed the advert.
 */
#include "services/platform/wf_admob.h"

#include "engine/core/log.h"
#include "platform/local_adverts.h"
#include "services/platform/gdpr_consent.h"

#include <fmt/format.h>
#include <utility>

namespace fq {

namespace {
constexpr const char* kErrorCodeReasons[] = {
    "0 - INTERNAL_ERROR", "1 - INVALID_REQUEST",   "2 - NETWORK_ERROR",        "3 - NO_FILL",
    "4 - UNKNOWN_ERROR",  "5 - UNKNOWN_ERROR",     "6 - UNKNOWN_ERROR",        "7 - UNKNOWN_ERROR",
    "8 - APP_ID_MISSING", "9 - MEDIATION_NO_FILL", "10 - REQUEST_ID_MISMATCH",
};
constexpr float kCheckInterval = 0.5f; // seconds between the rewarded video's checks
constexpr float kOfflineLimit = 4.0f;  // seconds without a connection before giving up
constexpr float kLoadLimit = 4.0f;     // seconds of waiting for a load
// At 0.5 seconds a check, 10 checks make 5 seconds.
constexpr int kWatchdogChecks = 10;    // checks of an open video before it counts as stuck
} // namespace

std::string ErrorCodeReason(int code) {
    // Negative codes and those above 10 take the fallback text: 11 gives "11 - UNKNOWN_REASON".
    if (code >= 0 && code < static_cast<int>(std::size(kErrorCodeReasons)))
        return kErrorCodeReasons[code];
    return fmt::format("{} - UNKNOWN_REASON", code);
}

WFAdMobInterface::WFAdMobInterface(LocalAdverts& network, WFAdMobData settings)
    : network_(network), settings_(std::move(settings)) {
    network_.onImpression = [this](const AdImpression& shown) {
        WFPaidAdImpressionData data;
        data.precision = shown.precision;
        data.valueMicros = shown.valueMicros;
        // Micros are millionths of the currency unit: 2500000 becomes 2.5.
        data.value = static_cast<double>(shown.valueMicros) / 1000000.0;
        data.currency = shown.currency;
        data.adUnitId = shown.unit;
        data.adSource = shown.adapter;
        paidAdImpression.Raise(data);
    };
}

WFAdMobInterface::~WFAdMobInterface() {
    // The network is only referenced and may outlive this object; its handler captured this and
    // must not be called afterwards.
    network_.onImpression = nullptr;
}

void WFAdMobInterface::Create(std::vector<WFAdMobIMediationUnit*> mediationAdapters) {
    adsCreated_ = WFAdMobCreationStatus::InProgress;
    startStaggeredCreation_ = false;
    creationStep_ = 0;
    creationWait_ = 0.0f;
    // The adapters are not owned. They are used again at each UpdateConsent, so they must stay
    // alive as long as they are listed here.
    mediationAdapters_ = std::move(mediationAdapters);
    // Consent goes out before the first advert is created, which happens in a later tick at the
    // earliest.
    UpdateConsent();
    initialising_ = true;
}

void WFAdMobData::SetBannerKeys(const std::string& android) {
    if (!android.empty())
        bannerKeyAndroid = android;
}

void WFAdMobData::SetInterstitialKeys(const std::string& android) {
    if (!android.empty())
        interstitialKeyAndroid = android;
}

void WFAdMobData::SetRewardedKeys(const std::string& android) {
    if (!android.empty())
        rewardedKeyAndroid = android;
}

const std::string& WFAdMobData::Key(AdvertKind kind) const {
    switch (kind) {
    case AdvertKind::Banner:
        return useTestAds ? testBannerKey : bannerKeyAndroid;
    case AdvertKind::Interstitial:
        return useTestAds ? testInterstitialKey : interstitialKeyAndroid;
    // Leaves the switch, so the last return also gives the function a value for a kind outside the
    // enum.
    case AdvertKind::Rewarded:
        break;
    }
    return useTestAds ? testRewardedKey : rewardedKeyAndroid;
}

void WFAdMobInterface::SetConsentSources(const GDPRConsent* gdpr, const AgeVerification* age) {
    gdpr_ = gdpr;
    age_ = age;
}

void WFAdMobInterface::UpdateConsent() {
    AdRequestConfig config;
    config.inEEA = gdpr_ != nullptr && gdpr_->IsInEU();
    config.userAge = age_ != nullptr ? age_->SelectedAge() : AgeVerification::AgeOfConsent;
    for (const std::string& id : settings_.testDeviceIds)
        if (!id.empty())
            config.testDeviceIds.push_back(id);
    network_.SetRequestConfig(std::move(config));
    for (WFAdMobIMediationUnit* adapter : mediationAdapters_)
        if (adapter != nullptr)
            adapter->SetConsent();
}

void WFAdMobInterface::Tick(float seconds) {
    // Creation runs before the adverts' own ticks, so a banner created in this tick can be shown
    // in the same one.
    network_.Tick(seconds);
    TickCreation(seconds);
    banner_.Tick();
    interstitial_.Tick();
    rewarded_.Tick(seconds);
}

// The first tick after Create only opens the stage; the next creates the first kind. With all
// three in use, the banner follows the rewarded video by about 1 second, the interstitial comes 1
// second later, and the status turns to Created after a last half second.
void WFAdMobInterface::TickCreation(float seconds) {
    if (initialising_) {
        initialising_ = false;
        startStaggeredCreation_ = true;
        return;
    }
    if (creationStep_ < 0 || !startStaggeredCreation_)
        return;
    if (creationWait_ > 0.0f) {
        creationWait_ -= seconds;
        if (creationWait_ > 0.0f)
            return;
    }
    // Rewarded, banner, interstitial; each created kind is followed by its wait.
    while (creationStep_ < 3) {
        // Advanced before the work, so the return after a creation resumes at the next kind. A
        // kind that is switched off costs no wait, as the loop goes straight on.
        const int step = creationStep_++;
        if (step == 0 && settings_.useRewardedAdverts) {
            network_.Create(AdvertKind::Rewarded, settings_.Key(AdvertKind::Rewarded));
            rewarded_.created_ = true;
            creationWait_ = 1.0f;
            return;
        }
        if (step == 1 && settings_.useBannerAdverts) {
            network_.Create(AdvertKind::Banner, settings_.Key(AdvertKind::Banner));
            banner_.created_ = true;
            // The banner counts as loaded from its creation; the other two kinds ask the network
            // whether they are ready.
            banner_.isLoaded_ = true;
            creationWait_ = 1.0f;
            return;
        }
        if (step == 2 && settings_.useInterstitialAdverts) {
            network_.Create(AdvertKind::Interstitial, settings_.Key(AdvertKind::Interstitial));
            interstitial_.created_ = true;
            creationWait_ = 0.5f;
            return;
        }
    }
    creationStep_ = -1;
    adsCreated_ = WFAdMobCreationStatus::Created;
}

// Banner.

void WFAdMobInterface::WFBanner::Show() {
    showPending_ = true;
}

void WFAdMobInterface::WFBanner::Hide() {
    owner_.bannerLabel.Raise(false);
    // Also cancels a Show that no tick has acted on yet.
    showPending_ = false;
    if (!created_)
        return;
    owner_.network_.HideBanner();
    isBannerShowing_ = false;
}

void WFAdMobInterface::WFBanner::Tick() {
    // The network may have no height yet when the banner first shows, so it is asked each tick
    // until the height is positive, then the value is kept.
    if (isBannerShowing_ && bannerHeight_ <= 0)
        bannerHeight_ = owner_.network_.BannerHeightPixels();
    // A request made while an interstitial is open stays pending until it has closed.
    if (!showPending_ || owner_.interstitial_.IsOpen())
        return;
    // Cleared before the load check, so a request made too early is dropped and Show has to be
    // called again.
    showPending_ = false;
    if (!isLoaded_) {
        if (owner_.settings_.verboseLogging)
            eng::Log::Info("WFAdMob:: Banner not loaded. Not showing.");
        return;
    }
    owner_.bannerLabel.Raise(true);
    owner_.network_.ShowBanner();
    isBannerShowing_ = true;
    if (bannerHeight_ <= 0)
        bannerHeight_ = owner_.network_.BannerHeightPixels();
    if (BannerShown)
        BannerShown();
}

float WFAdMobInterface::WFBanner::GetNonPaddedHeight(float canvasHeight, float screenHeightPixels) const {
    if (screenHeightPixels <= 0.0f)
        return 0.0f;
    const float scale = canvasHeight / screenHeightPixels;
    // Tested before the 1 is added, or an unmeasured banner would come out one pixel tall. A raw
    // height of 99 on a 960 unit canvas over 1920 pixels gives 100 x 0.5 = 50 units.
    if (static_cast<float>(bannerHeight_) * scale == 0.0f)
        return 0.0f;
    return static_cast<float>(bannerHeight_ + 1) * scale;
}

float WFAdMobInterface::WFBanner::GetPaddedHeight(float canvasHeight, float screenHeightPixels,
                                                  float labelHeight) const {
    const float height = GetNonPaddedHeight(canvasHeight, screenHeightPixels);
    return height == 0.0f ? 0.0f : height + labelHeight;
}

// Interstitial.

void WFAdMobInterface::WFInterstitial::Show() {
    // A second request is ignored while one is pending or open, so the blocker is raised once for
    // each advert.
    if (!created_ || !owner_.network_.InterstitialReady() || isOpen_ || showNextTick_)
        return;
    owner_.advertBlocker.Raise(true);
    showNextTick_ = true;
}

void WFAdMobInterface::WFInterstitial::Tick() {
    if (!showNextTick_)
        return;
    showNextTick_ = false;
    // Set before the network is called, so a failure reported from within that call can clear it
    // again and the flag does not stick.
    isOpen_ = true;
    FullscreenCallbacks callbacks;
    callbacks.opened = [this] { owner_.fullscreenAdvertOpening.Raise(); };
    callbacks.closed = [this] {
        owner_.fullscreenAdvertClosing.Raise();
        owner_.advertBlocker.Raise(false);
        // Cleared last, so a listener of the two events above that calls Show is turned away.
        isOpen_ = false;
    };
    callbacks.failedToShow = [this](int code, const std::string& message) {
        eng::Log::Warning("WFAdMob:: Interstitial: failed to show: {} ({})", ErrorCodeReason(code), message);
        isOpen_ = false;
        owner_.advertBlocker.Raise(false);
    };
    owner_.network_.ShowInterstitial(std::move(callbacks));
}

// Rewarded video.

bool WFAdMobInterface::WFRewarded::IsReady() const {
    return created_ && owner_.network_.RewardedReady();
}

LoadingStage WFAdMobInterface::WFRewarded::OnAdvertLoaded() const {
    if (!created_)
        return LoadingStage::NotStarted;
    return owner_.network_.RewardedReady() ? LoadingStage::Loaded : LoadingStage::InProgress;
}

void WFAdMobInterface::WFRewarded::Show(const std::string& placement, std::function<void()> onComplete,
                                        std::function<void()> onFail) {
    // This must come before the blocker is raised and the callbacks are replaced: Fail lowers the
    // blocker and has to call the old attempt's failure callback.
    if (attempt_) // the attempt before is given up: it ends in a failure
        Fail("a new attempt began");
    owner_.advertBlocker.Raise(true);
    rewardedPlacement_ = placement;
    rewardedAdCompleteCallback_ = std::move(onComplete);
    rewardedAdFailedCallback_ = std::move(onFail);
    everShown_ = true;
    // Each attempt gets a new number, by which callbacks from an earlier video are told apart from
    // those of the current one.
    attempt_ = Attempt{++nextAttempt_};
    if (IsReady()) {
        Present();
        return;
    }
    if (!owner_.settings_.useRewardedAdverts) {
        Fail("rewarded adverts are off");
        return;
    }
    attempt_->waiting = true;
    // Only an advert that has not been created yet waits for a connection first. One that is
    // already loading goes straight to the load wait, even when offline.
    attempt_->offlinePhase = OnAdvertLoaded() != LoadingStage::InProgress && !owner_.online_;
}

void WFAdMobInterface::WFRewarded::ShowAgain() {
    if (!everShown_) {
        eng::Log::Error(
            "WFAdMob:: Rewarded: Can't call ShowAgain() if you've never called Show() previously!!!");
        owner_.advertBlocker.Raise(false);
        return;
    }
    // The callbacks are passed by value, so Show works on copies while it replaces the members
    // they came from.
    Show(rewardedPlacement_, rewardedAdCompleteCallback_, rewardedAdFailedCallback_);
}

void WFAdMobInterface::WFRewarded::Present() {
    // Needs a running attempt. The number is copied into the callbacks, since the attempt may be
    // gone or replaced when they run.
    const uint64_t id = attempt_->id;
    attempt_->waiting = false;
    FullscreenCallbacks callbacks;
    callbacks.opened = [this, id] {
        // Follows the video on screen, not the attempt, so it is set and cleared whichever attempt
        // is current.
        advertOpen_ = true;
        if (attempt_ && attempt_->id == id) {
            attempt_->watchdog = 0.0f;
            attempt_->watchdogChecks = 0;
        }
        owner_.fullscreenAdvertOpening.Raise();
    };
    callbacks.earned = [this, id] {
        if (attempt_ && attempt_->id == id)
            Complete();
    };
    callbacks.closed = [this, id] {
        advertOpen_ = false;
        owner_.fullscreenAdvertClosing.Raise();
        if (attempt_ && attempt_->id == id)
            Fail("closed before the reward");
    };
    callbacks.failedToShow = [this, id](int code, const std::string& message) {
        if (attempt_ && attempt_->id == id)
            Fail(fmt::format("failed to show: {} ({})", ErrorCodeReason(code), message));
    };
    owner_.network_.ShowRewarded(std::move(callbacks));
}

void WFAdMobInterface::WFRewarded::Tick(float seconds) {
    if (!attempt_)
        return;
    if (advertOpen_) {
        // A video that stays open well past its length is taken as stuck.
        attempt_->watchdog += seconds;
        // A long frame counts for several checks: 1.2 seconds makes two and leaves 0.2. The
        // attempt is tested first because Fail clears it inside the loop.
        while (attempt_ && attempt_->watchdog >= kCheckInterval) {
            attempt_->watchdog -= kCheckInterval;
            if (++attempt_->watchdogChecks >= kWatchdogChecks)
                Fail("the video did not end");
        }
        return;
    }
    if (!attempt_->waiting)
        return;
    if (attempt_->offlinePhase) {
        attempt_->checkTimer += seconds;
        while (attempt_->checkTimer >= kCheckInterval) {
            attempt_->checkTimer -= kCheckInterval;
            attempt_->offlineWait += kCheckInterval;
            // Looked at before the limit, so a connection found at the eighth check, 4 seconds in,
            // still counts. The load wait then starts from zero on the next tick, so both phases
            // together can last about 8 seconds.
            if (owner_.online_) {
                attempt_->offlinePhase = false;
                break;
            }
            if (attempt_->offlineWait >= kOfflineLimit) {
                Fail("no connection");
                return;
            }
        }
        return;
    }
    // Readiness is tested before the time is added, so a video that is ready in the tick that
    // would reach the limit is still shown.
    if (IsReady()) {
        Present();
        return;
    }
    attempt_->loadWait += seconds;
    if (attempt_->loadWait >= kLoadLimit)
        Fail("the video did not load in time");
}

void WFAdMobInterface::WFRewarded::Complete() {
    // Cleared before the callback runs, so Attempting is already false there and this attempt
    // cannot end a second time.
    attempt_.reset();
    if (rewardedAdCompleteCallback_)
        rewardedAdCompleteCallback_();
    owner_.advertBlocker.Raise(false);
}

void WFAdMobInterface::WFRewarded::Fail(const std::string& reason) {
    // Same order as in Complete: the attempt ends first, then the callback runs, then the blocker
    // comes down.
    attempt_.reset();
    eng::Log::Warning("WFAdMob:: Rewarded: {}", reason);
    if (rewardedAdFailedCallback_)
        rewardedAdFailedCallback_();
    owner_.advertBlocker.Raise(false);
}

} // namespace fq
