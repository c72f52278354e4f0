/*
 * Small components that adjust rectangles, grids, scroll views and cameras from a reference. Most
 * act when enabled or disabled, or at the start; the grid and the camera copier keep checking each
 * frame. The grid works in two steps: Update reads the wanted cell size and LateUpdate applies it.
 */
#include "menus/effects/layout_adjusters.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_view.h"
#include "state/game_data.h"

namespace fq {
namespace {

// Fills only an empty reference; if the object has no such component it stays empty and the next
// call looks again.
template <class T> void FindOwn(eng::Ref<T>& ref, eng::Object& object) {
    if (!ref)
        if (T* own = object.GetComponent<T>())
            ref = eng::Ref<T>(own);
}

// The size of an area: from the last layout pass once it has had one, else its size setting.
eng::Vec2 AreaSize(const eng::ui::RectTransform& rect) {
    return rect.LaidOut() ? rect.LayoutRect().size : rect.sizeDelta;
}

} // namespace

void FitToPanelHeight::FitToScreenHeight(eng::ui::RectTransform& reference, eng::ui::RectTransform& element) {
    if (element.sizeDelta.y == 0.0f)
        return;
    // An element of 200 by 100 against a reference 300 high gets factor 3 and becomes 600 by 300.
    // The check above keeps a zero height out of the division.
    const float factor = reference.sizeDelta.y / element.sizeDelta.y;
    element.sizeDelta *= factor;
}

void FitToPanelHeight::FTH() {
    if (reference && element)
        FitToScreenHeight(*reference.Get(), *element.Get());
}

void FitToPanelHeight::Start() {
    if (fitOnStart)
        FTH();
}

void FitToPanelHeight::OnEnable() {
    // Start and OnEnable split on fitOnStart, so just one of them does the fitting.
    if (!fitOnStart)
        FTH();
}

void SafeAreaSizer::OnEnable() {
    FindOwn(rect, GetObject());
    eng::ui::RectTransform* r = rect.Get();
    if (!r || !game)
        return;
    // The top edge goes down by the notch's depth (y points down here); the bottom stays.
    const float bottom = r->anchoredPosition.y + (1.0f - r->pivot.y) * r->sizeDelta.y;
    const float top = -game->SafeAreaTopAmount();
    // With pivot 0.5, height 100 and y 50 the bottom is 100; an amount of -40 puts the top at 40,
    // so the height becomes 60 and y 70. The bottom is still 100, so enabling again changes
    // nothing. The height must be set before y, which uses it.
    r->sizeDelta.y = bottom - top;
    r->anchoredPosition.y = top + r->pivot.y * r->sizeDelta.y;
}

void StretchedGrid::Refresh() {
    const eng::ui::RectTransform* area = stretchContent.Get();
    if (stretchHeight && area)
        height = AreaSize(*area).y;
    if (stretchWidth && area)
        width = AreaSize(*area).x;
}

void StretchedGrid::Resize() {
    // Stretching needs the reference area; without stretching, the set width and height are used
    // as they are.
    if ((stretchHeight || stretchWidth) && !stretchContent)
        return;
    FindOwn(fitter, GetObject());
    FindOwn(gridLayout, GetObject());
    if (eng::ui::GridLayout* grid = gridLayout.Get())
        grid->cellSize = {width, height};
    if (eng::ui::ContentSizeFit* fit = fitter.Get()) {
        fit->fitWidth = true;
        fit->fitHeight = true;
    }
}

void StretchedGrid::Awake() {
    Refresh();
    Resize();
}

void StretchedGrid::Start() {
    Refresh();
    Resize();
}

void StretchedGrid::Update() {
    Refresh();
}

void StretchedGrid::LateUpdate() {
    FindOwn(gridLayout, GetObject());
    // Resizes only on a difference, so an unchanged grid is not written each frame.
    if (const eng::ui::GridLayout* grid = gridLayout.Get();
        grid && grid->cellSize != eng::Vec2(width, height))
        Resize();
}

void ResetScrollView::Reset() {
    FindOwn(scrollView, GetObject());
    eng::ui::ScrollView* view = scrollView.Get();
    if (!view)
        return;
    // Normalised as a list is read: vertical 1 is the top, where the offset is 0.
    const eng::Vec2 range = view->MaxOffset();
    // With a vertical range of 400, a setting of 1 gives offset 0 and 0.25 gives 300.
    view->SetOffset({resetToWhereHorizontal * range.x, (1.0f - resetToWhereVertical) * range.y});
}

void ResetScrollView::OnEnable() {
    if (whenToReset == When::WhenEnabled)
        Reset();
}

void ResetScrollView::OnDisable() {
    if (whenToReset == When::WhenDisabled)
        Reset();
}

// Does nothing unless both cameras are there.
void CameraFOVCopier::LateUpdate() {
    eng::Camera* adjust = cameraToAdjust.Get();
    const eng::Camera* copy = cameraToCopy.Get();
    if (adjust && copy && adjust->Settings().fieldOfView != copy->Settings().fieldOfView)
        adjust->Settings().fieldOfView = copy->Settings().fieldOfView;
}

} // namespace fq
