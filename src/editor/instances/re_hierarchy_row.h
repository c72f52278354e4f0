#pragma once
// One row of the workspace hierarchy: an indent of 20 units per level, a "+" or "-" toggle that
// expands the row (left button), and the name, green while selected, that selects the object on
// a click with any mouse button.

namespace fq {

class REBaseInstance;

void DrawHierarchyRow(REBaseInstance& object, int level);

} // namespace fq
