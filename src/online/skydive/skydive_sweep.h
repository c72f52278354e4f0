#pragma once
// Whether a diver moving in a straight line from `from` to `to` in one frame passed through a
// pick-up's trigger window: an open box of `halfDepth` along z and `halfWidth` along x around
// `centre` (y is not compared). A point test at the frame's end alone would skip a window that
// is shallower than one frame's travel (0.4 units against 0.5 at 15 units a second and 30 frames).

#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace fq {

inline bool SweptHit(eng::Vec3 from, eng::Vec3 to, eng::Vec3 centre, float halfDepth, float halfWidth) {
    const float dz = to.z - from.z;
    float t0 = 0.0f, t1 = 1.0f;
    if (std::abs(dz) < 1e-7f) {
        if (!(std::abs(to.z - centre.z) < halfDepth))
            return false;
    } else {
        float a = (centre.z - halfDepth - from.z) / dz, b = (centre.z + halfDepth - from.z) / dz;
        if (a > b)
            std::swap(a, b);
        if (!(a < 1.0f && b > 0.0f))
            return false;
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    // x moves linearly over the part of the path inside the window: it hits when that part comes
    // within the half width anywhere.
    const float xa = from.x + (to.x - from.x) * t0 - centre.x;
    const float xb = from.x + (to.x - from.x) * t1 - centre.x;
    if ((xa < 0.0f) != (xb < 0.0f))
        return true;
    return std::min(std::abs(xa), std::abs(xb)) < halfWidth;
}

} // namespace fq
