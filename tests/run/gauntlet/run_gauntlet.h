#pragma once
// The real run, headless and unrendered, built as the main scene builds it (the controller, the
// runner, the coins, the input and the rest over the built assets and the game's level
// documents), for the gauntlet: one segment put on the track after a plain lead-in, at a fixed
// run speed, played by the bot through the arrow keys, and watched for harm until the runner
// has left the segment. Also a run with no input at all.

#include "player/bot/run_bot.h"
#include "run/levels/cell_kinds.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fq {

struct WFSegment;
class UnpackedLevelData;

namespace gauntlet {

struct Outcome {
    bool reached = false;  // the runner entered the segment's first cell
    bool finished = false; // and left its last one
    bool harmed = false;   // a stumble or a death before that
    std::string what;      // what went wrong: the cell, what the runner met, its lane and state
    float seconds = 0;     // game time played
    float raceSeconds = 0; // in a racing section: its time, counted as the race clock counts it
    int kills = 0;         // in a shooting section: the robots shot
};

// How the segment is reached after the lead-in: queued at once; through a portal gate, for a
// portal section (the run's own draw of race or gallery must match), either straight after the
// lead-in or asked for during a mega ramp's flight (it comes after the flight, below the start); or over a
// mega ramp, for the flight behind it; or by the super boost, for a flight where there is no mega ramp. In
// the robot base, where the run's timer opens no gate, the gate is asked for directly. A portal section is
// run through when the runner has been over its ground and has left by its exit portal.
enum class Approach { Direct, Portal, PortalAfterDrop, Glide, Boost };

// One engine with its asset store for many runs, each in a scene of its own.
class Gauntlet {
public:
    Gauntlet(const std::filesystem::path& assetRoot, UnpackedLevelData& level);
    ~Gauntlet();

    // The segment, in `theme`, after the lead-in, at `speed` cells a second held for the whole
    // run; the bot plays.
    // For a portal section or a flight, the run's catalogue holds that one segment in its
    // sub-theme (and only the gate that spans all lanes), so that the run's own draw finds it.
    // `play`: how the bot plays a portal section.
    Outcome PlaySegment(const std::shared_ptr<WFSegment>& segment, enCellTheme theme, float speed,
                        Approach approach = Approach::Direct, RunBot::SectionPlay play = {});
    // Segments one after the other, queued together after the lead-in, so that the runner meets
    // their joins; the outcome is for the whole stretch, from the first one's first tile to the
    // last one's last.
    Outcome PlaySegments(const std::vector<std::shared_ptr<WFSegment>>& segments, enCellTheme theme,
                         float speed);
    // A run with the game's own speeds in `theme` and nobody at the keys: the game seconds until
    // the runner died, or a negative number when it still lives after `limit` seconds.
    float SecondsToDieWithoutInput(enCellTheme theme, float limit);

private:
    Outcome PlayOnce(const std::vector<std::shared_ptr<WFSegment>>& segments, enCellTheme theme, float speed,
                     Approach approach, uint64_t seed, bool& wrongPortal, RunBot::SectionPlay play = {});
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace gauntlet
} // namespace fq
