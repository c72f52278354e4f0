#pragma once
// The backend's reply records that the rest of the game sees.

#include <string>

namespace fq {

// One row of an event leaderboard. `userData` carries the player's name and level as
// "name;level"; for the skydiving event `score` is the finish time in seconds, lower is better.
struct LeaderboardEntryResource {
    std::string userId;
    std::string userData;
    float score = 0;
};

} // namespace fq
