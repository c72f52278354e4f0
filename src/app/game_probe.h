#pragma once
// What the game tells a caller that looks in from outside (the driver): filled by the parts of
// the game that know the answer as they come to exist; an empty entry means "nothing of that yet".

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace fq {

struct GameProbe {
    // Class names of the screens on the menu stack, bottom first.
    std::function<std::vector<std::string>()> screens;
    // The run's state (state, playerState, distance, score, coins, speed, lane, height,
    // direction, theme, segment, tile), or null when no run exists.
    std::function<nlohmann::json()> run;
    // The sky dive in progress (mode, distanceLeft, place, fuel, speedMod, scene), or null.
    std::function<nlohmann::json()> dive;
    // Turns the playing bot on or off.
    std::function<void(bool)> bot;
    // How a local service answers from now on; false for an unknown service or outcome.
    std::function<bool(std::string_view service, std::string_view outcome)> service;
    // Analytics events logged since the last call, as {name, params}.
    std::function<std::vector<nlohmann::json>()> analytics;
};

} // namespace fq
