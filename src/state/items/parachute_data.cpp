/*
 * Builds the parachute records from the table and runs their unlock, which pays in event tokens. A
 * purchase goes from CompleteBuyNow to Unlock, where CanUnlock decides whether anything happens,
 * so a direct unlock and a purchase charge the same price by the same code.
 */
#include "state/items/parachute_data.h"

#include "state/items/parachute_table.h"
#include "state/items/unlock_screens.h"
#include "state/progress_hooks.h"
#include "state/save_data.h"

namespace fq {
namespace {

const CatalogueTraits kParachuteTraits{ItemMenuType::Parachute,
                                       false,
                                       DailyTaskType::UnlockCharacter,
                                       DailyTaskType::UpgradeCharacters,
                                       "ParachuteUnlock",
                                       "",
                                       false};

} // namespace

// Written out by hand, so a row added to the table does not join these lists by itself.
const std::vector<int> ParachuteData::parachuteSelectListSorted{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::vector<int> ParachuteData::parachuteSelectListSortedVariants{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

ParachuteRecord::ParachuteRecord(ItemDefinition definition, const ItemHooks& hooks)
    : ItemDataBase(std::move(definition), kParachuteTraits, hooks) {}

bool ParachuteRecord::CanUnlock() {
    // An item without a price counts as costing 0, as it does where Unlock takes the tokens.
    return !IsUnlocked() && SaveData::EventTokens() >= def_.unlockNowPrice.value_or(0);
}

int ParachuteRecord::StarRating() {
    switch (def_.rarity) {
    case Rarity::COMMON:
        return 2;
    case Rarity::RARE:
        return 4;
    case Rarity::EPIC:
        return 6;
    default:
        return 1;
    }
}

void ParachuteRecord::Unlock(bool instantShowUnlockScreen, bool hidePlayButton, bool addToUnlockMenuQueue) {
    // Also keeps a repeated call from paying again, since an owned parachute fails the check. With
    // 650 tokens, a price of 600 leaves 50.
    if (!CanUnlock())
        return;
    SaveData::SetEventTokens(SaveData::EventTokens() - def_.unlockNowPrice.value_or(0));
    SetLevel(1);
    ShowOrQueuePopup(instantShowUnlockScreen, hidePlayButton, addToUnlockMenuQueue);
    SetUnlocked(true);
    ReportUnlock();
}

void ParachuteRecord::CompleteBuyNow(bool instantShowUnlockScreen) {
    Unlock(instantShowUnlockScreen, true, false);
}

ParachuteData::ParachuteData(const ItemHooks& hooks) {
    // Records are appended in table order, and that position is what later lookups use as the id.
    for (ItemDefinition& item : ParachuteTable())
        records_.push_back(std::make_unique<ParachuteRecord>(std::move(item), hooks));
}

ParachuteRecord& ParachuteData::Selected() const {
    return GetDataForIDOrFirst(SavedSelection(ItemMenuType::Parachute));
}

} // namespace fq
