#pragma once
// The area every inspector of the hierarchy's objects is drawn in: the shared inspector
// rectangle (RETileInstance::InspectorRect), in the box style, under the inspector header.

#include "engine/core/math.h"

namespace fq {

// Begins the area's window (`owner` makes its id unique). With `scroll`, its contents scroll
// vertically and the position is kept in `*scroll`. Always pair with EndInspectorArea.
void BeginInspectorArea(const void* owner, eng::Vec2* scroll);
// Ends the area; true when the pointer lies inside the rectangle (left and top edges inside,
// right and bottom out).
bool EndInspectorArea(eng::Vec2* scroll);

} // namespace fq
