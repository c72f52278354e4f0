#pragma once
// Where one segment meets the next: the run clear of forced moves at a segment's start and after
// its last forced move has ended, timed with the runner's own tuning. Two segments that can come
// one after the other must leave half a second between the end of the first one's last move and
// the start of the second one's first, at the fastest speed the run can have there: a segment is
// drawn some cells before the runner meets it, and the speed climbs meanwhile. The
// catalogue test holds every pair to it, and the gauntlet plays the tightest pair.

#include "catalogue_geometry.h"
#include "player/movement/player_movement.h"
#include "run/levels/obstacle_definition.h"
#include "run/levels/wf_segment.h"
#include "run/levels/wf_tile.h"
#include "state/game_constants.h"
#include "state/remote_config/remote_config_data.h"
#include "state/remote_config/remote_config_source.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace fq::catalogue {

inline constexpr float kJoinCell = GameConstants::CellSpacing;
inline constexpr float kJoinTileHalf = kJoinCell / 2;
inline constexpr float kJoinGapSeconds = 0.5f;
// A jump leaves the ground at the jump force and comes down again under gravity, both sped up by
// the movement's time factor; a slide runs out at its rate; a boost pad speeds the run up.
inline constexpr float kFlightSeconds =
    2 * GameConstants::PlayerJumpForce / (PlayerMovement::Gravity * PlayerMovement::TimeFactor);
inline constexpr float kSlideSeconds = 1 / PlayerMovement::SlideRate;
inline constexpr float kBoostFactor = GameConstants::boostpadSpeedMod;

// How far ahead of the runner a segment can begin when the chooser draws it: the track's refill
// asks for a segment while at most four cells stand (the runner's, past its middle, and three
// more) and at most four tiles wait in the queue, and a junction among the cells has built its
// two branch cells besides.
inline constexpr float kCellsAheadWhenDrawn = 0.5f + 3 + 2 + 4;

// The fastest the run can be going `cells` cells after a segment was drawn at a spawn speed of at
// most `drawnAt`, with the game's default speed steps: drawn at the last moment the speed was that
// low, and the speed climbing all the way (a boost pad would only get the runner there sooner,
// with less climb).
inline float SpeedAfter(float drawnAt, float cells) {
    static MapRemoteConfigSource none;
    static const WFRemoteConfigData defaults(&none);
    const std::vector<SpeedIncreaseStep>& steps = defaults.SpeedIncreaseSteps();
    const float top = defaults.SpeedIncreaseMaxSpeed();
    const auto rate = [&](float t) {
        float r = 0;
        for (const SpeedIncreaseStep& s : steps)
            if (t >= s.time)
                r = s.increase;
        return r;
    };
    constexpr float dt = 0.01f;
    float v = defaults.SpeedIncreaseStartingSpeed(), t = 0, x = 0;
    while (v < drawnAt && v < top && t < 3600)
        v += rate(t) * dt, t += dt;
    while (x < cells && v < top && t < 3600)
        x += v * dt, v += rate(t) * dt, t += dt;
    return std::min(std::max(v, drawnAt), top);
}

// The fastest the runner goes through a segment drawn at most at `drawnAt`: at its end, after the
// cells ahead of it when it was drawn and its own.
inline float FastestRunSpeed(const WFSegment& segment, float drawnAt) {
    return SpeedAfter(drawnAt, kCellsAheadWhenDrawn + static_cast<float>(segment.Definitions.size()));
}
// And at its start.
inline float FastestStartSpeed(float drawnAt) {
    return SpeedAfter(drawnAt, kCellsAheadWhenDrawn);
}

// A move the segment forces, from the start of its first tile: where it begins (the obstacle's
// front, or a turn's cell) and where it is over.
struct ForcedMove {
    float start, end;
    Move move; // a turn is taken by the lane the runner is in: a lane move
    std::string what;
};

// Over an obstacle the ramp before it carries the runner up to: nothing to do.
inline bool RiddenFromARamp(const WFTile& tile, float x, float front, const KindGeometry& g) {
    if (g.top <= 0)
        return false;
    for (ZRObstacleDefinition q : tile.Obstacles) {
        const ZRObstacleType k = q.Type();
        if ((k != ZRObstacleType::RAMP_LOW && k != ZRObstacleType::RAMP_MID &&
             k != ZRObstacleType::RAMP_HIGH) ||
            q.PositionNodes.empty())
            continue;
        const auto r = GeometryOf(k);
        float back = -1e9f;
        for (const eng::Vec3& n : q.PositionNodes)
            back = std::max(back, n.z + r->halfDepth);
        if (std::abs(q.PositionNodes[0].x - x) < 0.7f && std::abs(back - front) <= 1.0f &&
            g.top <= r->top + 0.01f)
            return true;
    }
    return false;
}

