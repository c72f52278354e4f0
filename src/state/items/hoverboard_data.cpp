/*
 * Turns the hoverboard table into live records and answers the questions particular to boards.
 * Each record takes its description from the table and its progress from the save store, and its
 * ability getters turn the current level into a tuning index and then into a value. The select
 * list is worked out afresh on each call from a fixed base list, the running event and the
 * unlocked flags.
 */
#include "state/items/hoverboard_data.h"

#include "state/game_constants.h"
#include "state/items/hoverboard_table.h"
#include "state/items/tuning_lookup.h"
#include "state/items/unlock_screens.h"
#include "state/progress_hooks.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {
namespace {

// The records keep a reference to this object rather than a copy, so it has to live as long as
// they do; at namespace scope it does.
const CatalogueTraits kHoverboardTraits{ItemMenuType::Hoverboard,
                                        true,
                                        DailyTaskType::UnlockHoverboard,
                                        DailyTaskType::UpgradeHoverboards,
                                        "HoverboardUnlock",
                                        "HoverboardUpgrade",
                                        true};

} // namespace

const std::vector<int> HoverboardData::hoverboardSelectListSorted{0, 1, 2,  3,  4,  5,  6, 7,
                                                                  8, 9, 10, 11, 12, 13, 14};
// Families are runs of three ids, so these are the multiples of three below 15.
const std::vector<int> HoverboardData::hoverboardSelectListSortedVariants{0, 3, 6, 9, 12};

HoverboardRecord::HoverboardRecord(ItemDefinition definition, const ItemHooks& hooks)
    : ItemDataBase(std::move(definition), kHoverboardTraits, hooks) {}

float HoverboardRecord::SpeedboostMulti() {
    return TuningAt(GameConstants::BoardSpeedboostValue, GetAbilityOneStat());
}
float HoverboardRecord::RecoveryTime() {
    return TuningAt(GameConstants::BoardRecoveryValue, GetAbilityTwoStat());
}
// Boards use the guns' XP table.
float HoverboardRecord::XPGainMulti() {
    return TuningAt(GameConstants::WeaponXPGainMod, GetAbilityThreeStat());
}

// Follows the same steps as the base unlock, with a name check added before the report. A board
// that is already unlocked returns at once, so a repeated call gives no second popup, task step or
// event.
void HoverboardRecord::Unlock(bool instantShowUnlockScreen, bool hidePlayButton, bool addToUnlockMenuQueue) {
    if (IsUnlocked())
        return;
    SetLevel(1);
    ShowOrQueuePopup(instantShowUnlockScreen, hidePlayButton, addToUnlockMenuQueue);
    SetUnlocked(true);
    // ReportUnlock sends the name, so an empty one is replaced before that call.
    if (def_.name.empty())
        def_.name = "BrokenHoverboard";
    ReportUnlock();
}

HoverboardData::HoverboardData(const ItemHooks& hooks) {
    // The table comes back by value, so its rows can be moved from; records_ keeps the table's id
    // order.
    for (ItemDefinition& item : HoverboardTable())
        records_.push_back(std::make_unique<HoverboardRecord>(std::move(item), hooks));
}

std::vector<int> HoverboardData::HoverboardSelectListSortedVariants(bool seasonalEventActive) const {
    std::vector<int> list = hoverboardSelectListSortedVariants;
    if (seasonalEventActive) {
        const int index = SaveData::SeasonalEventIndex();
        // An index other than 1 or 2 falls to board 17.
        list.push_back(index == 1 ? 15 : index == 2 ? 16 : 17);
    }
    for (int id : {15, 16, 17}) {
        // The search keeps the running event's board from appearing twice. With event index 2 and
        // board 15 unlocked the list is 0, 3, 6, 9, 12, 16, 15.
        if (std::find(list.begin(), list.end(), id) == list.end() && GetDataForID(id)->IsUnlocked())
            list.push_back(id);
    }
    return list;
}

HoverboardRecord& HoverboardData::Selected() const {
    return GetDataForIDOrFirst(SavedSelection(ItemMenuType::Hoverboard));
}

} // namespace fq
