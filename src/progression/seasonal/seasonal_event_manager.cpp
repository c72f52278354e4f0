/*
 * Runs the seasonal events from the end date, event index, token count and level held in SaveData.
 * Awake registers the instance, lets Create catch up with an event whose end day has passed, then
 * starts a routine that calls CheckTime about once a second. Both can reach RollOver, which pays
 * the reached levels through ClaimLevelRewards before it moves the saved state on. CollectedToken
 * only raises the level; paying is a separate step, guarded by a saved flag per level.
 * RefreshScreens passes changes to the event screen and the hub.
 */
#include "progression/seasonal/seasonal_event_manager.h"

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/scene/routine.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/hud/menu_play.h"
#include "progression/seasonal/menu_seasonal_events.h"
#include "progression/seasonal/seasonal_levels.h"
#include "run/run_hooks.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <fmt/format.h>

namespace fq {

namespace {

eng::Ref<SeasonalEventManager>& InstanceRef() {
    static eng::Ref<SeasonalEventManager> instance;
    return instance;
}

// The event lasts until the midnight 30 days after the day it starts.
constexpr double kEventDays = 30.0;

} // namespace

eng::TimeSpan SeasonalEventManager::TimeUntilEventEnd{};
bool SeasonalEventManager::IsEventActive = false;
bool SeasonalEventManager::hasLevelledUpThisRun = false;

int SeasonalEventBoard(int eventIndex) {
    return eventIndex == 1 ? 15 : eventIndex == 2 ? 16 : 17;
}

int SeasonalEventCharacter(int eventIndex) {
    return eventIndex == 1 ? 11 : eventIndex == 2 ? 12 : 13;
}

// The flag is made on first use because its save key contains level, and the key stays fixed from
// then on. Create must therefore number the levels before a flag is asked for; level 4 is stored
// as SeasonalCollected4.
save::WFSaveBool& SeasonalEventManager::LevelData::Flag() {
    if (!_collectedReward)
        _collectedReward.emplace(fmt::format("SeasonalCollected{}", level), false);
    return *_collectedReward;
}

bool SeasonalEventManager::LevelData::CollectedReward() {
    return Flag().Value();
}

void SeasonalEventManager::LevelData::SetCollectedReward(bool value) {
    Flag().SetValue(value);
}

SeasonalEventManager::SeasonalEventManager() : levels(DefaultSeasonalLevels()) {}

SeasonalEventManager* SeasonalEventManager::Instance() {
    return InstanceRef().Get();
}

void SeasonalEventManager::Awake() {
    InstanceRef() = eng::Ref<SeasonalEventManager>(*this);
    Create(Now());
    if (IsEventActive)
        StartRoutine(SecondCheck(this));
}

// Clears the shared reference only if it still points here, so a newer manager that has already
// registered in Awake stays in place.
void SeasonalEventManager::OnDestroy() {
    if (InstanceRef().Get() == this)
        InstanceRef() = {};
}

eng::DateTime SeasonalEventManager::Now() const {
    if (world && world->engine)
        return world->engine->GetClock().Now();
    return eng::SystemClock().Now();
}

void SeasonalEventManager::Create(eng::DateTime now) {
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i].level = static_cast<int>(i);
    // Only calendar days are compared. If an event ends on 1 July at 00:00 and the game starts at
    // 09:00 that day, nothing rolls over here: the time left is minus nine hours, and the first
    // CheckTime pass rolls over instead. The index test keeps a finished series from rolling
    // again.
    if (SaveData::SeasonalEventEndDate().Date() < now.Date() &&
        SaveData::SeasonalEventIndex() <= MaxSeasonalEvents)
        RollOver(now);
    IsEventActive = SaveData::SeasonalEventIndex() <= MaxSeasonalEvents;
    if (IsEventActive)
        TimeUntilEventEnd = SaveData::SeasonalEventEndDate() - now;
    RefreshScreens(false, false);
}

bool SeasonalEventManager::CheckTime(eng::DateTime now) {
    TimeUntilEventEnd = SaveData::SeasonalEventEndDate() - now;
    RefreshScreens(false, false);
    if (TimeUntilEventEnd.TotalHours() > 0.0)
        return true;
    RollOver(now);
    // RollOver has already raised the index, so after event 3 it is 4 and the false returned below
    // ends the routine.
    if (SaveData::SeasonalEventIndex() > MaxSeasonalEvents) {
        IsEventActive = false;
        RefreshScreens(false, true);
        return false;
    }
    TimeUntilEventEnd = SaveData::SeasonalEventEndDate() - now;
    RefreshScreens(true, false);
    return true;
}

// The check comes before each wait, and self is used again after it, so the manager must still
// exist whenever the routine resumes.
eng::Routine SeasonalEventManager::SecondCheck(SeasonalEventManager* self) {
    while (self->CheckTime(self->Now()))
        co_await eng::WaitRealSeconds{1.0f};
}

void SeasonalEventManager::RefreshScreens(bool reshow, bool close) {
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!manager)
        return;
    if (MenuSeasonalEvents* screen = ScreenOf(manager->seasonalEventsMenu)) {
        // A screen that should close is popped only when it is on top; beneath another menu it
        // just gets its timer text updated. After a roll-over it is shown again, since the event,
        // level and tokens have all changed.
        if (close && screen->IsPanelShowing() && manager->Top() == screen)
            manager->PopMenu(true, true);
        else if (reshow && screen->IsPanelShowing())
            screen->Show(true);
        else
            screen->UpdateTimerText();
    }
    if (MenuMain2New* hub = ScreenOf(manager->menuMain2New))
        hub->UpdateSeasonalEventsObject();
}

