#pragma once
// A small retained tree of controls drawn with the immediate-mode interface, laid out on a
// 640 x 960 design screen and scaled to the real one (DrawingSettings). A screen builds a tree,
// calls OnUpdate with the screen rectangle every frame and OnDraw with the same rectangle while
// the interface is drawn. Rectangles are in pixels from the top left.

#include "engine/core/math.h"

#include <memory>
#include <string>
#include <vector>

namespace fq {

struct GUIRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const GUIRect&) const = default;
    // Whether the two overlap along x.
    bool OverlapsHorizontally(const GUIRect& o) const { return x < o.x + o.width && o.x < x + width; }
    bool Contains(eng::Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

// How a design rectangle is scaled to the screen.
enum class WFScaleType {
    Width = 0,  // all four values times the width multiplier
    Height = 1, // all four times the height multiplier
    Both = 2,   // x and width times the width multiplier, y and height times the height one
    NoScale = 3,
};

// How a text or button looks; the interface's own look where a colour is left at zero alpha.
struct GUIStyle {
    eng::Vec4 textColour{1.0f};
    eng::Vec4 background{0.0f};
};

class GUIControl {
public:
    static inline bool IsMouseOverLink = false; // set while the pointer is over a drawn button
    static constexpr float ScaleSpeed = 5.0f;
    static constexpr float ScaleDefaultVelocity = 1.0f;
    static constexpr float ScaleGravity = 0.4f;

    GUIControl() = default;
    GUIControl(const GUIControl&) = delete;
    GUIControl& operator=(const GUIControl&) = delete;
    virtual ~GUIControl() = default;

    virtual void OnUpdate(const GUIRect& rect) { OnUpdate(rect, eng::Vec2(0.0f)); }
    virtual void OnUpdate(const GUIRect& rect, eng::Vec2 anchor);
    virtual void OnDraw(const GUIRect& rect);
    virtual void OnActivated() {}

    bool Active() const { return m_Active; }
    void SetActive(bool active);
    // Appends the child and returns it.
    template <class T> T& AddChild(std::unique_ptr<T> child) {
        T& ref = *child;
        Children.push_back(std::move(child));
        return ref;
    }
    void SetActiveRecursively(bool active);

    static GUIRect ScaleRectByScaleType(const GUIRect& rect, WFScaleType type);
    // The control's place inside `parent`: its own offset, plus the anchor's share of the room
    // left beside it.
    static GUIRect Place(const GUIRect& control, const GUIRect& parent, eng::Vec2 anchor);

    // Seconds of the current frame, which the owning screen sets before updating the tree.
    static void SetFrameTime(float seconds) { frameTime_ = seconds; }
    static float FrameTime() { return frameTime_; }

    const GUIRect& DrawRectangle() const { return m_DrawRectangle; }
    const GUIRect& ControlRectangle() const { return m_ControlRectangle; }

    GUIRect m_DrawRectangle;
    GUIRect m_ControlRectangle;
    std::vector<std::unique_ptr<GUIControl>> Children;
    size_t m_ChildrenCount = 0, i = 0; // during a pass: the number of children and the current one
    bool m_Active = true;
    eng::Vec2 Anchor{0.0f};

protected:
    void UpdateChildren(const GUIRect& rect);
    void DrawChildren(const GUIRect& rect);

private:
    static inline float frameTime_ = 0.0f;
};

} // namespace fq
