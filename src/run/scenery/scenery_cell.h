#pragma once
// What scenery that belongs to a track cell knows of it, and what moving scenery asks of the
// runner. The cell itself is only compared, never followed.

#include "engine/core/math.h"
#include "run/levels/cell_kinds.h"

namespace fq {

class stCell;

// Half a cell's length: a cell spans its centre +- this along its direction of travel.
inline constexpr float kSceneryCellHalfLength = 19.995f;
inline constexpr float kSceneryCellLength = 39.99f;

struct SceneryCell {
    const stCell* cell = nullptr; // which cell, to compare with the runner's
    eng::Vec3 position{0.0f};     // its centre
    enCellDir direction = enCellDir::North;
};

// The runner as scenery sees it; the defaults answer "no runner", so nothing moves.
class SceneryRunnerView {
public:
    virtual ~SceneryRunnerView() = default;
    virtual const stCell* CurrentCell() const { return nullptr; }
    // Progress through the current cell, 0 at its start to 1 at its end.
    virtual float PlayerTimer() const { return 0.0f; }
};

} // namespace fq
