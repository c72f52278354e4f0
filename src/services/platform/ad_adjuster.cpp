/*
 * Turns the banner's height into a gap at the bottom of a rectangle. Update reads the canvas and
 * label sizes each frame, gets the offset from BottomOffset and resizes the rectangle around its
 * pivot.
 */
#include "services/platform/ad_adjuster.h"

#include "engine/ui/rect_transform.h"

namespace fq {

float AdAdjuster::BottomOffset(const WFAdMobInterface::WFBanner& shown, float canvasHeight,
                               float screenHeightPixels, float labelHeight) {
    if (!shown.IsBannerShowing())
        return 0.0f;
    // A height of 0 is not kept: an unmeasured banner is asked again next frame.
    if (bannerHeight <= 0.0f)
        bannerHeight = usePaddedHeight ? shown.GetPaddedHeight(canvasHeight, screenHeightPixels, labelHeight)
                                       : shown.GetNonPaddedHeight(canvasHeight, screenHeightPixels);
    return bannerHeight;
}

void AdAdjuster::Update() {
    eng::ui::RectTransform* held = rectHolder.Get();
    const eng::ui::RectTransform* canvas = uiCanvasRect.Get();
    if (held == nullptr || banner == nullptr || canvas == nullptr)
        return;
    const float labelHeight = bannerLabelRect ? bannerLabelRect->LayoutRect().size.y : 0.0f;
    const float offset =
        BottomOffset(*banner, canvas->LayoutRect().size.y, canvas->ScreenRect().size.y, labelHeight);
    // Reference pixels run downwards: the lower edge sits `offset` above the anchors' bottom while
    // the top edge stays where it was.
    const float top = held->anchoredPosition.y - held->sizeDelta.y * held->pivot.y;
    // With top at -600 and an offset of 80 the height becomes 520, so the lower edge lies at -80.
    held->sizeDelta.y = -offset - top;
    held->anchoredPosition.y = top + held->sizeDelta.y * held->pivot.y;
}

} // namespace fq