void SeasonalEventManager::RollOver(eng::DateTime now) {
    // Paying must come first: it reads the old event index to pick the board and character, and
    // the old level to know what was reached.
    ClaimAnyUnclaimedRewardFromPreviousEvent();
    SaveData::SetSeasonalEventEndDate(now.Date().AddDays(kEventDays));
    SaveData::SetSeasonalEventIndex(SaveData::SeasonalEventIndex() + 1);
    SaveData::SetSeasonalTokensCollected(0);
    SaveData::SetSeasonalEventLevel(0);
}

void SeasonalEventManager::ClaimAnyUnclaimedRewardFromPreviousEvent() {
    const int reached = SaveData::SeasonalEventLevel();
    for (size_t i = 0; i < levels.size(); ++i) {
        if (static_cast<int>(i) < reached)
            ClaimLevelRewards(static_cast<int>(i), false);
        // The flag keys hold no event number, so each one is cleared, or the next event's levels
        // would already count as claimed.
        levels[i].SetCollectedReward(false);
    }
}

CurrentSeasonalEvent SeasonalEventManager::CurrentEvent() {
    const int index = SaveData::SeasonalEventIndex();
    return index >= 1 && index <= MaxSeasonalEvents ? static_cast<CurrentSeasonalEvent>(index)
                                                    : CurrentSeasonalEvent::None;
}

bool SeasonalEventManager::IsEventComplete() {
    const SeasonalEventManager* manager = Instance();
    const int count = manager ? static_cast<int>(manager->levels.size()) : 0;
    // Without a manager the count is 0, so a level of 0 or more counts as complete and
    // GetTokensNeeded returns before it uses Instance().
    return !IsEventActive || SaveData::SeasonalEventLevel() >= count;
}

int SeasonalEventManager::GetTokensNeeded() {
    if (IsEventComplete())
        return 999;
    return Instance()->levels[static_cast<size_t>(SaveData::SeasonalEventLevel())].tokenGoal;
}

void SeasonalEventManager::CollectedToken() {
    const int tokens = SaveData::SeasonalTokensCollected() + 1;
    SaveData::SetSeasonalTokensCollected(tokens);
    NMenuManager* manager = world ? world->manager : nullptr;
    const int level = SaveData::SeasonalEventLevel();
    const bool complete = !IsEventActive || level < 0 || level >= static_cast<int>(levels.size());
    if (complete) {
        if (manager)
            manager->SendNotification("Seasonal Event", "Collected token!", NotifSpriteType::SeasonalEvent);
    } else if (tokens >= levels[static_cast<size_t>(level)].tokenGoal) {
        // The count restarts for the next level. With a goal of 10 and 9 tokens saved, this token
        // makes 10, so 0 tokens and the next level are stored.
        SaveData::SetSeasonalTokensCollected(0);
        SaveData::SetSeasonalEventLevel(level + 1);
        hasLevelledUpThisRun = true;
        if (manager)
            if (MenuPlay* hud = manager->menuPlay.Get())
                hud->SeasonalEventLevelUp();
    }
    if (manager)
        if (MenuPlay* hud = manager->menuPlay.Get())
            hud->UpdateSeasonalTokens();
}

void SeasonalEventManager::ClaimLevelRewards(int level, bool fromDoubleUp) {
    if (level < 0 || level >= static_cast<int>(levels.size()))
        return;
    LevelData& data = levels[static_cast<size_t>(level)];
    // A claimed level pays again only for a double-up, which repeats the whole reward list on each
    // call.
    if (data.CollectedReward() && !fromDoubleUp)
        return;
    data.SetCollectedReward(true);
    const int event = SaveData::SeasonalEventIndex();
    for (const LevelRewardData& reward : data.rewards) {
        switch (reward.reward) {
        case SeasonalEventReward::Coin:
            SaveData::AddCoins(reward.idOrAmount);
            break;
        case SeasonalEventReward::Gem:
            SaveData::SetGems(SaveData::Gems() + reward.idOrAmount);
            break;
        case SeasonalEventReward::Xp:
            if (xp)
                xp->AddXP(reward.idOrAmount, "Seasonal Event");
            break;
        case SeasonalEventReward::Board:
            // An owned board stays owned: the second payment of a double-up adds nothing.
            if (hoverboards)
                if (HoverboardRecord* board = hoverboards->GetDataForID(SeasonalEventBoard(event)))
                    board->Unlock(true, true, false);
            break;
        case SeasonalEventReward::Character:
            if (characters)
                if (CharacterRecord* character = characters->GetDataForID(SeasonalEventCharacter(event)))
                    character->Unlock(true, true, false);
            break;
        }
    }
    SaveData::SaveAll();
}

std::string SeasonalScreenTimerText(eng::TimeSpan left) {
    // Exactly 24 hours gives "1d 0h", 90 minutes gives "1h 30m" and 59 seconds gives "0m 59s".
    if (left.Days() >= 1)
        return fmt::format("{}d {}h", left.Days(), left.Hours());
    if (left.TotalHours() >= 1.0)
        return fmt::format("{}h {}m", left.Hours(), left.Minutes());
    return fmt::format("{}m {}s", left.Minutes(), left.Seconds());
}

} // namespace fq
