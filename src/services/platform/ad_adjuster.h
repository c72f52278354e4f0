#pragma once
// Keeps a screen area clear of the banner: the lower edge offset of the held rectangle is the
// banner's height while it shows and 0 otherwise. The first height measured is kept for later
// banners.

#include "services/platform/wf_admob.h"

namespace fq {

struct AdAdjuster {
    bool usePaddedHeight = true;
    float bannerHeight = -1.0f; // canvas units; not yet measured while not positive

    // Canvas height in canvas units, screen height in pixels, the banner label's height.
    float BottomOffset(const WFAdMobInterface::WFBanner& banner, float canvasHeight, float screenHeightPixels,
                       float labelHeight) {
        if (!banner.IsBannerShowing())
            return 0.0f;
        if (bannerHeight <= 0.0f)
            bannerHeight = usePaddedHeight
                               ? banner.GetPaddedHeight(canvasHeight, screenHeightPixels, labelHeight)
                               : banner.GetNonPaddedHeight(canvasHeight, screenHeightPixels);
        return bannerHeight;
    }
};

} // namespace fq
