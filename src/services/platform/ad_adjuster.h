#pragma once
// Keeps a screen area clear of the banner: every frame, the lower edge of the held rectangle is
// raised by the banner's height while it shows and sits at 0 otherwise (its top edge stays). The
// first height measured is kept for later banners. Whoever places it names the banner, the canvas
// the heights are measured in and, for the padded height, the label above the banner.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "services/platform/wf_admob.h"

namespace eng::ui {
class RectTransform;
}

namespace fq {

class AdAdjuster final : public eng::Behaviour {
public:
    eng::Ref<eng::ui::RectTransform> rectHolder;
    bool usePaddedHeight = true;
    float bannerHeight = -1.0f; // canvas units; not yet measured while not positive

    const WFAdMobInterface::WFBanner* banner = nullptr;
    eng::Ref<eng::ui::RectTransform> uiCanvasRect;
    eng::Ref<eng::ui::RectTransform> bannerLabelRect;

    // The lower edge offset for a canvas `canvasHeight` units tall on a screen of
    // `screenHeightPixels`, with a label `labelHeight` units tall above the banner.
    float BottomOffset(const WFAdMobInterface::WFBanner& shown, float canvasHeight, float screenHeightPixels,
                       float labelHeight);

    void Update() override;
};

} // namespace fq
