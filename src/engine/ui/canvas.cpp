/*
 * Each pass lays out the tree, storing a rectangle, a scale map and a turn on the RectTransforms
 * it reaches, then walks the tree again to fill hits_ and, when drawing, the batch. Pointer and
 * wheel input is resolved against hits_, so it sees the tree as the last pass left it, and nothing
 * can be hit before the first pass. fingers_ ties a press to its later moves and release. Widgets
 * may change the tree or the touches from inside a callback, so objects and targets are held by
 * Ref.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/object.h"
#include "engine/ui/batch_builder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {
namespace {

// A disabled component counts as absent, so switching off a group, fit or mask drops its effect.
template <class T> T* EnabledOn(const Object& o) {
    T* t = o.GetComponent<T>();
    return t && t->Enabled() ? t : nullptr;
}

PointerTarget* AsTarget(Behaviour* b) {
    return b ? dynamic_cast<PointerTarget*>(b) : nullptr;
}

} // namespace

namespace {
// Built on first use, so a canvas constructed during static initialisation still finds a live
// list.
std::vector<Canvas*>& existing() {
    static std::vector<Canvas*> all;
    return all;
}
} // namespace

Canvas::Canvas(UiResources& resources, CanvasSettings settings)
    : resources_(&resources), settings_(settings) {
    existing().push_back(this);
}

Canvas::~Canvas() {
    std::erase(existing(), this);
}

const std::vector<Canvas*>& Canvas::Existing() {
    return existing();
}

// --- layout ---

void Canvas::RunLayout(Vec2 windowPixels) {
    // Kept for HandleWheel and ScrollIntoView, which lay out again without being given a size.
    window_ = windowPixels;
    const Vec2 ref = settings_.referenceSize;
    Vec2 visible = windowPixels;
    if (visible.y > 0.0f) {
        const float aspect = visible.x / visible.y;
        // With the default limits a 1000 x 1000 window has aspect 1, above 0.75, so visible
        // becomes 750 x 1000. The scale is then min(1.39, 1.04) = 1.04, the canvas 720 x 960
        // reference pixels, and area_ starts at x 125.
        if (aspect > settings_.maxAspect)
            visible.x = visible.y * settings_.maxAspect;
        else if (aspect < settings_.minAspect)
            visible.y = visible.x / settings_.minAspect;
    }
    // The smaller ratio lets the whole reference area fit. The lower bound keeps the divisions by
    // scale_ finite for an empty window.
    scale_ = std::max(1e-4f, std::min(visible.x / ref.x, visible.y / ref.y));
    area_ = {glm::floor((windowPixels - visible) * 0.5f), visible};
    size_ = visible / scale_;
    const ScreenMap map{area_.min, Vec2(scale_)};
    LayoutObject(GetObject(), {Vec2(0.0f), size_}, map, Affine2{});
}

// Starts from sizeDelta; measured content replaces it only on the axes a ContentSizeFit asks for,
// and a LayoutElement has the last word. A nested group without a fit therefore reports its
// sizeDelta, whatever its children need.
Vec2 Canvas::Preferred(Object& o, float widthHint) {
    const RectTransform* rt = o.GetComponent<RectTransform>();
    Vec2 size = rt ? rt->sizeDelta : Vec2(0.0f);
    const LayoutElement* element = EnabledOn<LayoutElement>(o);
    const ContentSizeFit* fit = EnabledOn<ContentSizeFit>(o);
    // Negative means nothing was measured, so the fit below leaves the size alone.
    Vec2 content(-1.0f);
    if (const LayoutGroup* group = EnabledOn<LayoutGroup>(o)) {
        // Children are laid out inside the group's padding, so they have that much less width.
        const float innerWidth = std::max(widthHint - group->padding.x - group->padding.z, 0.0f);
        std::vector<LayoutItem> items;
        for (size_t i = 0; i < o.ChildCount(); ++i) {
            Object& c = *o.Child(i);
            if (!c.ActiveSelf() || !c.GetComponent<RectTransform>())
                continue;
            const LayoutElement* e = EnabledOn<LayoutElement>(c);
            if (e && e->ignoreLayout)
                continue;
            items.push_back({Preferred(c, innerWidth), e ? e->flexible : Vec2(0.0f)});
        }
        content = group->Preferred(items);
    } else if (const Text* text = EnabledOn<Text>(o); text && fit) {
        // Fitting the width measures with practically no limit, so the hint does not wrap the
        // text; otherwise the height is that of the text at the hinted width.
        content = text->PreferredSize(resources_->Fonts(), fit->fitWidth ? 1e9f : widthHint);
    }
    if (fit && content.x >= 0.0f) {
        // A negative maxWidth means no limit; with maxWidth 300, content 420 wide gives 300.
        if (fit->fitWidth)
            size.x = fit->maxWidth >= 0.0f ? std::min(content.x, fit->maxWidth) : content.x;
        if (fit->fitHeight)
            size.y = content.y;
    }
    if (element) {
        if (element->preferred.x >= 0.0f)
            size.x = element->preferred.x;
        if (element->preferred.y >= 0.0f)
            size.y = element->preferred.y;
    }
    return size;
}

// Places a child that no layout group drives: safe area first, then anchors, then content fitting.
Rect Canvas::ChildRect(Object& child, const Rect& parentRect) {
    Rect parent = parentRect;
    if (EnabledOn<SafeArea>(child)) {
        // Insets come in window pixels and layout works in reference pixels: 48 at scale 1.5 takes
        // off 32.
        const Vec4 inset = safeInsets_ / scale_;
        parent = {parent.min + Vec2(inset.x, inset.y),
                  glm::max(parent.size - Vec2(inset.x + inset.z, inset.y + inset.w), Vec2(0.0f))};
    }
    const RectTransform* rt = child.GetComponent<RectTransform>();
    if (!rt)
        return parent;
    Rect r = rt->Compute(parent);
    if (const ContentSizeFit* fit = EnabledOn<ContentSizeFit>(child)) {
        const Vec2 want = Preferred(child, r.size.x);
        // The pivot point stays put while the size changes. A width of 100 from x 0 with pivot 0.5
        // has it at 50; fitted to 160, the rectangle starts at -30.
        const Vec2 pivotAt = r.min + r.size * rt->pivot;
        if (fit->fitWidth)
            r.size.x = want.x;
        if (fit->fitHeight)
            r.size.y = want.y;
        r.min = pivotAt - r.size * rt->pivot;
    }
    return r;
}

// Rectangles stay unscaled and upright in reference pixels. Scale is gathered in the map and
// rotation in the turn, which acts on window pixels afterwards, so screenRect_ can remain an
// axis-aligned rectangle.
void Canvas::LayoutObject(Object& o, const Rect& rect, const ScreenMap& parentMap,
                          const Affine2& parentTurn) {
    ScreenMap map = parentMap;
    Affine2 turn = parentTurn;
    RectTransform* rt = o.GetComponent<RectTransform>();
    const Vec2 pivot = rt ? rt->pivot : Vec2(0.5f);
    const Vec2 at = rect.min + rect.size * pivot;
    const Vec3 s3 = o.LocalScale();
    // The root's own scale and rotation are ignored, as RunLayout alone decides how the canvas
    // sits in the window.
    if (&o != &GetObject() && (s3.x != 1.0f || s3.y != 1.0f)) {
        const Vec2 s(s3.x, s3.y);
        // Moves the origin so that the pivot is the fixed point of the scale. With origin 0,
        // parent scale 1, pivot at 100 and s = 2, the origin becomes -100: 100 still maps to 100,
        // and 120 maps to 140.
        map.origin = parentMap.Apply(at - at * s);
        map.scale = parentMap.scale * s;
    }
    if (const Quat q = o.LocalRotation(); &o != &GetObject() && q != Quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        // The rotation seen straight on: the images of the x and y axes, with y turned down.
        const glm::mat3 m = glm::mat3_cast(q);
        // glm stores columns, so m[0] is the image of the x axis. Turning y down flips the sign of
        // the off-diagonal terms: a quarter turn about z gives mx (0, -1) and my (1, 0).
        const Vec2 mx(m[0][0], -m[0][1]);
        const Vec2 my(-m[1][0], m[1][1]);
        turn = parentTurn * Affine2::About(map.Apply(at), mx, my);
    }
    // An object without a RectTransform stores nothing but still hands its map and turn to its
    // children.
    if (rt) {
        rt->layoutRect_ = rect;
        rt->screenRect_ = map.Apply(rect);
        rt->map_ = map;
        rt->transform_ = turn;
        rt->laidOut_ = true;
    }
    std::vector<Object*> children;
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (Object* c = o.Child(i); c->ActiveSelf() && !c->PendingDestroy())
            children.push_back(c);

    const LayoutGroup* group = EnabledOn<LayoutGroup>(o);
    std::vector<Rect> driven(children.size());
    // Both vectors are indexed like children; which maps the group's items back to those indices.
    std::vector<bool> isDriven(children.size(), false);
    if (group) {
        std::vector<LayoutItem> items;
        std::vector<size_t> which;
        for (size_t k = 0; k < children.size(); ++k) {
            Object& c = *children[k];
            const LayoutElement* e = EnabledOn<LayoutElement>(c);
            if (!c.GetComponent<RectTransform>() || (e && e->ignoreLayout))
                continue;
            items.push_back({Preferred(c, rect.size.x), e ? e->flexible : Vec2(0.0f)});
            which.push_back(k);
        }
        const std::vector<Rect> rects = group->Arrange(rect, items);
        // Checks both lengths, so a child that gets no rectangle from Arrange falls back to its
        // anchors, as one with ignoreLayout does.
        for (size_t n = 0; n < which.size() && n < rects.size(); ++n) {
            driven[which[n]] = rects[n];
            isDriven[which[n]] = true;
        }
    }
    for (size_t k = 0; k < children.size(); ++k)
        LayoutObject(*children[k], isDriven[k] ? driven[k] : ChildRect(*children[k], rect), map, turn);
}

// --- drawing and touch targets ---

void Canvas::Traverse(Object& o, TraverseState state, BatchBuilder* batch) {
    if (!o.ActiveSelf() || o.PendingDestroy())
        return;
    if (const DrawAfter* after = EnabledOn<DrawAfter>(o)) {
        const Object* anchor = after->anchor.Get();
        // An object anchored to itself must not wait, because its anchor would not be met until
        // the end of the pass.
        if (anchor && anchor != &o && anchor->ActiveInHierarchy()) {
            deferred_.push_back({Ref<Object>(&o), after->anchor, state});
            return;
        }
    }
    TraverseHere(o, state, batch);
}

void Canvas::TraverseAll(TraverseState state, BatchBuilder* batch) {
    deferred_.clear();
    Traverse(GetObject(), state, batch);
    // What waited for an anchor that had already drawn, or that is in no part of this canvas.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        // Copied, since TraverseHere can add to or erase from deferred_ and a reference would
        // dangle.
        const Deferred d = deferred_[i];
        if (Object* o = d.object.Get())
            TraverseHere(*o, d.state, batch);
    }
    deferred_.clear();
}

// state is passed by value, so what this object changes reaches its descendants but not its
// siblings.
void Canvas::TraverseHere(Object& o, TraverseState state, BatchBuilder* batch) {
    std::vector<CanvasGroup*> groups;
    o.GetComponents(groups);
    for (const CanvasGroup* g : groups)
        if (g->Enabled()) {
            // Several groups multiply: 0.5 inside 0.5 gives 0.25. blocks, once false, stays false
            // for everything below.
            state.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
            state.blocks = state.blocks && g->blocksTouches;
        }
    RectTransform* rt = o.GetComponent<RectTransform>();
    const Rect screen = rt ? rt->screenRect_ : area_;
    const float pixelScale = rt ? rt->map_.scale.y : scale_;
    if (rt)
        state.transform = rt->transform_;
    const bool upright = state.transform.IsIdentity();
    std::vector<Graphic*> graphics;
    o.GetComponents(graphics);
    for (Graphic* g : graphics) {
        if (!g->Enabled())
            continue;
        // Layout passes no batch. Zero alpha skips only the drawing, so an invisible graphic still
        // takes touches unless a group clears blocksTouches.
        if (batch && state.alpha > 0.0f) {
            batch->SetClip(state.clip);
            // A turned graphic is drawn upright, then its vertices are turned (after any effect
            // of the graphic's own on them); the clip can only cull once they are in place.
            batch->SetCulling(upright);
            std::vector<UiVertex>& vertices = batch->Batch().vertices;
            const size_t first = vertices.size();
            DrawContext ctx{*batch,     *resources_, {screen.min + state.offset, screen.size},
                            pixelScale, scale_,      state.alpha};
            g->Populate(ctx);
            if (!upright)
                for (size_t i = first; i < vertices.size(); ++i)
                    vertices[i].position = state.transform.Apply(vertices[i].position);
            batch->SetCulling(true);
        }
        // A turn seen edge-on flattens the graphic to a line and has no inverse, so it gets no
        // touch target.
        if (g->raycastTarget && state.blocks && std::abs(state.transform.Determinant()) > 1e-6f)
            hits_.push_back({Ref<Object>(&o), screen, state.clip, state.transform.Inverse()});
    }
    // Applied after this object's own graphics, so only descendants shift.
    if (rt)
        state.offset += rt->childOffset * rt->map_.scale;
    // The clip narrows after the object's own graphics too, so a mask limits its children and not
    // itself; nested masks intersect.
    if (EnabledOn<RectMask>(o) || EnabledOn<ScrollView>(o))
        state.clip = state.clip.Intersect(screen);
    for (size_t i = 0; i < o.ChildCount(); ++i)
        Traverse(*o.Child(i), state, batch);
    // The subtrees that draw after this one, in the order they were met; by index, as a subtree
    // may queue more for an anchor inside itself.
    for (size_t i = 0; i < deferred_.size();) {
        // The index advances only past entries that stay, because an erase moves the next one into
        // this slot.
        if (deferred_[i].anchor.Get() != &o) {
            ++i;
            continue;
        }
        const Deferred d = deferred_[i];
        deferred_.erase(deferred_.begin() + static_cast<std::ptrdiff_t>(i));
        // Traverse would see the DrawAfter still in place and queue the subtree again.
        if (Object* lifted = d.object.Get())
            TraverseHere(*lifted, d.state, batch);
    }
}

void Canvas::Layout(Vec2 windowPixels) {
    RunLayout(windowPixels);
    hits_.clear();
    TraverseState state;
    // The clip is the whole window, not area_, so graphics may reach into the margins beside the
    // canvas.
    state.clip = {Vec2(0.0f), windowPixels};
    TraverseAll(state, nullptr);
}

void Canvas::Build(Vec2 windowPixels, UiBatch& out) {
    out.Clear();
    RunLayout(windowPixels);
    hits_.clear();
    BatchBuilder batch(out);
    TraverseState state;
    state.clip = {Vec2(0.0f), windowPixels};
    TraverseAll(state, &batch);
    resources_->Upload();
}

// --- touches ---

Object* Canvas::HitTest(Vec2 p) const {
    // Later entries were drawn on top, so the search runs backwards. The clip is tested with the
    // point as it is, the rectangle with the point turned back. A target destroyed or hidden since
    // the pass is passed over in favour of what lies under it.
    for (size_t i = hits_.size(); i-- > 0;) {
        const Hit& h = hits_[i];
        if (h.clip.Contains(p) && h.rect.Contains(h.unturn.Apply(p)))
            if (Object* o = h.object.Get(); o && o->ActiveInHierarchy())
                return o;
    }
    return nullptr;
}

// Climbs from o to the canvas root and returns the first active target that accepts the pointer,
// or null when o is null.
Behaviour* Canvas::TargetAbove(Object* o, bool dragOnly) const {
    for (; o; o = o->Parent()) {
        for (size_t i = 0; i < o->BehaviourCount(); ++i) {
            Behaviour* b = o->BehaviourAt(i);
            PointerTarget* t = AsTarget(b);
            if (!t || !b->IsActiveAndEnabled())
                continue;
            if (dragOnly ? t->HandlesDrag() && t->AcceptsPointer() : t->AcceptsPointer())
                return b;
        }
        if (o == &GetObject())
            break;
    }
    return nullptr;
}

bool Canvas::HandlePointer(const PointerEvent& e) {
    PointerData data;
    data.finger = e.finger;
    data.position = e.position;
    switch (e.phase) {
    case PointerPhase::Down: {
        Object* hit = HitTest(e.position);
        Finger f;
        f.pressPosition = f.last = e.position;
        // The two can differ: on a button inside a scroll view, press is the button and drag the
        // view.
        f.press = TargetAbove(hit, false);
        f.drag = TargetAbove(hit, true);
        data.pressPosition = e.position;
        data.over = true;
        Behaviour* press = f.press.Get();
        // Focus is dropped before OnPointerDown, so a widget that takes focus in that call keeps
        // it.
        if (press != focus_.Get() && focus_)
            Focus(nullptr);
        // Stored before the callbacks, so that LetGo called from one of them finds this touch.
        fingers_[e.finger] = f;
        if (PointerTarget* t = AsTarget(press)) {
            t->OnPointerDown(data);
            if (t->HandlesDrag() && t->DragsAtOnce()) {
                Finger& live = fingers_[e.finger];
                live.drag = live.press;
                live.dragging = true;
                t->OnBeginDrag(data);
            }
        }
        // True even when nothing accepts the press, as a plain graphic still blocks what is
        // beneath.
        return hit != nullptr;
    }
    case PointerPhase::Move: {
        auto it = fingers_.find(e.finger);
        // The touch did not begin here, or LetGo has given it up.
        if (it == fingers_.end())
            return false;
        Finger& f = it->second;
        data.pressPosition = f.pressPosition;
        data.delta = e.position - f.last;
        f.last = e.position;
        // The threshold is in reference pixels: 8 at scale 1.5 means more than 12 window pixels.
        if (!f.dragging && f.drag &&
            glm::length(e.position - f.pressPosition) > settings_.dragThreshold * scale_) {
            // The drag takes over: the press is cancelled and the drag begins where it started.
            if (PointerTarget* press = AsTarget(f.press.Get()); press && f.press != f.drag)
                press->OnPointerCancel();
            f.dragging = true;
            if (PointerTarget* drag = AsTarget(f.drag.Get())) {
                drag->OnBeginDrag(data);
                // The first OnDrag gets the whole travel since the press. At scale 1, a press at x
                // 100 moving to 106 and then 114 starts the drag with 14, not 8.
                data.delta = e.position - f.pressPosition;
            }
        }
        if (f.dragging) {
            if (PointerTarget* drag = AsTarget(f.drag.Get()))
                drag->OnDrag(data);
        } else if (PointerTarget* press = AsTarget(f.press.Get())) {
            data.over = TargetAbove(HitTest(e.position), false) == f.press.Get();
            press->OnPointerMove(data);
        }
        return true;
    }
    case PointerPhase::Up:
    case PointerPhase::Cancel: {
        auto it = fingers_.find(e.finger);
        if (it == fingers_.end())
            return false;
        // Copied and erased before any callback, so a callback cannot end the same touch twice.
        const Finger f = it->second;
        fingers_.erase(it);
        data.pressPosition = f.pressPosition;
        data.delta = e.position - f.last;
        PointerTarget* press = AsTarget(f.press.Get());
        if (f.dragging) {
            if (PointerTarget* drag = AsTarget(f.drag.Get()))
                drag->OnEndDrag(data);
            // A different press target was already cancelled when the drag began. A drag never
            // ends in a click.
            if (press && f.press == f.drag)
                press->OnPointerUp(data);
            return true;
        }
        if (!press)
            return true;
        if (e.phase == PointerPhase::Cancel) {
            press->OnPointerCancel();
            return true;
        }
        data.over = TargetAbove(HitTest(e.position), false) == f.press.Get();
        press->OnPointerUp(data);
        // OnPointerUp may have destroyed the target, so the Ref is tested again before press is
        // used.
        if (data.over && f.press && press->AcceptsPointer())
            press->OnPointerClick(data);
        return true;
    }
    }
    return false;
}

bool Canvas::HandleWheel(Vec2 position, Vec2 notches) {
    Object* hit = HitTest(position);
    if (!hit || notches == Vec2(0.0f))
        return hit != nullptr;
    for (Object* o = hit; o; o = o->Parent()) {
        for (size_t i = 0; i < o->BehaviourCount(); ++i) {
            Behaviour* b = o->BehaviourAt(i);
            PointerTarget* t = AsTarget(b);
            // A target that returns false from OnWheel lets the wheel go on to the next one
            // outward.
            if (t && b->IsActiveAndEnabled() && t->AcceptsPointer() && t->OnWheel(notches)) {
                Layout(window_); // touches go where the content now shows
                return true;
            }
        }
        if (o == &GetObject())
            break;
    }
    return true;
}

bool Canvas::TakesDrag(int finger) const {
    const auto it = fingers_.find(finger);
    return it != fingers_.end() && it->second.drag;
}

void Canvas::LetGo(int finger) {
    const auto it = fingers_.find(finger);
    if (it == fingers_.end())
        return;
    const Finger f = it->second;
    fingers_.erase(it);
    PointerData data;
    data.finger = finger;
    data.position = f.last;
    data.pressPosition = f.pressPosition;
    if (f.dragging) {
        if (PointerTarget* drag = AsTarget(f.drag.Get()))
            drag->OnEndDrag(data);
    }
    if (PointerTarget* press = AsTarget(f.press.Get()))
        press->OnPointerCancel();
}

void Canvas::CancelPointers() {
    // A copy, because HandlePointer erases from fingers_ during the loop.
    const auto fingers = fingers_;
    for (const auto& [id, f] : fingers)
        HandlePointer({id, f.last, PointerPhase::Cancel});
}

void Canvas::Focus(Behaviour* target) {
    Behaviour* old = focus_.Get();
    if (old == target)
        return;
    // Set before the callbacks, so both widgets see the new focus.
    focus_ = Ref<Behaviour>(target);
    if (PointerTarget* t = AsTarget(old))
        t->OnFocusChanged(false);
    if (PointerTarget* t = AsTarget(target))
        t->OnFocusChanged(true);
}

void Canvas::HandleText(const std::string& utf8) {
    if (PointerTarget* t = AsTarget(focus_.Get()))
        t->OnText(utf8);
}

void Canvas::HandleKey(UiKey key) {
    if (PointerTarget* t = AsTarget(focus_.Get()))
        t->OnKey(key);
}

// --- queries ---

std::vector<ButtonInfo> Canvas::FindButtons() const {
    std::vector<Button*> buttons;
    GetObject().GetComponentsInChildren(buttons);
    std::vector<ButtonInfo> out;
    for (Button* b : buttons) {
        const RectTransform* rt = b->GetRect();
        if (!rt || !rt->LaidOut() || !b->IsInteractable())
            continue;
        const Vec2 centre = rt->ScreenCenter();
        // Climbing from the hit lets a button be found through a child graphic, such as its label.
        if (TargetAbove(HitTest(centre), false) != b)
            continue; // covered, clipped away or off the canvas
        out.push_back({b->fieldName, b->GetObject().Name(), centre, b});
    }
    return out;
}

Button* Canvas::FindButton(std::string_view fieldName) const {
    std::vector<Button*> buttons;
    GetObject().GetComponentsInChildren(buttons, true);
    for (Button* b : buttons)
        if (b->fieldName == fieldName)
            return b;
    return nullptr;
}

void Canvas::ScrollIntoView(Object& target) {
    const RectTransform* rt = target.GetComponent<RectTransform>();
    if (!rt)
        return;
    // Innermost first; each outer view then sees the inner one already in place.
    for (Object* o = target.Parent(); o; o = o->Parent()) {
        if (ScrollView* view = o->GetComponent<ScrollView>()) {
            view->ScrollIntoView(*rt);
            // Only the rectangles are renewed here; the touch targets wait for the final Layout.
            RunLayout(window_);
        }
        if (o == &GetObject())
            break;
    }
    Layout(window_);
}

} // namespace eng::ui
