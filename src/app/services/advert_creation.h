#pragma once
// How the game creates its advert layer, once consent allows it and again whenever a consent form
// closes: a device under 2500 MB of memory shows no banners and uses the account's own
// interstitial and rewarded units for such devices. Each call starts the creation anew, with the
// two mediation partners in their order.

#include <string_view>
#include <vector>

namespace fq {

class WFAdMobIMediationUnit;
class WFAdMobInterface;

inline constexpr int kBannerMemoryMb = 2500;
// The account's ad units for devices short of memory.
inline constexpr std::string_view kLowMemoryInterstitialKey = "fernquill-interstitial-lite";
inline constexpr std::string_view kLowMemoryRewardedKey = "fernquill-rewarded-lite";

// Whether a device of `memoryMb` shows banners.
bool BannersAllowed(int memoryMb);
void CreateAdMob(WFAdMobInterface& adverts, int memoryMb,
                 std::vector<WFAdMobIMediationUnit*> mediationAdapters);

} // namespace fq
