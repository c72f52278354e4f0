#pragma once
// Decides what track comes next. When the track builder runs short of tiles it asks for one
// more segment: one of the current theme that suits the runner's spawn speed, whose tiles are
// appended to the tile queue. Two timers of playing time bring a mega-ramp glide section and
// an environment change (an exit segment, after which the builder changes the theme). The
// builder also asks for a segment of a named sub-theme (portals, entrances) or by name.
//
// One chooser lives as long as the process; ResetData clears part of its state after each run.
// All chance comes from the injected random source, so one seed gives one track.

#include "run/levels/cell_kinds.h"
#include "state/xp/xp_data.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {
class Random;
}

namespace fq {

struct GameData;
struct LevelStreamState;
struct WFSegment;
class UnpackedLevelData;

// What the chooser needs of the runner, the menus and the XP catalogue; the defaults answer as
// if there were none of them (no lock is started).
class SegmentChooserHooks {
public:
    virtual ~SegmentChooserHooks() = default;
    // Runs LockSegmentForTime(segment, seconds) on a long-lived object, so that the lock runs
    // down across runs and menus. The segment is handed over: the lock keeps it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the game's hooks move it into the lock
    virtual void StartSegmentLock(std::shared_ptr<WFSegment> /*segment*/, float /*seconds*/) {}
    virtual bool RunnerIsFlying() { return false; }
    virtual bool RunnerIsBoosting() { return false; }
    // The portal difficulty wanted at the player's level (XPData's choice); Easy without one.
    virtual PortalDifficulty WantedPortalDifficulty(eng::Random& /*random*/) {
        return PortalDifficulty::Easy;
    }
};

class WFSegmentManager {
public:
    static constexpr float MinTransitionTime = 20, MaxTransitionTime = 50; // seconds
    static constexpr float MinGlideTime = 60, MaxGlideTime = 180;          // seconds
    static constexpr float StartMinGlideTime = 30, StartMaxGlideTime = 120;
    // Consecutive passes of AddSegments that queue nothing before it gives up.
    static constexpr int MaxFruitlessPasses = 1000;
    // Draws of a portal list in search of the wanted difficulty, beyond the first.
    static constexpr int MaxPortalRedraws = 100;

    WFSegmentManager(GameData& gameData, LevelStreamState& stream, UnpackedLevelData& level,
                     eng::Random& random, SegmentChooserHooks* hooks = nullptr);

    // Advances the glide and change timers by the frame time while playing and not paused.
    void Update(float frameSeconds);
    // After a run: a new glide time, both timers at 0, the glide timer running again.
    void ResetData();
    void GenerateTimeBetweenGlides();
    // Lets the next request start a glide.
    void SetMegaRampReady();
    bool IsTimeToTransition() const { return timeSinceTransition >= TimeBetweenTransitions; }
    bool CanSpawnGlideSegment(enCellTheme theme, int band);

    // Queues `count` segments; false when it gave up on a run of passes that queued nothing
    // (every segment of the list locked, or a glide waiting in the mega-ramp sub-theme).
    bool AddSegments(int count);
    // Queues a segment of the sub-theme at the runner's band (band 0 when that is empty),
    // locked or not; none when there is none. Portal sections look for the wanted difficulty.
    std::shared_ptr<WFSegment> AddSpecificSegment(enCellSubTheme subTheme);
    // Queues the current theme's first segment of that name (letter case ignored), locked or not.
    std::shared_ptr<WFSegment> AddSpecificSegment(std::string_view name);

    float TimeBetweenTransitions = 30; // seconds between environment changes
    float timeSinceTransition = 0;     // playing seconds since the last change or glide
    float TimeBetweenGlides = 120;     // seconds between glide sections
    float timeSinceGlider = 0;         // playing seconds counted towards the next glide
    int randomSegment = 0;             // index of the last draw within its list
    int currentDistance = 0;           // band of the current request
    enCellTheme currTheme = enCellTheme::ArmyBase;
    enCellSubTheme currSubTheme = enCellSubTheme::MainTheme;
    std::shared_ptr<WFSegment> segment; // of the current draw

private:
    const std::vector<std::shared_ptr<WFSegment>>& List(enCellTheme theme, enCellSubTheme subTheme, int band);
    std::shared_ptr<WFSegment> Draw(const std::vector<std::shared_ptr<WFSegment>>& list);
    // One pass of AddSegments: the segment it drew, or none.
    std::shared_ptr<WFSegment> DrawForPass();
    void Queue(const std::shared_ptr<WFSegment>& chosen);

    GameData& gameData_;
    LevelStreamState& stream_;
    UnpackedLevelData& level_;
    eng::Random& random_;
    SegmentChooserHooks defaultHooks_;
    SegmentChooserHooks& hooks_;
};

} // namespace fq
