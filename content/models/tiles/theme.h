#pragma once
// What an art set supplies to the tile shapes: its road, its roadside and its set pieces. The
// shapes (straights, bridges, junctions, ramps) are the same for every set.

#include "build.h"

namespace tiles {

enum RoadParts : int { kBed = 1, kMarks = 2, kLeftSide = 4, kRightSide = 8, kAll = 15 };

struct StripOptions {
    float length = 39.99f;
    float groundY = 0.0f; // height of the roadside ground below the running surface
    bool tall = false;    // tall neighbours: blocks, cliffs, high halls
    bool sparse = false;  // thinned out (the end of a set)
    int variation = 0;
};

// Adds a prop to a strip unless it would reach past the strip's ends (where the next stretch,
// or a crossing road, begins).
void Put(Mesh& strip, const StripOptions& options, const Mesh& prop, Vec3 at = Vec3{0.0f},
         Quat rotation = Quat{1, 0, 0, 0});

struct Theme {
    const char* key;
    float roadHalf; // half width of the running surface, metres
    float edge;     // scenery starts this far from the centre line
    Color field;    // the ground beyond the roadside
    Color under;    // sides of raised platforms and abutments
    // The road along a frame for `length` metres: bed, markings and the two roadsides.
    void (*road)(Mesh& out, const Frame& frame, float length, int parts);
    // Roadside scenery in a strip frame: x from `edge` outwards, z from 0 to the length.
    Mesh (*strip)(const StripOptions& options, uint32_t seed);
    // A gate across the road at the origin: the set's entrance or exit.
    Mesh (*gate)(bool entrance);
    // The end wall of a junction or corner at the origin, facing -z, with its warning sign
    // (arrows: -1 left, +1 right, 0 both ways).
    Mesh (*wall)(int arrows);
    // A crossing overhead at the origin (the track passes under it).
    Mesh (*overpass)();
    // What lies under a bridge: a gap `width` long across the whole tile.
    Mesh (*gap)(float width);
    // A bridge deck `length` long along z with its rails and supports.
    Mesh (*deck)(float length);
    // The start tile's set piece near the runner.
    Mesh (*start)();
};

const Theme& SuburbTheme();
const Theme& ForestTheme();
const Theme& RobotBaseTheme();

// The shapes, built in any theme.
eng::Model Straight(const Theme& t, int variation);
eng::Model StraightRaised(const Theme& t, int variation);
eng::Model StraightTall(const Theme& t, int variation);
eng::Model BridgeOver(const Theme& t, int variation);
eng::Model BridgeUnder(const Theme& t, int variation);
eng::Model Entrance(const Theme& t, int variation);
eng::Model Exit(const Theme& t, int variation);
eng::Model Junction(const Theme& t, int variation);
eng::Model Turn(const Theme& t, int variation, int direction); // -1 left, +1 right
eng::Model MegaRampStart(const Theme& t);
eng::Model MegaRampHill(const Theme& t);
eng::Model MegaRampEnd(const Theme& t);
eng::Model StartTile(const Theme& t);

} // namespace tiles
