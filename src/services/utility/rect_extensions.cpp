/*
 * Computes sizes and positions from the last layout and writes back size deltas, pivots and
 * anchored positions. A size delta is relative to the anchors' span of the parent, so SizeToParent
 * works out the wanted size first and subtracts that span at the end.
 */
#include "services/utility/rect_extensions.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/raw_image.h"

#include <cmath>

namespace fq {

eng::Vec2 WFUtility::TrueRectSizeDelta(const eng::ui::RectTransform& rect) {
    return glm::abs(rect.LayoutRect().size);
}

eng::Vec2 ExtensionMethods::SizeToParent(eng::ui::RawImage& image, float margin) {
    auto* rect = image.GetObject().GetComponent<eng::ui::RectTransform>();
    if (!rect)
        return eng::Vec2(0.0f);
    const eng::Object* parent = image.GetObject().Parent();
    const auto* parentRect = parent ? parent->GetComponent<eng::ui::RectTransform>() : nullptr;
    // The anchors' span of the parent, which the size delta is added to.
    const eng::Vec2 parentSize = parentRect ? parentRect->LayoutRect().size : eng::Vec2(0.0f);
    // Anchors at 0 and 1 span the whole parent; equal anchors span nothing, and the size delta is
    // then the full size.
    const eng::Vec2 span = (rect->anchorMax - rect->anchorMin) * parentSize;
    const glm::ivec2 texture =
        image.texture != 0 ? image.GetEngine().GetRenderer()->TextureSize(image.texture) : glm::ivec2(0);
    if (texture.x <= 0 || texture.y <= 0) {
        // Cancelling the span makes the resulting size zero.
        rect->sizeDelta = -span;
        return rect->sizeDelta;
    }
    if (!parentRect)
        return rect->sizeDelta;
    const float keep = 1.0f - margin;
    const float aspect = static_cast<float>(texture.x) / static_cast<float>(texture.y);
    const long turn = std::lrint(image.GetObject().LocalEulerAngles().z); // halves to even
    // Adding 180 before the second remainder handles negative turns: -90 gives 90, as 270 does.
    const bool swapped = ((turn % 180) + 180) % 180 == 90;
    const eng::Vec2 available = swapped ? eng::Vec2(parentSize.y, parentSize.x) : parentSize;
    float h = keep * available.y;
    float w = aspect * h;
    // Height is tried first and width limits it. A 200 by 100 parent, margin 0.1 and aspect 3 give
    // 270 by 90, too wide for 180, so the result is 180 by 60.
    if (w > keep * available.x) {
        w = keep * available.x;
        h = w / aspect;
    }
    rect->sizeDelta = eng::Vec2(w, h) - span;
    return rect->sizeDelta;
}

void ExtensionMethods::SetPivot(eng::ui::RectTransform& rect, eng::Vec2 pivot) {
    const eng::Vec2 size = rect.LayoutRect().size;
    const eng::Vec2 scale(rect.GetObject().LocalScale());
    // Must be read before the pivot is replaced. For width 100 at scale 1, a pivot going from 0 to
    // 0.5 gives -50, so the position moves by +50.
    const eng::Vec2 offset = size * (rect.pivot - pivot) * scale;
    rect.pivot = pivot;
    rect.anchoredPosition -= offset;
}

namespace {
eng::Vec2 OffsetMin(const eng::ui::RectTransform& rect) {
    return rect.anchoredPosition - rect.sizeDelta * rect.pivot;
}
eng::Vec2 OffsetMax(const eng::ui::RectTransform& rect) {
    return rect.anchoredPosition + rect.sizeDelta * (eng::Vec2(1.0f) - rect.pivot);
}
} // namespace

eng::Vec2 OffsetMinTrue(const eng::ui::RectTransform& rect, eng::Vec2 screenSize) {
    return rect.anchorMin * screenSize + OffsetMin(rect);
}

eng::Vec2 OffsetMaxTrue(const eng::ui::RectTransform& rect, eng::Vec2 screenSize) {
    return rect.anchorMax * screenSize + OffsetMax(rect);
}

} // namespace fq
