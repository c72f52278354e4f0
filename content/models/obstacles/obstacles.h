#pragma once
// Every obstacle model of the track, one recipe each, and the index the game reads to find them.

#include "engine/io/assets/model.h"

#include <functional>
#include <string>
#include <vector>

namespace obstacles {

struct ObstacleRecipe {
    std::string
        set; // "" for a single slot of the obstacle table, else the themed set (e.g. "forestGenerics")
    std::string slot; // the slot name; repeated entries form an array, in order
    std::string file; // under models/obstacles/
    std::function<eng::Model()> build;
};

const std::vector<ObstacleRecipe>& ObstacleRecipes();

// {"slots": {slot: [files]}, "sets": {set: {slot: [files]}}}, arrays in recipe order.
std::string ObstacleIndexJson();

// The recipes of each group (in their own files).
void AddTrackParts(std::vector<ObstacleRecipe>& out); // pads, springboard, ramps, platforms
void AddContainers(std::vector<ObstacleRecipe>& out); // containers, towers, cooling unit
void AddVehicles(std::vector<ObstacleRecipe>& out);   // van, car, lorries, camper vans
void AddGenerics(std::vector<ObstacleRecipe>& out);   // the themed generic and sub-generic sets
void AddRooftops(std::vector<ObstacleRecipe>& out);   // roofs, railings, stairs walls
void AddDoors(std::vector<ObstacleRecipe>& out);      // doors, portals, switch, arrows, smashables, hazards

} // namespace obstacles
