#pragma once
// A text style of the editor's interface: the colour its labels and buttons are drawn in. The
// skin's default is plain white text.

#include "engine/core/math.h"

namespace fq {

struct REGUIStyle {
    eng::Vec4 textColor{1.0f}; // red, green, blue, alpha in 0..1
};

} // namespace fq
