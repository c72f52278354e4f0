/*
 * Builds the catalogue of track tiles by crossing three themes with a table of slots, and writes
 * that catalogue out as a JSON index. The list is made once, on the first call to TileRecipes, and
 * each entry holds a deferred build call, so no model is made until a caller runs it.
 * TileIndexJson walks the same list in order and needs the entries of one theme and slot to stand
 * together.
 */
#include "tiles.h"

#include "theme.h"

#include <fmt/format.h>

namespace tiles {

namespace {

// Variations run from 0 to 3, and kPipeStraight in tiles.h names number 3, so the two constants
// must change together.
constexpr int kStraights = 4; // the last: the pipe

using Shape = eng::Model (*)(const Theme&, int);

struct Slot {
    const char* name;
    Surface surface;
    int variations;
    Shape shape;
    bool rampsOnly = false; // only the sets with mega ramps
};

const Slot kSlots[] = {
    {"straight", Surface::Flat, kStraights, Straight},
    {"straightRaised", Surface::Flat, 1, StraightRaised},
    {"straightTall", Surface::Flat, 1, StraightTall},
    {"bridgeOver", Surface::Flat, 1, BridgeOver},
    {"bridgeUnder", Surface::Flat, 1, BridgeUnder},
    {"entrance", Surface::Flat, 2, Entrance}, // 1: where a first run begins
    {"exit", Surface::Flat, 1, Exit},
    {"Junction", Surface::Junction, 1, Junction},
    {"TurnLeft", Surface::TurnLeft, 1, [](const Theme& t, int v) { return Turn(t, v, -1); }},
    {"TurnRight", Surface::TurnRight, 1, [](const Theme& t, int v) { return Turn(t, v, 1); }},
    {"megaRampStart", Surface::Flat, 1, [](const Theme& t, int) { return MegaRampStart(t); }, true},
    {"megaRampHill", Surface::Hill, 1, [](const Theme& t, int) { return MegaRampHill(t); }, true},
    {"megaRampEnd", Surface::RampEnd, 1, [](const Theme& t, int) { return MegaRampEnd(t); }, true},
    {"startTile", Surface::Flat, 1, [](const Theme& t, int) { return StartTile(t); }},
};

std::vector<TileRecipe> MakeRecipes() {
    std::vector<TileRecipe> recipes;
    const Theme* themes[] = {&SuburbTheme(), &ForestTheme(), &RobotBaseTheme()};
    for (const Theme* theme : themes) {
        // The slots add up to 18 tiles for a theme with ramps and 15 for the robot base, 51 in
        // all.
        const bool ramps = theme != &RobotBaseTheme();
        for (const Slot& slot : kSlots) {
            if (slot.rampsOnly && !ramps)
                continue;
            for (int v = 0; v < slot.variations; ++v) {
                const Shape shape = slot.shape;
                // The build call keeps a pointer to the theme, which stays valid only because the
                // themes outlive the recipes.
                recipes.push_back({theme->key, slot.name, v, slot.surface,
                                   fmt::format("models/tiles/{}/{}_{}.glb", theme->key, slot.name, v),
                                   [theme, shape, v] { return shape(*theme, v); }});
            }
        }
    }
    return recipes;
}

} // namespace

const std::vector<TileRecipe>& TileRecipes() {
    static const std::vector<TileRecipe> recipes = MakeRecipes();
    return recipes;
}

std::string TileIndexJson() {
    std::string out = "{\n";
    std::string theme, slot;
    for (const TileRecipe& r : TileRecipes()) {
        // Both names start empty, so the first entry opens a theme without closing one. Later
        // closings are written when the next name appears, and the last one after the loop.
        if (theme != r.theme) {
            if (!theme.empty())
                out += "]\n  },\n";
            out += fmt::format("  \"{}\": {{\n    \"{}\": [", r.theme, r.slot);
            theme = r.theme;
            slot = r.slot;
        } else if (slot != r.slot) {
            out += fmt::format("],\n    \"{}\": [", r.slot);
            slot = r.slot;
        } else {
            out += ", ";
        }
        out += fmt::format("\"{}\"", r.file);
    }
    out += "]\n  }\n}\n";
    return out;
}

} // namespace tiles
