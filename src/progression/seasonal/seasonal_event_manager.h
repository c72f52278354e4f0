#pragma once
// The seasonal token events: the Banana, Fish and Tomato events run one after the other for 30
// days each. Tokens picked up in runs fill the reward levels in order; every level reached is
// claimed on the seasonal event screen, and at the end of an event the reached levels not yet
// claimed are paid before the next event starts from level 0. After the third event the feature
// is off for good. One manager lives in the main scene; its time check runs once a second.

#include "engine/core/date_time.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "state/save_wrappers.h"

#include <optional>
#include <string>
#include <vector>

namespace fq {

class CharacterData;
class HoverboardData;
class XPData;
struct MenuWorld;

enum class CurrentSeasonalEvent { None = 0, Banana = 1, Fish = 2, Tomato = 3 };
enum class SeasonalEventReward { Coin = 0, Gem = 1, Xp = 2, Board = 3, Character = 4 };

// The event's own hoverboard and character (15-17 and 11-13; the third pair past event 2).
int SeasonalEventBoard(int eventIndex);
int SeasonalEventCharacter(int eventIndex);

class SeasonalEventManager final : public eng::Behaviour {
public:
    struct LevelRewardData {
        SeasonalEventReward reward = SeasonalEventReward::Coin;
        int idOrAmount = 0; // coins, gems or XP; unused for the event's board and character
    };

    struct LevelData {
        std::string levelName;
        int level = 0; // index in the list, set when the manager is created
        int tokenGoal = 0;
        std::vector<LevelRewardData> rewards;

        // The saved "claimed" flag of this level index ("SeasonalCollected{level}").
        bool CollectedReward();
        void SetCollectedReward(bool value);

    private:
        save::WFSaveBool& Flag();
        std::optional<save::WFSaveBool> _collectedReward;
    };

    static constexpr int MaxSeasonalEvents = 3;

    // End date minus now, refreshed every second.
    static eng::TimeSpan TimeUntilEventEnd;
    static bool IsEventActive;
    // A level was completed during the current run.
    static bool hasLevelledUpThisRun;

    // The scene's manager; null while none exists.
    static SeasonalEventManager* Instance();

    // The reward levels, the same for every event.
    std::vector<LevelData> levels;

    // What paying reaches, and the screens refreshed by the check (any may be null).
    XPData* xp = nullptr;
    CharacterData* characters = nullptr;
    HoverboardData* hoverboards = nullptr;
    MenuWorld* world = nullptr;

    // With the game's own levels.
    SeasonalEventManager();

    void Awake() override;
    void OnDestroy() override;

    // The creation steps at `now`: the levels' indices, the roll-over of an event whose end date
    // has passed, and whether an event runs. Awake runs it with the game's clock.
    void Create(eng::DateTime now);
    // One pass of the one-second check at `now`; false once the last event has ended.
    bool CheckTime(eng::DateTime now);

    void CollectedToken();
    void ClaimLevelRewards(int level, bool fromDoubleUp);
    void ClaimAnyUnclaimedRewardFromPreviousEvent();
    void RollOver(eng::DateTime now);

    static CurrentSeasonalEvent CurrentEvent();
    static bool IsEventComplete();
    static int GetTokensNeeded();

private:
    static eng::Routine SecondCheck(SeasonalEventManager* self);
    void RefreshScreens(bool reshow, bool close);
    eng::DateTime Now() const;
};

// The screen's time left: "{d}d {h}h" from a whole day, "{h}h {m}m" from a whole hour, else
// "{m}m {s}s".
std::string SeasonalScreenTimerText(eng::TimeSpan left);

} // namespace fq
