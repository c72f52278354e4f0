#pragma once
// The body of a tile content object's inspector: the standard rectangle left of the hierarchy
// panel, under the inspector header, drawn as a boxed panel with a vertical scroll view, and the
// hover test that tells the editor the pointer is over it. Sizes are virtual units.

#include "engine/core/math.h"
#include "engine/ui/rect.h"

#include <string_view>

namespace fq {

class REBaseInstance;

// With W x H the virtual screen: left = W - 240 - 270, top = H - 700 + 32, 270 x 668.
eng::ui::Rect REStandardInspectorRect();
// The rectangle before the screen is known: the virtual screen (or the reference one) less
// 510 across and 668 down.
eng::ui::Rect REInitialInspectorRect();

// Opens the panel for `owner` at `rect`; its vertical scroll is kept in `scroll`. Always pair
// with EndInspectorArea.
void BeginInspectorArea(const REBaseInstance& owner, const eng::ui::Rect& rect, std::string_view name);
void EndInspectorArea(eng::Vec2& scroll);

// A count typed into a number field: its whole part (toward zero), held inside what an int holds.
int REFieldCount(float value);

// Whether the pointer lies in `rect` (left and top edges in, right and bottom out).
bool REPointerInside(const eng::ui::Rect& rect);

// The same area at the rectangle every inspector of a tile's content shares
// (RETileInstance::InspectorRect). Begins the area's window (`owner` makes its id unique). With `scroll`, its
// contents scroll vertically and the position is kept in `*scroll`. Always pair with EndInspectorArea.
void BeginInspectorArea(const void* owner, eng::Vec2* scroll);
// Ends the area; true when the pointer lies inside the rectangle (left and top edges inside,
// right and bottom out).
bool EndInspectorArea(eng::Vec2* scroll);

} // namespace fq
