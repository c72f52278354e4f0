#pragma once
// Rows of the obstacle and switch inspectors.

#include <string_view>

namespace fq {

// The label, then a tick box without a caption near the row's right end (the inspector's width
// less 30 units from the row's start). True when a click changed `value`. The box is noted for
// the driver under the label's text, after the label itself.
bool InspectorCheckboxRow(std::string_view label, bool& value);

} // namespace fq