// At `speed` cells a second. A jump is over at its landing when taken at the last moment (from
// the farthest point its obstacle's front reaches, for one that moves), a slide when it has run
// out (and not before the bar is passed), a lane change where the lane it closed opens again, and
// a turn at the end of its cell, the pipe's slide at its far end. Obstacles a switch opens ask
// nothing.
inline std::vector<ForcedMove> ForcedMoves(const WFSegment& segment, float speed) {
    const float perSecond = speed * kJoinCell;
    std::vector<ForcedMove> moves;
    for (size_t i = 0; i < segment.Definitions.size(); ++i) {
        const WFTile& tile = *segment.Definitions[i];
        const float base = static_cast<float>(i) * kJoinCell + kJoinTileHalf;
        for (ZRObstacleDefinition o : tile.Obstacles) {
            const auto g = GeometryOf(o.Type());
            if (!g || g->move == Move::None || o.linkedObstacle || o.PositionNodes.empty())
                continue;
            float front = 1e9f, back = -1e9f;
            for (const eng::Vec3& n : o.PositionNodes) {
                front = std::min(front, n.z - g->halfDepth);
                back = std::max(back, n.z + g->halfDepth);
            }
            if (RiddenFromARamp(tile, o.PositionNodes[0].x, front, *g))
                continue;
            const float latest = back - 2 * g->halfDepth;
            float end = back;
            if (g->move == Move::Jump)
                end = latest + kFlightSeconds * perSecond;
            else if (g->move == Move::Slide)
                end = std::max(back, latest + kSlideSeconds * perSecond);
            moves.push_back({front + base, end + base, g->move,
                             fmt::format("\"{}\" {} at {:.1f}", tile.Name, o.TypeString(), front)});
        }
        const enCellType type = tile.Type;
        if (type == enCellType::Junction || type == enCellType::Junction_Turn_Left ||
            type == enCellType::Junction_Turn_Right)
            moves.push_back({static_cast<float>(i) * kJoinCell, static_cast<float>(i + 1) * kJoinCell,
                             Move::Lane, fmt::format("the turn \"{}\"", tile.Name)});
        if (HasPipe(type, tile.variation))
            moves.push_back({kPipeFront + base,
                             std::max(kPipeBack, kPipeFront + kSlideSeconds * perSecond) + base, Move::Slide,
                             fmt::format("\"{}\" the pipe at {:.1f}", tile.Name, kPipeFront)});
    }
    return moves;
}

struct FreeEnds {
    float head = 0;          // from the segment's start to its first forced move
    float tail = 0;          // from the end of its last forced move to the segment's end
    std::string last;        // that move
    Move first = Move::None; // what the first forced move asks
};

inline FreeEnds FreeEndsOf(const WFSegment& segment, float speed) {
    const std::vector<ForcedMove> moves = ForcedMoves(segment, speed);
    const float length = static_cast<float>(segment.Definitions.size()) * kJoinCell;
    if (moves.empty())
        return {length, length, "nothing"};
    FreeEnds ends{1e9f, 0, "", Move::None};
    const ForcedMove* last = &moves.front();
    for (const ForcedMove& m : moves) {
        if (m.start < ends.head)
            ends.head = m.start, ends.first = m.move;
        if (m.end > last->end)
            last = &m;
    }
    ends.tail = length - last->end;
    ends.last = last->what;
    return ends;
}

inline bool HasBoostPad(const WFSegment& segment) {
    for (const auto& tile : segment.Definitions)
        for (ZRObstacleDefinition o : tile->Obstacles)
            if (o.Type() == ZRObstacleType::SPEED_BOOST || o.Type() == ZRObstacleType::SPEED_BOOST_DOUBLE ||
                o.Type() == ZRObstacleType::SPEED_BOOST_TRIPLE)
                return true;
    return false;
}

// The fastest the runner crosses the join of `first` and `second`, each drawn at most at the top
// speed of its bands: the lower of the first one's fastest at its end and the second one's at its
// start, sped up when the first one has a boost pad.
inline float JoinSpeed(const WFSegment& first, float firstDrawnAt, float secondDrawnAt) {
    return std::min(FastestRunSpeed(first, firstDrawnAt), FastestStartSpeed(secondDrawnAt)) *
           (HasBoostPad(first) ? kBoostFactor : 1.0f);
}

// How much room the join of the two leaves beyond half a second (negative: short of it).
inline float JoinSlack(const WFSegment& first, float firstDrawnAt, const WFSegment& second,
                       float secondDrawnAt) {
    const float speed = JoinSpeed(first, firstDrawnAt, secondDrawnAt);
    return FreeEndsOf(first, speed).tail + FreeEndsOf(second, speed).head -
           kJoinGapSeconds * speed * kJoinCell;
}

} // namespace fq::catalogue
