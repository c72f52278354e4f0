#pragma once
// What each obstacle kind asks of the runner, from its model's collision volumes: half its depth
// along the track, the move that gets past it, and, for what the runner can ride on top of, the
// height of its top. The catalogue test times the required moves with it.

#include "run/levels/cell_kinds.h"
#include "run/levels/obstacle_type.h"

#include <optional>

namespace fq::catalogue {

enum class Move {
    None, // nothing to do: run through, under or over it, or a pad on the ground
    Jump,
    Slide,
    Lane, // change lane
};

struct KindGeometry {
    ZRObstacleType kind;
    float halfDepth; // along z, from the middle of the model
    Move move;
    float top = 0; // what the runner can stand on (lorries, containers): its height
};

using T = ZRObstacleType;

// Every kind with a model. SMASHABLE_CRATE and the three STAIRS_PLATFORM kinds have none.
inline constexpr KindGeometry kGeometry[] = {
    {T::JUMP_GENERIC_1, 0.6f, Move::Jump},
    {T::JUMP_GENERIC_2, 0.6f, Move::Jump},
    {T::JUMP_GENERIC_3, 0.6f, Move::Jump},
    {T::JUMP_GENERIC_DYNAMIC, 0.6f, Move::Jump},
    {T::JUMP_SUB_1, 0.6f, Move::Jump},
    {T::JUMP_SUB_2, 0.6f, Move::Jump},
    {T::JUMP_SUB_3, 0.6f, Move::Jump},
    {T::STACKABLE_GENERIC, 0.6f, Move::Jump},
    {T::ROOF_JUMP_1, 0.6f, Move::Jump},
    {T::ROOF_JUMP_2, 0.6f, Move::Jump},
    {T::BARREL_ROLLING, 0.62f, Move::Jump},
    {T::SMASHABLE_AMMO, 0.62f, Move::Jump},
    {T::STAIRS_WALL_1, 0.62f, Move::Jump},
    {T::SLIDING_DOOR_VERT_BOTTOM, 0.16f, Move::Jump},
    {T::FULL_WIDTH_GENERIC, 0.8f, Move::Jump},
    {T::FULL_WIDTH_SUB, 0.8f, Move::Jump},
    {T::ROOF_3_LANE, 0.8f, Move::Jump},
    {T::RAILING_FRONT_1, 0.05f, Move::Jump},
    {T::RAILING_FRONT_2, 0.05f, Move::Jump},
    {T::RAILING_FRONT_3, 0.05f, Move::Jump},
    {T::SLIDE_GENERIC, 0.35f, Move::Slide},
    {T::ROOF_SLIDE, 0.35f, Move::Slide},
    {T::SLIDING_DOOR_VERT_TOP, 0.35f, Move::Slide},
    {T::ROOF_STICK_OUT_BIT, 0.75f, Move::Slide},
    {T::ROOF_STICK_OUT_BIT_3LANE, 0.75f, Move::Slide},
    {T::ROOF_STICK_OUT_BIT_3LANE_DOUBLE, 1.4f, Move::Slide},
    {T::BLOCK_GENERIC, 1.1f, Move::Lane},
    {T::BLOCK_SUB, 1.1f, Move::Lane},
    {T::BLOCK_GENERIC_DYNAMIC, 0.2f, Move::Lane},
    {T::SLIDING_DOOR, 0.2f, Move::Lane},
    {T::SLIDING_DOOR_HORI_LEFT, 0.2f, Move::Lane},
    {T::SLIDING_DOOR_HORI_RIGHT, 0.2f, Move::Lane},
    {T::SUBURB_DOOR, 0.8f, Move::Lane},
    {T::SMASHABLE_DOOR, 0.8f, Move::Lane},
    {T::COLLAPSE_GENERIC, 0.8f, Move::Lane},
    {T::BLOCK_GENERIC_LEFT, 0.7f, Move::Lane},
    {T::BLOCK_GENERIC_RIGHT, 0.7f, Move::Lane},
    {T::ISLAND_LEFT, 4.0f, Move::Lane},
    {T::ISLAND_CENTRE, 4.0f, Move::Lane},
    {T::ISLAND_RIGHT, 4.0f, Move::Lane},
    {T::BLOCK_COOLING_UNIT, 1.1f, Move::Lane},
    {T::ROOF_BLOCK, 1.1f, Move::Lane},
    {T::ROOF_BLOCK_LEFT, 1.1f, Move::Lane},
    {T::ROOF_BLOCK_RIGHT, 1.1f, Move::Lane},
    {T::ROOF_BLOCK_CENTRE, 1.1f, Move::Lane},
    {T::WATCHTOWER, 1.3f, Move::Lane},
    {T::WATCHTOWER_COLLAPSE, 1.3f, Move::Lane},
    {T::LIGHTNING_STRIKE, 0.7f, Move::Lane},
    {T::ENEMY_NORMAL, 0.5f, Move::Lane},
    {T::ENEMY_WACKY, 0.5f, Move::Lane},
    {T::ENEMY_BRUTE, 0.55f, Move::Lane},
    {T::STAIRS_WALL_2, 1.21f, Move::Lane},
    {T::STAIRS_WALL_3, 1.81f, Move::Lane},
    {T::VEHICLE_CAR_1, 1.81f, Move::Lane},
    {T::VEHICLE_VAN_1, 2.22f, Move::Lane},
    {T::VEHICLE_LONG_0, 3.9f, Move::Lane, 2.6f},
    {T::VEHICLE_LONG_SAFE, 3.9f, Move::Lane, 2.6f},
    {T::VEHICLE_LONG_1, 2.65f, Move::Lane, 2.6f},
    {T::VEHICLE_LONG_2, 4.3f, Move::Lane, 2.6f},
    {T::VEHICLE_LONG_3, 5.95f, Move::Lane, 2.6f},
    {T::VEHICLE_LONG_4, 7.6f, Move::Lane, 2.6f},
    {T::VEHICLE_LONG_5, 9.25f, Move::Lane, 2.6f},
    {T::VEHICLE_LONG_6, 10.9f, Move::Lane, 2.6f},
    {T::VEHICLE_LONG_7, 12.55f, Move::Lane, 2.6f},
    {T::VEHICLE_LONG_WALLRUN, 7.6f, Move::Lane, 2.6f},
    {T::CONTAINER_C_1, 1.72f, Move::Lane, 2.6f},
    {T::CONTAINER_C_2, 3.38f, Move::Lane, 2.6f},
    {T::CONTAINER_C_4, 6.67f, Move::Lane, 2.6f},
    {T::CONTAINER_C_6, 9.98f, Move::Lane, 2.6f},
    {T::CONTAINER_WALLRUN, 6.67f, Move::Lane, 2.6f},
    // Open at both ends: run through, or along the top.
    {T::CONTAINER_O_1, 1.67f, Move::None, 2.6f},
    {T::CONTAINER_O_2, 3.33f, Move::None, 2.6f},
    {T::CONTAINER_O_4, 6.62f, Move::None, 2.6f},
    {T::CONTAINER_O_6, 9.93f, Move::None, 2.6f},
    // Decks on legs: under them or on them.
    {T::PLATFORM_1, 1.67f, Move::None, 2.6f},
    {T::PLATFORM_2, 3.32f, Move::None, 2.6f},
    {T::PLATFORM_4, 6.62f, Move::None, 2.6f},
    {T::PLATFORM_6, 9.92f, Move::None, 2.6f},
    {T::PLATFORM_1_INVISIBLE, 1.65f, Move::None, 2.6f},
    {T::RAMP_LOW, 3.0f, Move::None, 1.0f},
    {T::RAMP_MID, 3.0f, Move::None, 1.8f},
    {T::RAMP_HIGH, 3.0f, Move::None, 2.6f},
    {T::SPEED_BOOST, 1.3f, Move::None},
    {T::SPEED_BOOST_DOUBLE, 1.3f, Move::None},
    {T::SPEED_BOOST_TRIPLE, 1.3f, Move::None},
    {T::SPEED_DECREASE, 1.3f, Move::None},
    {T::SPEED_DECREASE_DOUBLE, 1.3f, Move::None},
    {T::SPEED_DECREASE_TRIPLE, 1.3f, Move::None},
    {T::SPRING, 1.3f, Move::None},
    {T::PORTAL_SINGLE_LANE, 0.2f, Move::None},
    {T::PORTAL_ALL_LANES, 0.2f, Move::None},
    {T::MEGA_RAMP_BILLBOARD, 0.2f, Move::None},      // high over the ramp
    {T::WALL_RUNNING_ARROWS_LEFT, 2.0f, Move::None}, // at the track's edge
    {T::WALL_RUNNING_ARROWS_RIGHT, 2.0f, Move::None},
    // Rails between the lanes.
    {T::RAILING_SIDE_1, 2.22f, Move::None},
    {T::RAILING_SIDE_2, 4.44f, Move::None},
    {T::RAILING_SIDE_3, 6.66f, Move::None},
    {T::RAILING_SIDE_4, 8.88f, Move::None},
    {T::RAILING_SIDE_5, 11.1f, Move::None},
    {T::RAILING_SIDE_6, 13.32f, Move::None},
    {T::RAILING_SIDE_7, 15.54f, Move::None},
    {T::RAILING_SIDE_8, 17.76f, Move::None},
    {T::RAILING_SIDE_9, 19.98f, Move::None},
};

// The fourth model of the plain straight carries a low pipe over the middle lane: its mouth stops
// a runner on its feet, and the slide into it is held to its far end.
inline constexpr int kPipeStraightVariation = 3;
inline constexpr float kPipeFront = -8.3f, kPipeBack = 10.0f;

inline bool HasPipe(enCellType type, int variation) {
    return type == enCellType::Run && variation == kPipeStraightVariation;
}

inline std::optional<KindGeometry> GeometryOf(ZRObstacleType kind) {
    for (const KindGeometry& g : kGeometry)
        if (g.kind == kind)
            return g;
    return std::nullopt;
}

} // namespace fq::catalogue
