/*
 * Gathers the recipes of the six groups into one list, attaches a hit style where the file or slot
 * name calls for one, and writes the list out as a JSON index. The list is built once, on first
 * use, and the index is made from that same list. A recipe with a hit style gets its build
 * function wrapped, so the marking happens each time a model is built, not when the list is made.
 */
#include "obstacles.h"

#include "parts.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace obstacles {

namespace {

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// How running into each model kills: vehicles and the barrel run the runner down, low hurdles
// trip it, bars it should have slid under knock it back, everything else is a wall; the sound
// follows what the model is made of.
std::optional<HitStyle> HitStyleOf(const ObstacleRecipe& r) {
    const std::string& f = r.file;
    if (StartsWith(f, "container"))
        return HitStyle{"HIT_LARGE", "HIT_CONTAINER"};
    if (StartsWith(f, "lorry") || StartsWith(f, "rv") || f == "van.glb" || f == "car.glb")
        return HitStyle{"HIT_MOVING", "HIT_BUS"};
    if (f == "rolling_barrel.glb")
        return HitStyle{"HIT_MOVING", "HIT_METAL"};
    if (StartsWith(f, "watch_tower") || f == "cooling_unit.glb" || StartsWith(f, "sliding_door") ||
        StartsWith(f, "railing"))
        return HitStyle{"HIT_LARGE", "HIT_METAL"};
    // Tested by full name ahead of the suburb_ prefix below, which would otherwise take this file
    // and let its slot choose the animation.
    if (f == "suburb_door.glb")
        return HitStyle{"HIT_LARGE", "HIT_WOOD"};
    if (f == "lightning_strike.glb")
        return HitStyle{"HIT_LARGE", "HIT_LASER"};
    const bool jump = r.slot == "jumpObstacles" || r.slot == "dynamicJumpObstacle" ||
                      r.slot == "suburbRoofJumps" || StartsWith(r.slot, "suburbRoofStickOutBit");
    const bool slide = r.slot == "slideObstacle" || r.slot == "suburbRoofSlide";
    const char* animation = jump ? "HIT_JUMP" : slide ? "HIT_DUCK" : "HIT_LARGE";
    if (StartsWith(f, "army_"))
        return HitStyle{animation, "HIT_METAL"};
    if (StartsWith(f, "suburb_") || StartsWith(f, "forest_"))
        return HitStyle{animation, "HIT_WOOD"};
    // With a null sound, MarkHits writes the animation alone.
    if (StartsWith(f, "roof_"))
        return HitStyle{animation, nullptr};
    return std::nullopt; // pads, ramps, platforms, portals, switches, smashables, signs
}

} // namespace

const std::vector<ObstacleRecipe>& ObstacleRecipes() {
    static const std::vector<ObstacleRecipe> recipes = [] {
        std::vector<ObstacleRecipe> out;
        AddTrackParts(out);
        AddContainers(out);
        AddVehicles(out);
        AddGenerics(out);
        AddRooftops(out);
        AddDoors(out);
        // The old build function is moved into the lambda before the lambda is assigned over it,
        // so the wrapper calls the original and not itself. The style is copied in because the
        // optional ends with each pass.
        for (ObstacleRecipe& r : out)
            if (const std::optional<HitStyle> style = HitStyleOf(r))
                r.build = [build = std::move(r.build), style = *style] {
                    eng::Model model = build();
                    MarkHits(model, style);
                    return model;
                };
        return out;
    }();
    return recipes;
}

std::string ObstacleIndexJson() {
    nlohmann::ordered_json slots = nlohmann::ordered_json::object();
    nlohmann::ordered_json sets = nlohmann::ordered_json::object();
    for (const ObstacleRecipe& r : ObstacleRecipes()) {
        // A slot met for the first time is null here and push_back turns it into an array, so a
        // slot with one file still holds an array.
        nlohmann::ordered_json& list = r.set.empty() ? slots[r.slot] : sets[r.set][r.slot];
        list.push_back(r.file);
    }
    nlohmann::ordered_json root;
    root["slots"] = std::move(slots);
    root["sets"] = std::move(sets);
    return root.dump(1);
}

} // namespace obstacles
