/*
 * Turns the collision areas, given as fractions of the cell's length and a lean across it, into
 * world-space corner pairs for drawing. DrawAreas first clamps the stored areas in place, then
 * builds each corner unrotated around the object and turns it about the object's position.
 */
#include "run/scenery/cell_collision_manager.h"

#include "engine/scene/object.h"
#include "run/track/st_cell.h"

#include <algorithm>

namespace fq {

// Each value is clamped on its own, so a start larger than its end stays that way.
void CellCollisionManager::ForceConstraints() {
    for (CellCollisionArea& area : CollisionAreas) {
        area.LengthStart = std::clamp(area.LengthStart, 0.0f, 1.0f);
        area.LengthEnd = std::clamp(area.LengthEnd, 0.0f, 1.0f);
        area.LeanStart = std::clamp(area.LeanStart, -MaxLean, MaxLean);
        area.LeanEnd = std::clamp(area.LeanEnd, -MaxLean, MaxLean);
    }
}

eng::Vec3 CellCollisionManager::RotateAroundPoint(eng::Vec3 point, eng::Vec3 pivot, eng::Quat rotation) {
    return pivot + rotation * (point - pivot);
}

std::vector<CellCollisionManager::AreaBox> CellCollisionManager::DrawAreas() {
    ForceConstraints();
    const eng::Object& self = GetObject();
    const eng::Vec3 position = self.Position();
    const eng::Quat rotation = self.Rotation();
    // Lean runs towards -x, length from the cell's start (+z end of a north-facing cell) onwards.
    auto corner = [&](float lean, float length, float height) {
        // Length 0.25 lands a quarter cell on the +z side of the centre and 0.75 a quarter cell on
        // the -z side, so `from` is not the smaller corner on every axis.
        const eng::Vec3 point{position.x - lean, position.y + height,
                              position.z + kCellSpacing * 0.5f - kCellSpacing * length};
        return RotateAroundPoint(point, position, rotation);
    };
    std::vector<AreaBox> boxes;
    for (CellCollisionArea& area : CollisionAreas) {
        area.color = eng::Vec4(1.0f, 0.92f, 0.016f, 1.0f); // yellow
        boxes.push_back({corner(area.LeanStart, area.LengthStart, 0.0f),
                         corner(area.LeanEnd, area.LengthEnd, BoxHeight), area.color});
    }
    return boxes;
}

} // namespace fq
