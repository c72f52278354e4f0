#pragma once
// The advertising account's identifiers. They are settings of the build, filled by whoever
// configures it; none is written into the code, so an unconfigured build has empty ones. The
// advert layer takes its own identifiers from its settings; nothing reads these yet.

#include <string>

namespace fq {

struct AdAccountIds {
    std::string appId;
    std::string bannerKey;
    std::string interstitialKey;
    std::string rewardedKey;
    std::string appOpenKey;
};

class GoogleAdsIDs {
public:
    static constexpr bool kUsingTestAds = false;

    explicit GoogleAdsIDs(AdAccountIds ids = {}) : ids_(std::move(ids)) {}

    const std::string& AppID() const { return ids_.appId; }
    const std::string& BannerKey() const { return ids_.bannerKey; }
    const std::string& InterstitialKey() const { return ids_.interstitialKey; }
    const std::string& RewardedKey() const { return ids_.rewardedKey; }
    const std::string& AppOpenKey() const { return ids_.appOpenKey; }

private:
    AdAccountIds ids_;
};

} // namespace fq
