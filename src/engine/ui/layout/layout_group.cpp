/*
 * Computes rectangles for the children of rows, columns and grids, and the size each group would
 * like to have. Rows and columns share ArrangeLine and LinePreferred, which work on an axis
 * number, 0 for x and 1 for y, so a column is a row with the axes exchanged. Grids use their fixed
 * cell size and take only the number of items into account. Arrange returns one rectangle per
 * item, in the order of the items.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {
namespace {

float AlignOffset(LayoutAlign a, float room) {
    switch (a) {
    case LayoutAlign::Start:
        return 0.0f;
    case LayoutAlign::Center:
        return room * 0.5f;
    case LayoutAlign::End:
        return room;
    }
    return 0.0f;
}

// Places items along `axis` (0: x, 1: y) of `inner`.
std::vector<Rect> ArrangeLine(const Rect& inner, const std::vector<LayoutItem>& items, int axis,
                              float spacing, LayoutAlign align, LayoutAlign crossAlign, bool stretchCross) {
    const int cross = 1 - axis;
    float total = 0.0f, flex = 0.0f;
    for (const LayoutItem& it : items) {
        total += it.preferred[axis];
        flex += it.flexible[axis];
    }
    if (!items.empty())
        total += spacing * static_cast<float>(items.size() - 1);
    const float spare = inner.size[axis] - total;
    // With 100 of room and two items of 20 spaced by 10, 50 is spare, so centring starts at 25.
    // Flexible items use up the spare room themselves, so the line then starts at the edge; a line
    // that is too long starts there as well.
    float pos = inner.min[axis] + (flex > 0.0f ? 0.0f : AlignOffset(align, std::max(0.0f, spare)));
    std::vector<Rect> out;
    out.reserve(items.size());
    for (const LayoutItem& it : items) {
        float length = it.preferred[axis];
        // Spare room is shared by weight: 50 spare over weights 1 and 3 adds 12.5 and 37.5. When
        // room is short nothing shrinks, and the items run past the end.
        if (flex > 0.0f && spare > 0.0f)
            length += spare * it.flexible[axis] / flex;
        const float crossLength = stretchCross ? inner.size[cross] : it.preferred[cross];
        Rect r;
        r.min[axis] = pos;
        r.size[axis] = length;
        r.size[cross] = crossLength;
        // The room is not clamped here, so an item larger than the group gets a negative offset:
        // centred, it sticks out equally on both sides.
        r.min[cross] = inner.min[cross] + AlignOffset(crossAlign, inner.size[cross] - crossLength);
        out.push_back(r);
        pos += length + spacing;
    }
    return out;
}

Vec2 LinePreferred(const std::vector<LayoutItem>& items, int axis, float spacing, const Vec4& padding) {
    Vec2 size(0.0f);
    for (const LayoutItem& it : items) {
        size[axis] += it.preferred[axis];
        size[1 - axis] = std::max(size[1 - axis], it.preferred[1 - axis]);
    }
    if (!items.empty())
        size[axis] += spacing * static_cast<float>(items.size() - 1);
    // Padding is left, top, right, bottom, so x and z add to the width, y and w to the height.
    return size + Vec2(padding.x + padding.z, padding.y + padding.w);
}

} // namespace

std::vector<Rect> RowLayout::Arrange(const Rect& rect, const std::vector<LayoutItem>& items) const {
    return ArrangeLine(Inner(rect), items, 0, spacing, align, crossAlign, stretchHeight);
}
Vec2 RowLayout::Preferred(const std::vector<LayoutItem>& items) const {
    return LinePreferred(items, 0, spacing, padding);
}

std::vector<Rect> ColumnLayout::Arrange(const Rect& rect, const std::vector<LayoutItem>& items) const {
    return ArrangeLine(Inner(rect), items, 1, spacing, align, crossAlign, stretchWidth);
}
Vec2 ColumnLayout::Preferred(const std::vector<LayoutItem>& items) const {
    return LinePreferred(items, 1, spacing, padding);
}

int GridLayout::ColumnsFor(float width) const {
    if (columns > 0)
        return columns;
    const float step = cellSize.x + cellSpacing.x;
    // The last column needs no spacing after it, hence the extra spacing in the sum: width 100
    // with cells of 30 and spacing 5 gives 105 / 35 = 3. The limits keep the divisor at 1 or more
    // and the result at one column or more, since Arrange divides by it.
    return std::max(1, static_cast<int>(std::floor((width + cellSpacing.x) / std::max(step, 1.0f))));
}

std::vector<Rect> GridLayout::Arrange(const Rect& rect, const std::vector<LayoutItem>& items) const {
    const Rect inner = Inner(rect);
    const int cols = ColumnsFor(inner.size.x);
    // A grid with fewer items than columns is aligned by the cells it really fills, not by its
    // full width.
    const int used = std::min<int>(cols, static_cast<int>(items.size()));
    const float gridWidth = used * cellSize.x + std::max(0, used - 1) * cellSpacing.x;
    const float x0 = inner.min.x + AlignOffset(align, std::max(0.0f, inner.size.x - gridWidth));
    std::vector<Rect> out;
    out.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const int c = static_cast<int>(i) % cols;
        const int r = static_cast<int>(i) / cols;
        out.push_back(
            {Vec2(x0 + c * (cellSize.x + cellSpacing.x), inner.min.y + r * (cellSize.y + cellSpacing.y)),
             cellSize});
    }
    return out;
}

Vec2 GridLayout::Preferred(const std::vector<LayoutItem>& items) const {
    const int n = static_cast<int>(items.size());
    // No width is known here, so without a fixed column count the grid asks for a single row;
    // Arrange may still wrap it later.
    const int cols = columns > 0 ? columns : std::max(1, n);
    const int used = std::min(cols, n);
    // Rounds up, so that a part-filled row counts: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    return Vec2(used * cellSize.x + std::max(0, used - 1) * cellSpacing.x + padding.x + padding.z,
                rows * cellSize.y + std::max(0, rows - 1) * cellSpacing.y + padding.y + padding.w);
}

} // namespace eng::ui
