#pragma once
// The advert layer: a banner, an interstitial and a rewarded video over the advertising network
// (the local one of the platform layer). The app makes one, ticks it once a frame with real
// seconds, and connects its listeners: the advert blocker (an input blocker over the menus, and
// the "left for an advert" mark), the banner label, the sound bank's silence while a full-screen
// advert shows, and analytics for paid impressions.
//
// Every rewarded attempt ends exactly once, in its completion or its failure, and the advert
// blocker raised for it always comes down: a video closed without the reward, one asked for
// while rewarded adverts are off, and one that fails to show all fail the attempt. An
// interstitial that fails to show releases the blocker too.

#include "engine/core/event.h"
#include "platform/local_adverts.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fq {

class AgeVerification;
class GDPRConsent;

enum class WFAdMobCreationStatus { NotCreated = 0, InProgress = 1, Created = 2 };
enum class LoadingStage { NotStarted = 0, InProgress = 1, Loaded = 2 };

// The "AdMobSettings" asset: the account's ad-unit keys, the network's test keys, and the
// switches that change behaviour here. This platform has one store, so one key of each kind.
struct WFAdMobData {
    std::string bannerKeyAndroid = "fernquill-banner";
    std::string interstitialKeyAndroid = "fernquill-interstitial";
    std::string rewardedKeyAndroid = "fernquill-rewarded";
    std::string testBannerKey = "test-banner";
    std::string testInterstitialKey = "test-interstitial";
    std::string testRewardedKey = "test-rewarded";
    std::vector<std::string> testDeviceIds;
    bool useBannerAdverts = true;
    bool useInterstitialAdverts = true;
    bool useRewardedAdverts = true;
    bool useTestAds = false;
    bool verboseLogging = false;

    // An empty key leaves the one there.
    void SetBannerKeys(const std::string& android);
    void SetInterstitialKeys(const std::string& android);
    void SetRewardedKeys(const std::string& android);
    // The key an advert of `kind` is created with: the test key when test adverts are on.
    const std::string& Key(AdvertKind kind) const;
};

struct WFPaidAdImpressionData {
    int precision = 0;
    int64_t valueMicros = 0;
    double value = 0.0;
    std::string currency, adUnitId, adSource;
};

class WFAdMobIMediationUnit {
public:
    virtual ~WFAdMobIMediationUnit() = default;
    virtual void SetConsent() = 0;
};

// The network's error code as text: "3 - NO_FILL"; unknown codes "{code} - UNKNOWN_REASON".
std::string ErrorCodeReason(int code);

class WFAdMobInterface {
public:
    WFAdMobInterface(LocalAdverts& network, WFAdMobData settings = {});
    ~WFAdMobInterface();
    WFAdMobInterface(const WFAdMobInterface&) = delete;
    WFAdMobInterface& operator=(const WFAdMobInterface&) = delete;

    // Starts the staged creation (again, when called again).
    void Create(std::vector<WFAdMobIMediationUnit*> mediationAdapters = {});
    WFAdMobCreationStatus CreationStatus() const { return adsCreated_; }
    // Where the request configuration's region and age come from; without them the request says
    // outside the region, at the age of consent.
    void SetConsentSources(const GDPRConsent* gdpr, const AgeVerification* age);
    // Sets the network's request configuration and applies consent to every mediation adapter
    // (on creation, and when the age changes).
    void UpdateConsent();
    WFAdMobData& Settings() { return settings_; }
    // Whether the device is online, for the rewarded video's wait.
    void SetOnline(bool online) { online_ = online; }

    // Once a frame, real seconds.
    void Tick(float seconds);

    eng::Event<bool> advertBlocker;
    eng::Event<bool> bannerLabel;
    eng::Event<> fullscreenAdvertOpening;
    eng::Event<> fullscreenAdvertClosing;
    eng::Event<const WFPaidAdImpressionData&> paidAdImpression;

    class WFBanner {
    public:
        void Show();
        void Hide();
        bool IsBannerShowing() const { return isBannerShowing_; }
        bool IsLoaded() const { return isLoaded_; }
        // Heights in canvas units: (raw + 1) x canvas height / screen height, plus the label's
        // height when padded; 0 until the banner has been measured on screen.
        float GetNonPaddedHeight(float canvasHeight, float screenHeightPixels) const;
        float GetPaddedHeight(float canvasHeight, float screenHeightPixels, float labelHeight) const;
        std::function<void()> BannerShown;

    private:
        friend class WFAdMobInterface;
        explicit WFBanner(WFAdMobInterface& owner) : owner_(owner) {}
        void Tick();
        WFAdMobInterface& owner_;
        bool created_ = false;
        bool isLoaded_ = false;
        bool isBannerShowing_ = false;
        bool showPending_ = false;
        int bannerHeight_ = 0;
    };

    class WFInterstitial {
    public:
        void Show();
        bool IsOpen() const { return isOpen_; }

    private:
        friend class WFAdMobInterface;
        explicit WFInterstitial(WFAdMobInterface& owner) : owner_(owner) {}
        void Tick();
        WFAdMobInterface& owner_;
        bool created_ = false;
        bool isOpen_ = false;
        bool showNextTick_ = false;
    };

    class WFRewarded {
    public:
        bool IsReady() const;
        void Show(const std::string& placement, std::function<void()> onComplete,
                  std::function<void()> onFail);
        void ShowAgain();
        bool AdvertOpen() const { return advertOpen_; }
        LoadingStage OnAdvertLoaded() const;
        // An attempt is running: from Show until it completed or failed.
        bool Attempting() const { return attempt_.has_value(); }

    private:
        friend class WFAdMobInterface;
        explicit WFRewarded(WFAdMobInterface& owner) : owner_(owner) {}
        void Tick(float seconds);
        void Present();
        void Complete();
        void Fail(const std::string& reason);

        struct Attempt {
            uint64_t id = 0;
            bool waiting = false;      // for the video to load
            float offlineWait = 0.0f;  // seconds spent waiting for a connection
            float checkTimer = 0.0f;   // to the next connection check
            bool offlinePhase = false; // not loading and offline
            float loadWait = 0.0f;     // seconds spent waiting for the load
            float watchdog = 0.0f;     // seconds the video has been open
            int watchdogChecks = 0;
        };
        WFAdMobInterface& owner_;
        bool created_ = false;
        bool advertOpen_ = false;
        std::string rewardedPlacement_;
        std::function<void()> rewardedAdCompleteCallback_;
        std::function<void()> rewardedAdFailedCallback_;
        bool everShown_ = false;
        std::optional<Attempt> attempt_;
        uint64_t nextAttempt_ = 0;
    };

    WFBanner& Banner() { return banner_; }
    WFInterstitial& Interstitial() { return interstitial_; }
    WFRewarded& Rewarded() { return rewarded_; }

private:
    void TickCreation(float seconds);

    LocalAdverts& network_;
    WFAdMobData settings_;
    const GDPRConsent* gdpr_ = nullptr;
    const AgeVerification* age_ = nullptr;
    WFAdMobCreationStatus adsCreated_ = WFAdMobCreationStatus::NotCreated;
    std::vector<WFAdMobIMediationUnit*> mediationAdapters_;
    bool startStaggeredCreation_ = false;
    bool initialising_ = false; // the network reports ready on the next Tick
    int creationStep_ = -1;     // -1: no creation running
    float creationWait_ = 0.0f;
    bool online_ = true;
    WFBanner banner_{*this};
    WFInterstitial interstitial_{*this};
    WFRewarded rewarded_{*this};
};

} // namespace fq
