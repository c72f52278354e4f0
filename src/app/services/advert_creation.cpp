#include "app/services/advert_creation.h"

#include "services/platform/wf_admob.h"

namespace fq {

bool BannersAllowed(int memoryMb) {
    return memoryMb >= kBannerMemoryMb;
}

void CreateAdMob(WFAdMobInterface& adverts, int memoryMb) {
    if (!BannersAllowed(memoryMb))
        adverts.Settings().useBannerAdverts = false;
    // The local network has no mediation partners: the list stays empty.
    adverts.Create({});
}

} // namespace fq
