#pragma once
// The root of one interface tree. Each frame the program calls Build: the canvas lays out its
// tree (anchors, layout rules, content fitting), then fills one UiBatch in hierarchy order with
// as few commands as the textures and clips allow. Touches go in through HandlePointer and are
// routed to the topmost widget under them, as laid out by the last pass, and so is the wheel.
//
// Layout works in reference pixels of a portrait canvas (540 x 960 by default) scaled to fit the
// window: a taller window (up to 9:21) makes the canvas taller, a wider one (up to 3:4) wider;
// beyond those the canvas keeps the limit and is centred in the window.

#include "engine/core/handle.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Object;
}

namespace eng::ui {

class UiResources;
class RectTransform;
class Button;
class BatchBuilder;

struct CanvasSettings {
    Vec2 referenceSize{540.0f, 960.0f};
    float minAspect = 9.0f / 21.0f; // width / height
    float maxAspect = 3.0f / 4.0f;
    float dragThreshold = 8.0f; // reference pixels a touch moves before it becomes a drag
};

struct ButtonInfo {
    std::string fieldName;
    std::string objectName;
    Vec2 center{0.0f}; // window pixels
    Button* button = nullptr;
};

class Canvas : public Behaviour {
public:
    explicit Canvas(UiResources& resources, CanvasSettings settings = {});
    Canvas(const Canvas&) = delete;
    ~Canvas() override;

    // Every canvas that exists in the process, attached or not, in no particular order (the
    // interface picks the showing ones from it instead of searching the scenes).
    static const std::vector<Canvas*>& Existing();

    int sortOrder = 0; // canvases draw from low to high; the highest takes touches first

    // Safe-area insets in window pixels: left, top, right, bottom (see SafeArea).
    void SetSafeInsets(Vec4 insets) { safeInsets_ = insets; }

    // Lays out for a window of this many pixels and fills `out` (cleared first).
    void Build(Vec2 windowPixels, UiBatch& out);
    // Lays out and refreshes the touch targets without drawing.
    void Layout(Vec2 windowPixels);

    // True when the event was taken by this canvas (it hit something that blocks touches, or
    // continues a touch that began here).
    bool HandlePointer(const PointerEvent& event);
    // The mouse wheel turned `notches` with the pointer at `position`: the nearest target above
    // what is under it that moves with the wheel takes it (a scroll view, or the one around it
    // when it is at its end). True when it fell on this canvas.
    bool HandleWheel(Vec2 position, Vec2 notches);
    void HandleText(const std::string& utf8);
    void HandleKey(UiKey key);
    // Ends every touch in progress (focus lost, panel change).
    void CancelPointers();
    // Whether a touch in progress here went down on something that takes drags (a scroll view,
    // a slider, a joystick): its travel is the interface's.
    bool TakesDrag(int finger) const;
    // Gives up a touch in progress: what it pressed is cancelled (no click on release) and the
    // rest of the touch is ignored here.
    void LetGo(int finger);

    // Buttons that are showing, interactable and not covered, with their centres, in drawing order.
    std::vector<ButtonInfo> FindButtons() const;
    // A button by field name, shown or not (scroll it into view before tapping it).
    Button* FindButton(std::string_view fieldName) const;
    // Scrolls every scroll view above `target` so that it shows, and lays out again.
    void ScrollIntoView(Object& target);

    // The touch target under the window pixel `p`, as the last pass laid it out, or nullptr.
    Object* HitTest(Vec2 p) const;

    float Scale() const { return scale_; } // window pixels per reference pixel
    Rect Area() const { return area_; }    // the canvas in window pixels
    Vec2 Size() const { return size_; }    // the canvas in reference pixels
    UiResources& Resources() const { return *resources_; }
    const CanvasSettings& Settings() const { return settings_; }

    void Focus(Behaviour* target);
    Behaviour* Focused() const { return focus_.Get(); }

private:
    struct Hit {
        Ref<Object> object;
        Rect rect;      // upright window pixels
        Rect clip;      // window pixels
        Affine2 unturn; // from window pixels back to the upright rectangle's
    };
    struct Finger {
        Ref<Behaviour> press;
        Ref<Behaviour> drag;
        bool dragging = false;
        Vec2 pressPosition{0.0f};
        Vec2 last{0.0f};
    };
    struct TraverseState {
        float alpha = 1.0f;
        bool blocks = true;
        Rect clip;
        Vec2 offset{0.0f};
        Affine2 transform; // the turn of the objects above, for those without a rectangle
    };

    void RunLayout(Vec2 windowPixels);
    void LayoutObject(Object& object, const Rect& rect, const ScreenMap& parentMap,
                      const Affine2& parentTurn);
    Rect ChildRect(Object& child, const Rect& parentRect);
    Vec2 Preferred(Object& object, float widthHint);
    void Traverse(Object& object, TraverseState state, BatchBuilder* batch);
    void TraverseHere(Object& object, TraverseState state, BatchBuilder* batch);
    void TraverseAll(TraverseState state, BatchBuilder* batch);
    Behaviour* TargetAbove(Object* object, bool dragOnly) const;

    UiResources* resources_;
    CanvasSettings settings_;
    Vec4 safeInsets_{0.0f};
    Vec2 window_{0.0f};
    float scale_ = 1.0f;
    Rect area_;
    Vec2 size_{0.0f};
    std::vector<Hit> hits_;
    struct Deferred {
        Ref<Object> object;
        Ref<Object> anchor;
        TraverseState state;
    };
    std::vector<Deferred> deferred_; // subtrees waiting for their anchor in the pass under way
    std::map<int, Finger> fingers_;
    Ref<Behaviour> focus_;
};

} // namespace eng::ui
