/*
 * Keeps five crate slots in step with the saved status list and with two sets of views. SetUp
 * seeds the list if it is empty, hooks both views of a slot to that slot and then pushes the saved
 * statuses through UpdateStatus, which stores a status and has the listening views redraw. While
 * the row shows, a routine compares the slots with the clock once a second; a change it finds is
 * written into the saved list in place, without a store call. SetUp has to come before other use
 * of the row, so Awake and OnShow both call it.
 */
#include "shop/supply/supply_drop_row_manager.h"

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "shop/supply/menu_supply_drop_new.h"
#include "shop/supply/supply_drop_rules.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

namespace fq {

namespace {

eng::Ref<SupplyDropRowManager>& Published() {
    static eng::Ref<SupplyDropRowManager> row;
    return row;
}

// The saved statuses, five of them (a short or missing list reads its missing slots as empty).
std::vector<LootCrateStatus>& SavedStatuses() {
    // This is a reference to the save's own list: OnUpdate writes through it, while callers that
    // go on to store a list take a copy first.
    std::vector<LootCrateStatus>& statuses = SaveData::CurrentLootCrateStatuses();
    if (statuses.size() < SupplyDropRowManager::TotalAllowedSupplyDrops)
        statuses.resize(SupplyDropRowManager::TotalAllowedSupplyDrops, LootCrateStatus::None);
    return statuses;
}

} // namespace

// --- one slot ---

void SupplyDropRowManager::SupplyDropData::UpdateStatus(LootCrateStatus status) {
    CurrentStatus = status;
    // Only None drops the unlock time, and InProgress takes it from the save, so a new open time
    // must be saved before a slot is set to InProgress.
    if (status == LootCrateStatus::None)
        TimeWhenCrateUnlocks.reset();
    else if (status == LootCrateStatus::InProgress)
        TimeWhenCrateUnlocks = SaveData::SupplyDropNewNextOpenTime();
    // A slot that has no index yet (-1) still tells its views but stores nothing.
    if (ThisIndex >= 0 && ThisIndex < TotalAllowedSupplyDrops) {
        std::vector<LootCrateStatus> statuses = SavedStatuses();
        statuses[static_cast<size_t>(ThisIndex)] = status;
        SaveData::SetCurrentLootCrateStatuses(statuses);
    }
    // Comes after the store call, so a listener that reads the saved list finds the new status
    // there.
    Notify();
}

void SupplyDropRowManager::SupplyDropData::AddListener(std::function<void()> onActionInvoke) {
    dataUpdated.push_back(std::move(onActionInvoke));
}

void SupplyDropRowManager::SupplyDropData::Init(int index, LootCrateStatus status) {
    ThisIndex = index;
    UpdateStatus(status);
}

void SupplyDropRowManager::SupplyDropData::OnUpdate(eng::DateTime now) {
    // A slot without an unlock time keeps its status, so a crate loaded as ReadyToOpen stays
    // ready.
    if (!TimeWhenCrateUnlocks)
        return;
    const LootCrateStatus was = CurrentStatus;
    // The comparison is strict: with an unlock time of 12:00:00, a check at exactly 12:00:00 still
    // gives InProgress with zero time left, and the next later check turns the crate ready.
    if (*TimeWhenCrateUnlocks < now) {
        CurrentStatus = LootCrateStatus::ReadyToOpen;
    } else {
        CurrentStatus = LootCrateStatus::InProgress;
        TimeUntilUnlock = *TimeWhenCrateUnlocks - now;
    }
    // The remaining time is already refreshed here, but listeners hear only of a status change;
    // the countdown text is redrawn by the views' own OnUpdate.
    if (CurrentStatus == was)
        return;
    // In memory only: the list reaches the store with the next stored change.
    if (ThisIndex >= 0 && ThisIndex < TotalAllowedSupplyDrops)
        SavedStatuses()[static_cast<size_t>(ThisIndex)] = CurrentStatus;
    Notify();
}

void SupplyDropRowManager::SupplyDropData::Notify() {
    // A listener may change the list (a view that closes its screen): walk a copy.
    const std::vector<std::function<void()>> listeners = dataUpdated;
    for (const auto& listener : listeners)
        if (listener)
            listener();
}

// --- one view ---

void SupplyDropRowManager::SupplyDropItem::Init(SupplyDropData& slot, SupplyDropRowManager& owner) {
    thisData = &slot;
    row = &owner;
    // The callbacks hold a bare pointer to this view. That works because views and slots sit in
    // fixed arrays inside the row, so they keep their addresses for as long as the row lives.
    SupplyDropItem* self = this;
    slot.AddListener([self] { self->UpdateUI(); });
    if (eng::ui::Button* button = itemButton.Get())
        owner.subscriptions_.push_back(button->onClick.Subscribe([self] { self->ItemOnClick(); }));
}

void SupplyDropRowManager::SupplyDropItem::UpdateUI() {
    // Everything goes dark first, so a case below lists just what its status shows and nothing is
    // left over from the previous one.
    for (const eng::Ref<eng::Object>* o :
         {&addChestObject, &unlockNowObject, &speedUpObject, &openObject, &crateObject, &rarityLabel})
        eng::SetActive(*o, false);
    if (!thisData)
        return;
    switch (thisData->CurrentStatus) {
    case LootCrateStatus::None:
        eng::SetActive(addChestObject, true);
        break;
    case LootCrateStatus::Waiting:
        eng::SetActive(unlockNowObject, true);
        eng::SetActive(crateObject, true);
        eng::SetActive(rarityLabel, true);
        break;
    case LootCrateStatus::InProgress:
        eng::SetActive(speedUpObject, true);
        eng::SetActive(crateObject, true);
        break;
    case LootCrateStatus::ReadyToOpen:
        eng::SetActive(openObject, true);
        eng::SetActive(crateObject, true);
        eng::SetActive(rarityLabel, true);
        break;
    }
    const WFRemoteConfigData* remote = row && row->world ? row->world->remote : nullptr;
    // Without remote data the fallback of 180 minutes reads "3H 00M".
    SetText(tapUnlockTimerText, RowDurationText(remote ? remote->SupplyDropMaxMinutesToOpen() : 180));
    // Fills in the countdown at once instead of leaving old text until the next one-second check.
    OnUpdate();
}

void SupplyDropRowManager::SupplyDropItem::OnUpdate() {
    if (!thisData || thisData->CurrentStatus != LootCrateStatus::InProgress)
        return;
    SetText(speedUpTimerText, RowCountdownText(thisData->TimeUntilUnlock));
    // The price comes from the hub screen; with no hub the text keeps its last value.
    if (MenuSupplyDropNew* hub = MenuSupplyDropNew::Instance())
        SetText(speedUpGemsText, std::to_string(hub->QueueGemsSkipCost()));
}

void SupplyDropRowManager::SupplyDropItem::ItemOnClick() {
    if (!thisData)
        return;
    if (NMenuManager* manager = NMenuManager::Manager())
        manager->DisplaySupplyDropMenu(thisData->CurrentStatus, thisData->ThisIndex);
}

// --- the row ---

SupplyDropRowManager* SupplyDropRowManager::Instance() {
    // Null until a row has run SetUp, and again once that row is destroyed.
    return Published().Get();
}

void SupplyDropRowManager::Awake() {
    SetUp();
}

void SupplyDropRowManager::OnDestroy() {
    // A row that published itself later keeps its place when an older one is destroyed.
    if (Published().Get() == this)
        Published().Reset();
    subscriptions_.clear();
}

eng::DateTime SupplyDropRowManager::Now() const {
    return world && world->engine ? world->engine->GetClock().Now() : eng::SystemClock().Now();
}

void SupplyDropRowManager::SetUp() {
    if (hasSetUp)
        return;
    Published() = this;
    // Seeds the list from the plain crate count: 3 crates give three Waiting slots and two None,
    // and a count above five fills just the five.
    if (SaveData::CurrentLootCrateStatuses().empty()) {
        std::vector<LootCrateStatus> statuses(TotalAllowedSupplyDrops, LootCrateStatus::None);
        for (int i = 0; i < TotalAllowedSupplyDrops; ++i)
            if (i < SaveData::LootCrates())
                statuses[static_cast<size_t>(i)] = LootCrateStatus::Waiting;
        SaveData::SetCurrentLootCrateStatuses(statuses);
    }
    // A copy, because UpdateStatus replaces the stored list while this loop is still reading.
    const std::vector<LootCrateStatus> saved = SavedStatuses();
    for (int i = 0; i < TotalAllowedSupplyDrops; ++i) {
        SupplyDropData& slot = data[static_cast<size_t>(i)];
        // The two Init calls below add one listener each, so clearing first keeps a slot at one
        // per view.
        slot.dataUpdated.clear();
        supplyDropItems[static_cast<size_t>(i)].Init(slot, *this);
        supplyDropItemsDeathMenu[static_cast<size_t>(i)].Init(slot, *this);
        // The index must be set before UpdateStatus, which stores by it and skips the store at -1.
        slot.ThisIndex = i;
        slot.UpdateStatus(saved[static_cast<size_t>(i)]);
    }
    hasSetUp = true;
}

void SupplyDropRowManager::CheckAll() {
    const eng::DateTime now = Now();
    for (size_t i = 0; i < data.size(); ++i) {
        // The slot goes before its views, which print the TimeUntilUnlock worked out here.
        data[i].OnUpdate(now);
        supplyDropItems[i].OnUpdate();
        supplyDropItemsDeathMenu[i].OnUpdate();
    }
}

eng::Routine SupplyDropRowManager::EverySecond(SupplyDropRowManager* self) {
    while (true) {
        self->CheckAll();
        co_await eng::WaitSeconds{1.0f};
    }
}

void SupplyDropRowManager::OnShow() {
    // Ends a loop left from an earlier OnShow, so that two never run side by side.
    StopAllRoutines();
    SetUp();
    const eng::DateTime now = Now();
    for (size_t i = 0; i < data.size(); ++i) {
        // Catches up with the clock before drawing, so a crate that finished while the row was
        // hidden appears as ready straight away.
        data[i].OnUpdate(now);
        supplyDropItems[i].UpdateUI();
        supplyDropItemsDeathMenu[i].UpdateUI();
    }
    secondRoutine_ = StartRoutine(EverySecond(this));
}

void SupplyDropRowManager::OnHide() {
    StopAllRoutines();
}

void SupplyDropRowManager::SupplyDropCollected() {
    for (SupplyDropData& slot : data) {
        // With no empty slot the loop runs out and the row stays as it was.
        if (slot.CurrentStatus != LootCrateStatus::None)
            continue;
        slot.UpdateStatus(LootCrateStatus::Waiting); // stores the list with the slot waiting
        return;
    }
}

void SupplyDropRowManager::RefreshRow() {
    // A copy again, since the loop stores the list five times; slots in progress also pick up the
    // saved unlock time anew.
    const std::vector<LootCrateStatus> saved = SavedStatuses();
    for (size_t i = 0; i < data.size(); ++i)
        data[i].UpdateStatus(saved[i]);
}

void SupplyDropRowManager::OpenReadyCrate() {
    for (SupplyDropData& slot : data)
        if (slot.CurrentStatus == LootCrateStatus::ReadyToOpen)
            if (NMenuManager* manager = NMenuManager::Manager())
                manager->DisplaySupplyDropMenu(slot.CurrentStatus, slot.ThisIndex);
}

bool SupplyDropRowManager::AnyUnlockingOrReady() const {
    for (const SupplyDropData& slot : data)
        if (slot.CurrentStatus == LootCrateStatus::InProgress ||
            slot.CurrentStatus == LootCrateStatus::ReadyToOpen)
            return true;
    return false;
}

} // namespace fq
