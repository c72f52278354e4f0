/*
 * Turns the rows of the character table into records, chooses which ids the item screen lists, and
 * gives characters their own unlocking and power-up times. The remaining item behaviour comes from
 * ItemDataBase, which each record sets up with the same character traits.
 */
#include "state/items/character_data.h"

#include "engine/core/log.h"
#include "state/game_constants.h"
#include "state/items/character_table.h"
#include "state/items/item_ids.h"
#include "state/items/tuning_lookup.h"
#include "state/items/unlock_screens.h"
#include "state/progress_hooks.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {
namespace {

const CatalogueTraits kCharacterTraits{ItemMenuType::Character,
                                       true,
                                       DailyTaskType::UnlockCharacter,
                                       DailyTaskType::UpgradeCharacters,
                                       "CharacterUnlock",
                                       "CharacterUpgrade",
                                       false};

// Flags in the log read True and False.
const char* Flag(bool value) {
    return value ? "True" : "False";
}

} // namespace

const std::vector<int> CharacterData::characterSelectListSorted{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Ids 5, 6 and 7 are left out because the table pairs them as variants with 9, 0 and 1.
const std::vector<int> CharacterData::characterSelectListSortedVariants{0, 1, 2, 3, 4, 9, 8, 10};

CharacterData::CharacterData(const ItemHooks& hooks) : hooks_(hooks) {
    // The table is built afresh for this loop, so its item definitions can be moved out. Records
    // keep the table's order, which puts each id at the matching index.
    for (CharacterRow& row : CharacterTable())
        records_.push_back(std::make_unique<CharacterRecord>(std::move(row.item), row.isMale, hooks_));
}

// Defined here because CharacterRecord is still incomplete where the header declares this class,
// and deleting the records needs the full type.
CharacterData::~CharacterData() = default;

std::vector<int> CharacterData::CharacterSelectListSortedVariants(bool seasonalEventActive) const {
    std::vector<int> list = characterSelectListSortedVariants;
    if (seasonalEventActive) {
        const int index = SaveData::SeasonalEventIndex();
        // Any index other than 1 or 2 selects 13.
        list.push_back(index == 1 ? 11 : index == 2 ? 12 : 13);
    }
    for (int id : {11, 12, 13}) {
        // The search prevents listing the running event's character twice. With event index 2 and
        // character 11 unlocked, 12 and then 11 follow the fixed ids. The lookup result is used
        // unchecked, so ids 11 to 13 must stay in the table.
        if (std::find(list.begin(), list.end(), id) == list.end() && GetDataForID(id)->IsUnlocked())
            list.push_back(id);
    }
    return list;
}

CharacterRecord& CharacterData::Selected() const {
    return GetDataForIDOrFirst(SavedSelection(ItemMenuType::Character));
}

CharacterRecord::CharacterRecord(ItemDefinition definition, bool isMale, const ItemHooks& hooks)
    : ItemDataBase(std::move(definition), kCharacterTraits, hooks), isMale_(isMale) {}

void CharacterRecord::Unlock(bool instantShowUnlockScreen, bool hidePlayButton, bool addToUnlockMenuQueue) {
    eng::Log::Info("{} Unlock({}, {}, {})", Name(), Flag(instantShowUnlockScreen), Flag(hidePlayButton),
                   Flag(addToUnlockMenuQueue));
    // Leaving here keeps a repeated unlock from setting an upgraded character back to level 1 or
    // reporting the unlock again.
    if (IsUnlocked()) {
        eng::Log::Info("{} is already unlocked!", Name());
        return;
    }
    eng::Log::Info("{} is not yet unlocked", Name());
    SetLevel(1);
    // At this point the level is already 1, but IsUnlocked() still returns false.
    ShowOrQueuePopup(instantShowUnlockScreen, hidePlayButton, addToUnlockMenuQueue);
    SetUnlocked(true);
    eng::Log::Info("{} is now unlocked? {}", Name(), Flag(IsUnlocked()));
    ReportUnlock();
}

// The ability stat is an index, not a time; TuningAt looks up the duration for it. The magnet has
// its own tuning table, while the other three abilities share one.
float CharacterRecord::DoubleCoinTime() {
    return TuningAt(GameConstants::CharUpgradeLevel, GetAbilityOneStat());
}
float CharacterRecord::MagnetTime() {
    return TuningAt(GameConstants::CharMagnetUpgradeLevel, GetAbilityTwoStat());
}
float CharacterRecord::ScoreDoublerTime() {
    return TuningAt(GameConstants::CharUpgradeLevel, GetAbilityThreeStat());
}
float CharacterRecord::ShieldTime() {
    return TuningAt(GameConstants::CharUpgradeLevel, GetAbilityFourStat());
}

bool CharacterRecord::CanGetFromSupplyDrop(int level) {
    if (ItemId() == static_cast<int>(CharacterIDs::RedRobotMan))
        return IsUnlocked();
    return ItemDataBase::CanGetFromSupplyDrop(level);
}

} // namespace fq
