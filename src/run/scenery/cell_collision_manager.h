#pragma once
// An authoring aid: the collision areas of a tile drawn as boxes over its cell. An area spans a
// part of the cell's length (0 at its start to 1 at its end) and of its width (lean -1.5 to
// 1.5, the outer lanes).

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace fq {

struct CellCollisionArea {
    float LengthStart = 0.0f, LengthEnd = 0.0f; // 0 to 1 along the cell
    float LeanStart = 0.0f, LeanEnd = 0.0f;     // -1.5 to 1.5 across it
    eng::Vec4 color{1.0f};
    bool Jumpable = false;
    bool Duckable = false;
};

class CellCollisionManager final : public eng::Behaviour {
public:
    static constexpr float MaxLean = 1.5f;
    static constexpr float BoxHeight = 0.6f;

    // Two opposite corners of an area's box, in world space.
    struct AreaBox {
        eng::Vec3 from{0.0f}, to{0.0f};
        eng::Vec4 color{1.0f};
    };

    std::vector<CellCollisionArea> CollisionAreas;

    // Keeps every area inside the cell.
    void ForceConstraints();
    // The boxes to draw, after ForceConstraints; each area turns yellow.
    std::vector<AreaBox> DrawAreas();
    static eng::Vec3 RotateAroundPoint(eng::Vec3 point, eng::Vec3 pivot, eng::Quat rotation);
};

} // namespace fq
