#pragma once
// The advertising network as it runs on this machine: a banner, an interstitial and a rewarded
// video, all of them short cards about the game itself (see advert_cards.h). Nothing is fetched.
// How each full-screen advert answers is steerable, so that the driver can play every path
// unattended:
//   rewarded      earn    plays for `rewardedSeconds`, earns the reward, closes
//                 close   the player closes it after `closeAfterSeconds`, without the reward
//                 fail    fails to show
//                 unready never becomes ready
//   interstitial  show    plays for `interstitialSeconds` and closes
//                 fail    fails to show
//                 unready never becomes ready
// Results are reported from Tick, never inside the call that asked, as an outside network would.
// Each advert shown reports one impression; the cards earn nothing, so its value is zero.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fq {

enum class RewardedAnswer { Earn, Close, Fail, Unready };
enum class InterstitialAnswer { Show, Fail, Unready };

bool ParseRewardedAnswer(const std::string& text, RewardedAnswer& out);
bool ParseInterstitialAnswer(const std::string& text, InterstitialAnswer& out);

enum class AdvertKind { Banner, Interstitial, Rewarded };

// What the network reports for one full-screen advert.
struct FullscreenCallbacks {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> earned; // rewarded only
    std::function<void(int code, const std::string& message)> failedToShow;
};

// One shown advert, as the network reports it for the revenue records.
struct AdImpression {
    AdvertKind kind = AdvertKind::Interstitial;
    std::string unit; // the ad-unit key the advert was made for
    int64_t valueMicros = 0;
    std::string currency = "USD";
    int precision = 0; // 0: an estimate
    std::string adapter = "LocalAdverts";
};

// What every advert request says of the player, set before adverts are created and again when
// the age changes.
struct AdRequestConfig {
    bool inEEA = false;
    int userAge = 13;
    std::vector<std::string> testDeviceIds;
};

struct LocalAdvertSettings {
    float rewardedSeconds = 3.0f;
    float interstitialSeconds = 3.0f;
    float closeAfterSeconds = 1.0f; // when the rewarded answer is `close`
    int bannerHeightPixels = 100;   // at a 960-pixel-high screen
};

class LocalAdverts {
public:
    explicit LocalAdverts(LocalAdvertSettings settings = {}) : settings_(settings) {}

    void SetRequestConfig(AdRequestConfig config) { requestConfig_ = std::move(config); }
    const AdRequestConfig& RequestConfig() const { return requestConfig_; }
    // An advert of `kind` is made for the ad-unit `key` (again, when made again).
    void Create(AdvertKind kind, std::string key) { units_[static_cast<int>(kind)] = std::move(key); }
    // The ad-unit the advert of `kind` was last made for; empty while never made.
    const std::string& Unit(AdvertKind kind) const { return units_[static_cast<int>(kind)]; }
    // What a mediation partner was last told: whether adverts may be personalised.
    void SetPartnerConsent(const std::string& partner, bool personalised) {
        partners_[partner] = personalised;
    }
    std::optional<bool> PartnerConsent(const std::string& partner) const;

    void SetRewardedAnswer(RewardedAnswer answer) { rewardedAnswer_ = answer; }
    void SetInterstitialAnswer(InterstitialAnswer answer) { interstitialAnswer_ = answer; }
    RewardedAnswer GetRewardedAnswer() const { return rewardedAnswer_; }
    InterstitialAnswer GetInterstitialAnswer() const { return interstitialAnswer_; }

    // Called from Tick for every advert shown.
    std::function<void(const AdImpression&)> onImpression;

    // The banner is always loaded; showing it sets what the card draws, and each time it comes
    // on screen is an impression.
    void ShowBanner() {
        if (!bannerShowing_)
            bannerImpressionPending_ = true;
        bannerShowing_ = true;
    }
    void HideBanner() { bannerShowing_ = false; }
    bool BannerShowing() const { return bannerShowing_; }
    int BannerHeightPixels() const { return settings_.bannerHeightPixels; }

    bool InterstitialReady() const { return interstitialAnswer_ != InterstitialAnswer::Unready; }
    bool RewardedReady() const { return rewardedAnswer_ != RewardedAnswer::Unready; }
    // A second full-screen advert while one shows fails to show.
    void ShowInterstitial(FullscreenCallbacks callbacks);
    void ShowRewarded(FullscreenCallbacks callbacks);

    // Moves the showing advert on by `seconds` of real time and reports what happened.
    void Tick(float seconds);

    // The player pressed the card's close button: a rewarded video closed before its end goes
    // without the reward.
    void PlayerClose();

    // What shows now, for the cards.
    struct Showing {
        AdvertKind kind = AdvertKind::Interstitial;
        float remaining = 0.0f; // seconds until it ends by itself
        float length = 0.0f;
        bool earned = false;
    };
    std::optional<Showing> Current() const;

private:
    struct Session {
        AdvertKind kind = AdvertKind::Interstitial;
        FullscreenCallbacks callbacks;
        float elapsed = 0.0f;
        float length = 0.0f;     // ends by itself here
        bool closeEarly = false; // the answer `close`: ends without the reward
        bool openedSent = false;
        bool failed = false;
        bool earned = false;
    };
    void Start(AdvertKind kind, FullscreenCallbacks callbacks, bool fail, bool closeEarly, float length);
    void Finish();

    LocalAdvertSettings settings_;
    AdRequestConfig requestConfig_;
    std::array<std::string, 3> units_;
    std::map<std::string, bool> partners_;
    RewardedAnswer rewardedAnswer_ = RewardedAnswer::Earn;
    InterstitialAnswer interstitialAnswer_ = InterstitialAnswer::Show;
    bool bannerShowing_ = false;
    bool bannerImpressionPending_ = false;
    std::optional<Session> session_;
    std::optional<Session> rejected_; // a second advert asked while one showed: fails next Tick
};

} // namespace fq
