/*
 * Keeps a short row of cells scrolling without end. Swipes only set the view's velocity;
 * LateUpdate watches where the grid has got to and calls Wrap once it is more than a cell from
 * rest. Wrap moves an end cell to the other side, puts the grid back at rest and raises an event.
 * Start has to find the grid first, and a change of size runs ResetRoutine to measure the rest
 * position again.
 */
#include "menus/widgets/scroll_loop.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_view.h"

namespace fq {

float ScrollLoop::CellWidth() const {
    const eng::ui::GridLayout* grid = gridLayout.Get();
    return grid ? grid->cellSize.x : 0.0f;
}

float ScrollLoop::GridX() const {
    const eng::ui::RectTransform* r = gridRect.Get();
    return r ? r->anchoredPosition.x : 0.0f;
}

// Going through the view keeps its offset in step with the grid: x = -300 becomes an offset of
// 300.
void ScrollLoop::SetGridX(float x) {
    // The scroll view places its content at minus its offset.
    if (eng::ui::ScrollView* view = scrollRect.Get(); view && view->content.Get() == gridRect.Get())
        view->SetOffset({-x, view->Offset().y});
    else if (eng::ui::RectTransform* r = gridRect.Get())
        r->anchoredPosition.x = x;
}

// The swipe is named for the content's motion and the event for the step: a push left that passes
// the limit ends in ScrollRight.
void ScrollLoop::SwipeLeft() {
    if (eng::ui::ScrollView* view = scrollRect.Get())
        view->SetVelocity({-adScrollSpeed, view->Velocity().y});
}

void ScrollLoop::SwipeRight() {
    if (eng::ui::ScrollView* view = scrollRect.Get())
        view->SetVelocity({adScrollSpeed, view->Velocity().y});
}

void ScrollLoop::RefreshOffsetAmount() {
    // Until there is a layout with some width, the last scale stands, which also avoids dividing
    // by zero.
    if (const auto* own = GetObject().GetComponent<eng::ui::RectTransform>();
        own && own->LaidOut() && own->LayoutRect().size.x > 0.0f)
        uiScale = own->ScreenRect().size.x / own->LayoutRect().size.x;
    // A frame 1080 pixels wide at scale 2 is 540 units, so a 600 unit cell gives an OffsetAmount
    // of 60.
    const float screen = uiScale > 0.0f ? static_cast<float>(GetEngine().FrameWidth()) / uiScale : 0.0f;
    OffsetAmount = CellWidth() - screen;
}

void ScrollLoop::Start() {
    if (eng::ui::GridLayout* grid = gridLayout.Get()) {
        gridObject = eng::Ref<eng::Object>(grid->GetObject());
        if (auto* r = grid->GetObject().GetComponent<eng::ui::RectTransform>())
            gridRect = eng::Ref<eng::ui::RectTransform>(r);
    }
    started_ = true;
    OnDimensionsChanged();
}

void ScrollLoop::OnDimensionsChanged() {
    // A newer change of size replaces the run under way, so two never measure at once.
    StopRoutine(reset_);
    reset_ = {};
    if (GetObject().ActiveInHierarchy())
        reset_ = StartRoutine(ResetRoutine());
}

eng::Routine ScrollLoop::ResetRoutine() {
    // The layout settles over a few frames; measure the rest position after each.
    for (int i = 0; i < 3; ++i) {
        co_await eng::EndOfFrame{};
        const eng::ui::RectTransform* r = gridRect.Get();
        origPos = {-CellWidth(), r ? r->anchoredPosition.y : 0.0f};
        SetGridX(origPos.x);
        RefreshOffsetAmount();
    }
}

void ScrollLoop::OnEnable() {
    if (gridRect)
        SetGridX(origPos.x);
    if (SelfScroll)
        StartRoutine(AutoScroll());
}

eng::Routine ScrollLoop::AutoScroll() {
    for (;;) {
        co_await eng::WaitSeconds{5.0f};
        SwipeRight();
    }
}

void ScrollLoop::Wrap(bool back) {
    eng::Object* grid = gridObject.Get();
    if (!grid)
        return;
    // Cells that are switched off go to the end the view is leaving.
    std::vector<eng::Ref<eng::Object>> cells;
    // The children are copied first because moving them would reorder the list being walked.
    for (size_t i = 0; i < grid->ChildCount(); ++i)
        cells.emplace_back(grid->Child(i));
    for (const auto& cell : cells)
        if (eng::Object* c = cell.Get(); c && !c->ActiveSelf()) {
            if (back)
                c->SetSiblingIndex(0);
            else
                c->SetAsLastSibling();
        }
    // With 300 unit cells and the grid at -610, the third cell starts at -10; once the first cell
    // goes to the end, it starts at 0, so the jump is only 10 units.
    SetGridX(-CellWidth());
    if (back) {
        if (eng::Object* last = farRightChild.Get())
            last->SetSiblingIndex(0);
    } else if (eng::Object* first = farLeftChild.Get()) {
        first->SetAsLastSibling();
    }
    if (eng::ui::ScrollView* view = scrollRect.Get()) {
        // A drag or glide left running would carry the grid off its rest again.
        view->OnEndDrag({});
        view->StopMovement();
    }
    if (back)
        ScrollLeft.Raise();
    else
        ScrollRight.Raise();
}

void ScrollLoop::LateUpdate() {
    if (const auto* own = GetObject().GetComponent<eng::ui::RectTransform>();
        own && own->LaidOut() && started_) {
        // lastSize_ starts negative, so the first size is only stored; Start has already asked for
        // a reset.
        if (lastSize_.x >= 0.0f && own->LayoutRect().size != lastSize_)
            OnDimensionsChanged();
        lastSize_ = own->LayoutRect().size;
    }
    RefreshOffsetAmount();
    eng::Object* grid = gridObject.Get();
    if (!grid)
        return;
    gridCount = static_cast<int>(grid->ChildCount());
    // Wrap reorders the children, so the end cells are read afresh before the test below may call
    // it.
    farLeftChild = gridCount > 0 ? eng::Ref<eng::Object>(grid->Child(0)) : eng::Ref<eng::Object>();
    farRightChild = gridCount > 0 ? eng::Ref<eng::Object>(grid->Child(static_cast<size_t>(gridCount - 1)))
                                  : eng::Ref<eng::Object>();
    const float cell = CellWidth();
    const float x = GridX();
    // With 300 unit cells the rest is -300 and the limits are 0 and -600; resting exactly on a
    // limit does not wrap.
    if (x > 0.0f)
        Wrap(true);
    else if (x < -2.0f * cell)
        Wrap(false);
}

} // namespace fq
