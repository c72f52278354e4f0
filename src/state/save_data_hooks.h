#pragma once
// What SaveData's setters tell the rest of the game. The app connects them to the sound bank,
// analytics, the daily tasks and challenges, the crate row, the runner and the run HUD; each
// call does nothing until then.

#include "state/progress_kinds.h"
#include "state/save_enums.h"

#include <string_view>

namespace fq {

class SaveDataHooks {
public:
    virtual ~SaveDataHooks() = default;

    virtual void PlayMenuSpendCoins() {}
    virtual void PlayMenuSpendGems() {}
    virtual void AddDailyTaskProgress(DailyTaskType /*type*/, int /*amount*/) {}
    virtual void AddChallengeProgress(ChallengeTypes /*type*/, float /*amount*/) {}
    // Analytics: currency names are "Coins", "Gems" and "EventHubTokens".
    virtual void LogSpendCurrency(std::string_view /*currency*/, int /*amount*/) {}
    virtual void LogEarnCurrency(std::string_view /*currency*/, int /*amount*/) {}
    virtual void LogEvent(std::string_view /*name*/, std::string_view /*parameter*/, int /*value*/) {}
    // The crate row: a collected crate takes the first free slot.
    virtual void SupplyDropCollected() {}
    // Minutes a queued crate takes to unlock.
    virtual float QueueMaxWaitMinutes() { return 0.0f; }
    // The runner reloads when ammunition arrives in an empty reserve; the HUD shows the reserve.
    virtual void ReloadGun() {}
    virtual void UpdateAmmoText() {}
    // Number of items in a catalogue; below 0 while it is not known, and then only negative
    // saved ids are repaired.
    virtual int CatalogueSize(ItemCatalogue /*catalogue*/) { return -1; }
};

} // namespace fq
