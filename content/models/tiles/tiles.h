#pragma once
// The track tiles of the three art sets (suburb, forest, robot base), each with its roadside
// scenery merged into the tile's mesh and box colliders for everything the runner stands on.
// A tile is 39.99 long along +z, centred on z = 0; the lanes lie at x = -1.5, 0, +1.5.

#include "engine/io/assets/model.h"

#include <functional>
#include <string>
#include <vector>

namespace tiles {

// The shape of the running surface, so that a caller (and the tests) know where the ground is.
enum class Surface { Flat, Hill, RampEnd, Junction, TurnLeft, TurnRight };

struct TileRecipe {
    const char* theme; // "suburb", "forest", "armyBase"
    const char* slot;  // "straight", "straightRaised", ... "startTile"
    int variation;
    Surface surface;
    std::string file; // under the assets folder, e.g. models/tiles/suburb/straight_0.glb
    std::function<eng::Model()> build;
};

const std::vector<TileRecipe>& TileRecipes();

// JSON text mapping theme and slot to its files in variation order.
std::string TileIndexJson();

// Height of the running surface at a distance z along the tile, for the sloped pieces.
float SurfaceHeight(Surface surface, float z);

// Tags and layers the colliders carry.
inline constexpr int kGroundLayer = 9;     // met by the ground ray, not by the runner's front ray
inline constexpr int kWallLayer = 0;       // met by the front ray: running into it ends the run
inline constexpr int kSlidePassLayer = 15; // met by a runner on its feet, passed in a slide
// The straight whose middle lane runs through a pipe the runner slides along.
inline constexpr int kPipeStraight = 3;

} // namespace tiles
