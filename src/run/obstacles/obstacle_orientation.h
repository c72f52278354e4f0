/*
 * Chooses one of three frames from the cell's kind, then turns positions by quarter turns about y
 * and adds the matching yaw to rotations. Each position function and its row in the yaw table
 * describe the same turn and must be changed together, or a model's place and its facing would no
 * longer agree.
 */
#pragma once
// Turning a tile's north-facing node into a cell's frame. Junction and left-turn cells have
// their own frame, right-turn cells another; every other cell turns with its direction.

#include "engine/core/math.h"
#include "run/levels/cell_kinds.h"

namespace fq {

enum class NodeFrame { Standard, Junction, CornerRight };

constexpr NodeFrame NodeFrameOf(enCellType type) {
    return type == enCellType::Junction || type == enCellType::Junction_Turn_Left ? NodeFrame::Junction
           : type == enCellType::Junction_Turn_Right                              ? NodeFrame::CornerRight
                                                                                  : NodeFrame::Standard;
}

// East is a quarter turn: a point 5 ahead, (0, 0, 5), becomes (5, 0, 0), which fits the yaw of 90
// in the table. North falls to the default and leaves the point as it is.
inline eng::Vec3 ReOrient(enCellDir dir, eng::Vec3 p) {
    switch (dir) {
    case enCellDir::East:
        return {p.z, p.y, -p.x};
    case enCellDir::West:
        return {-p.z, p.y, p.x};
    case enCellDir::South:
        return {-p.x, p.y, -p.z};
    default:
        return p;
    }
}
// One quarter turn further than ReOrient: north already turns by 90 degrees, and west, at 270 +
// 90, comes round to no turn.
inline eng::Vec3 JunctionReOrient(enCellDir dir, eng::Vec3 p) {
    switch (dir) {
    case enCellDir::North:
        return {p.z, p.y, -p.x};
    case enCellDir::East:
        return {-p.x, p.y, -p.z};
    case enCellDir::South:
        return {-p.z, p.y, p.x};
    default:
        return p;
    }
}
// One quarter turn back from ReOrient, so east, at 90 - 90, is the case left unturned.
inline eng::Vec3 CornerRightReOrient(enCellDir dir, eng::Vec3 p) {
    switch (dir) {
    case enCellDir::North:
        return {-p.z, p.y, p.x};
    case enCellDir::West:
        return {-p.x, p.y, -p.z};
    case enCellDir::South:
        return {p.z, p.y, -p.x};
    default:
        return p;
    }
}

// Rotations keep x and z and turn about y, in degrees.
inline float YawFor(NodeFrame frame, enCellDir dir) {
    static constexpr float kYaw[3][4] = {
        {0, 90, 270, 180}, // standard: North, East, West, South
        {90, 180, 0, 270}, // junction
        {270, 0, 180, 90}, // corner right
    };
    // The direction's number picks the column, so the table depends on the enum's order; a number
    // outside 0 to 3 gives no turn.
    const int d = static_cast<int>(dir);
    return d >= 0 && d < 4 ? kYaw[static_cast<int>(frame)][d] : 0.0f;
}
inline eng::Vec3 RotReOrient(enCellDir dir, eng::Vec3 r) {
    return {r.x, r.y + YawFor(NodeFrame::Standard, dir), r.z};
}
inline eng::Vec3 JunctionRotReOrient(enCellDir dir, eng::Vec3 r) {
    return {r.x, r.y + YawFor(NodeFrame::Junction, dir), r.z};
}
inline eng::Vec3 CornerRightRotReOrient(enCellDir dir, eng::Vec3 r) {
    return {r.x, r.y + YawFor(NodeFrame::CornerRight, dir), r.z};
}

inline eng::Vec3 PositionInFrame(NodeFrame frame, enCellDir dir, eng::Vec3 p) {
    switch (frame) {
    case NodeFrame::Junction:
        return JunctionReOrient(dir, p);
    case NodeFrame::CornerRight:
        return CornerRightReOrient(dir, p);
    default:
        return ReOrient(dir, p);
    }
}
inline eng::Vec3 RotationInFrame(NodeFrame frame, enCellDir dir, eng::Vec3 r) {
    return {r.x, r.y + YawFor(frame, dir), r.z};
}

} // namespace fq
