/*
 * Applies the memory-based limits to the advert settings first, because the advert layer is then
 * created from those settings.
 */
#include "app/services/advert_creation.h"

#include "services/platform/wf_admob.h"

#include <string>

namespace fq {

bool BannersAllowed(int memoryMb) {
    return memoryMb >= kBannerMemoryMb;
}

void CreateAdMob(WFAdMobInterface& adverts, int memoryMb,
                 std::vector<WFAdMobIMediationUnit*> mediationAdapters) {
    // The limit is inclusive: 2500 MB keeps the banners and the configured keys, 2499 does not.
    if (!BannersAllowed(memoryMb)) {
        adverts.Settings().useBannerAdverts = false;
        adverts.Settings().SetInterstitialKeys(std::string(kLowMemoryInterstitialKey));
        adverts.Settings().SetRewardedKeys(std::string(kLowMemoryRewardedKey));
    }
    adverts.Create(std::move(mediationAdapters));
}

} // namespace fq
