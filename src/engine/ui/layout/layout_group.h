#pragma once
// Layout rules, one class each: a group places its active children (those with a rectangle and
// not marked to ignore layout) inside its own rectangle less padding, overriding their anchors.
// Layout is deferred: the canvas runs every rule once per pass, before drawing or touch tests,
// so changing a child or its size costs nothing until then.

#include "engine/scene/behaviour.h"
#include "engine/ui/rect.h"

#include <vector>

namespace eng::ui {

struct LayoutItem {
    Vec2 preferred{0.0f};
    Vec2 flexible{0.0f}; // share of spare room along each axis, 0: none
};

enum class LayoutAlign { Start, Center, End };

class LayoutGroup : public Behaviour {
public:
    Vec4 padding{0.0f}; // left, top, right, bottom
    float spacing = 0.0f;

    // One rectangle per item, within `rect`.
    virtual std::vector<Rect> Arrange(const Rect& rect, const std::vector<LayoutItem>& items) const = 0;
    // The size the group wants for these items (padding included).
    virtual Vec2 Preferred(const std::vector<LayoutItem>& items) const = 0;

protected:
    Rect Inner(const Rect& r) const {
        return {r.min + Vec2(padding.x, padding.y),
                glm::max(r.size - Vec2(padding.x + padding.z, padding.y + padding.w), Vec2(0.0f))};
    }
};

// Overrides what a layout group reads from one child.
class LayoutElement : public Behaviour {
public:
    Vec2 preferred{-1.0f}; // per axis; negative: from the rectangle's size
    Vec2 flexible{0.0f};
    bool ignoreLayout = false;
};

// Sizes its own rectangle to what its content wants: its layout group's preferred size, or its
// label's text.
class ContentSizeFit : public Behaviour {
public:
    bool fitWidth = false;
    bool fitHeight = true;
    // With fitWidth, the widest it grows (negative: no limit); a label held to it shrinks its
    // text to fit, as labels do.
    float maxWidth = -1.0f;
};

// Children in a row, left to right.
class RowLayout : public LayoutGroup {
public:
    LayoutAlign align = LayoutAlign::Start;       // along the row, when there is room to spare
    LayoutAlign crossAlign = LayoutAlign::Center; // up and down
    bool stretchHeight = false;                   // children take the row's full height

    std::vector<Rect> Arrange(const Rect& rect, const std::vector<LayoutItem>& items) const override;
    Vec2 Preferred(const std::vector<LayoutItem>& items) const override;
};

// Children in a column, top to bottom.
class ColumnLayout : public LayoutGroup {
public:
    LayoutAlign align = LayoutAlign::Start;
    LayoutAlign crossAlign = LayoutAlign::Center;
    bool stretchWidth = false;

    std::vector<Rect> Arrange(const Rect& rect, const std::vector<LayoutItem>& items) const override;
    Vec2 Preferred(const std::vector<LayoutItem>& items) const override;
};

// Children in cells of one size, row by row.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100.0f};
    Vec2 cellSpacing{0.0f};
    int columns = 0;                         // 0: as many as fit the width
    LayoutAlign align = LayoutAlign::Center; // of the whole grid across the width

    std::vector<Rect> Arrange(const Rect& rect, const std::vector<LayoutItem>& items) const override;
    Vec2 Preferred(const std::vector<LayoutItem>& items) const override;
    int ColumnsFor(float width) const;
};

} // namespace eng::ui
