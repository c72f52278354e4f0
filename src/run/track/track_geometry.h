#pragma once
// The track's directions of travel in the world: North is +z, East +x, West -x, South -z; a cell's
// model turns about the vertical axis by 0, 90, 180 or 270 degrees for North, East, South, West.

#include "engine/core/math.h"
#include "run/levels/cell_kinds.h"

namespace fq {

constexpr bool IsTravelDirection(enCellDir direction) {
    return direction == enCellDir::North || direction == enCellDir::East || direction == enCellDir::West ||
           direction == enCellDir::South;
}

// One unit along the direction; zero for a direction that is not one of travel.
inline eng::Vec3 DirectionVector(enCellDir direction) {
    switch (direction) {
    case enCellDir::North:
        return {0.0f, 0.0f, 1.0f};
    case enCellDir::East:
        return {1.0f, 0.0f, 0.0f};
    case enCellDir::West:
        return {-1.0f, 0.0f, 0.0f};
    case enCellDir::South:
        return {0.0f, 0.0f, -1.0f};
    default:
        return {0.0f, 0.0f, 0.0f};
    }
}

// Degrees about the vertical axis; 0 for a direction that is not one of travel.
constexpr float DirectionYaw(enCellDir direction) {
    switch (direction) {
    case enCellDir::East:
        return 90.0f;
    case enCellDir::South:
        return 180.0f;
    case enCellDir::West:
        return 270.0f;
    default:
        return 0.0f;
    }
}

constexpr enCellDir TurnRight(enCellDir direction) {
    switch (direction) {
    case enCellDir::North:
        return enCellDir::East;
    case enCellDir::East:
        return enCellDir::South;
    case enCellDir::South:
        return enCellDir::West;
    case enCellDir::West:
        return enCellDir::North;
    default:
        return direction;
    }
}

constexpr enCellDir TurnLeft(enCellDir direction) {
    switch (direction) {
    case enCellDir::North:
        return enCellDir::West;
    case enCellDir::West:
        return enCellDir::South;
    case enCellDir::South:
        return enCellDir::East;
    case enCellDir::East:
        return enCellDir::North;
    default:
        return direction;
    }
}

} // namespace fq
