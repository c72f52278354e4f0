// The shop's special offers: up to three packs at the top of the shop that change every day at
// 17:00. The offer day steps through the remote list of groups; a group that unlocks items offers
// the player's earliest locked item of its kind, and is replaced by the default pack once every
// such item is owned.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/items/sprite_manager.h"
#include "menus/widgets/star_row.h"
#include "shop/screen/menu_shop.h"
#include "shop/store/billing_instance.h"
#include "shop/store/wf_iap.h"
#include "state/game_constants.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

namespace {

void SetIcon(const eng::Ref<eng::ui::Image>& image, const std::string& picture) {
    if (eng::ui::Image* i = image.Get())
        i->SetPicture(picture);
}

// The static empty list gives the returned reference something lasting to point to when there is
// no world or remote data. Callers then see zero days and fall back to the default pack.
const std::vector<std::vector<std::string>>& OfferDays(const MenuWorld* world) {
    static const std::vector<std::vector<std::string>> none;
    return world && world->remote ? world->remote->SpecialOfferData() : none;
}

// The offered item's picture, or its kind's icon while it has none.
std::string ItemPicture(SpecialOfferUnlockType type, int id) {
    // A type that is neither a character nor a weapon counts as a hoverboard, so call this only
    // for a type that unlocks something.
    const ItemMenuType kind = UnlocksCharacter(type) ? ItemMenuType::Character
                              : UnlocksWeapon(type)  ? ItemMenuType::Weapon
                                                     : ItemMenuType::Hoverboard;
    return SpriteManager::ItemSpriteOr(kind, id, SpriteManager::KindIcon(kind));
}

} // namespace

// The result lies after now in each case: 16:59 gives 17:00 today, while 17:00 sharp gives 17:00
// tomorrow. If it could equal or precede now, the check that stores it would soon fire again and
// skip a day.
eng::DateTime MenuShop::NextOfferRefreshAfter(eng::DateTime now) {
    const eng::DateTime today = now.Date().AddHours(17);
    return now.Hour() <= 16 ? today : today.AddDays(1);
}

std::string MenuShop::StickerText(SpecialOfferLabel label) {
    switch (label) {
    case SpecialOfferLabel::x2:
        return "x2\n<size=50%>Value";
    case SpecialOfferLabel::x3:
        return "x3\n<size=50%>Value";
    case SpecialOfferLabel::x4:
        return "x4\n<size=50%>Value";
    case SpecialOfferLabel::x5:
        return "x5\n<size=50%>Value";
    case SpecialOfferLabel::New:
        return "NEW!";
    }
    return "";
}

// --- the packs ---

void MenuShop::ConsumablePack::Setup(MenuShop& shop, const SpecialOfferData::Data& offer) {
    // Keeps the address of the row, not a copy, so the row must outlive its use by the pack.
    offerData = &offer;
    iapData = ProductForStoreId(offer.iapID);
    SetText(packNameText, offer.packName);
    SetText(consumableOneAmountText, fmt::format("x{}", offer.gemsAmount));
    SetIcon(consumableOneIcon, shop.gemSprite);
    SetText(consumableTwoAmountText, fmt::format("x{}", offer.crateAmount));
    SetIcon(consumableTwoIcon, offer.crateRarity == SupplyDropCrateRarity::Epic ? shop.epicCrateSprite
                                                                                : shop.legendaryCrateSprite);
    const std::string sticker = StickerText(offer.labelType);
    if (!sticker.empty())
        SetText(stickerLabelText, sticker);
    SetPriceText();
}

// Kept apart from Setup so that showing the shop again can reread the store's price without
// picking another offer. A product id that is not found leaves iapData null and shows "Unknown".
void MenuShop::ConsumablePack::SetPriceText() {
    SetText(priceText, iapData ? iapData->price : "Unknown");
}

// Only asks for the purchase. The gems and crates are handed over by RedeemSpecialOfferPurchase,
// so nothing may be granted here.
void MenuShop::ConsumablePack::PurchaseSpecialOffer() {
    if (iapData)
        BillingInstance::RequestPurchase(*iapData);
    else
        eng::Log::Error("SpecialOffers: Something has gone wrong");
}

// Setup leaves at most one of the three pointers set, so the order of these tests does not matter
// as long as that holds.
ItemDataBase* MenuShop::UnlockPack::Item() const {
    if (charData)
        return charData;
    if (boardData)
        return boardData;
    return weaponData;
}

void MenuShop::UnlockPack::Setup(MenuShop& shop, const SpecialOfferData::Data& offer) {
    offerData = &offer;
    iapData = ProductForStoreId(offer.iapID);
    // The pack object is reused from day to day. Without this reset, yesterday's character would
    // win over today's weapon in Item().
    charData = nullptr;
    boardData = nullptr;
    weaponData = nullptr;
    SetText(packNameText, offer.packName + " Pack");
    const MenuWorld* world = shop.world;
    if (UnlocksCharacter(offer.unlockType) && world && world->characters)
        charData = world->characters->GetDataForID(offer.unlockItemID);
    else if (UnlocksWeapon(offer.unlockType) && world && world->weapons)
        weaponData = world->weapons->GetDataForID(offer.unlockItemID);
    else if (UnlocksHoverboard(offer.unlockType) && world && world->hoverboards)
        boardData = world->hoverboards->GetDataForID(offer.unlockItemID);
    if (ItemDataBase* item = Item()) {
        SetIcon(consumableOneImage, ItemPicture(offer.unlockType, item->ItemId()));
        SetIcon(unlockItemImage, ItemPicture(offer.unlockType, item->ItemId()));
        SetAbilityStars(item->StarRating(), item->MaxStarRating());
    }
    SetText(consumableOneAmountText, "Unlock");
    SetText(consumableTwoAmountText, fmt::format("x{}", offer.gemsAmount));
    SetIcon(consumableTwoImage, shop.gemSprite);
    SetText(consumableThreeAmountText, fmt::format("x{}", offer.crateAmount));
    SetIcon(consumableThreeImage, offer.crateRarity == SupplyDropCrateRarity::Epic
                                      ? shop.epicCrateSprite
                                      : shop.legendaryCrateSprite);
    const std::string sticker = StickerText(offer.labelType);
    if (!sticker.empty())
        SetText(stickerLabelText, sticker);
    SetPriceText();
}

// Runs again each time the shop shows this pack, so an item unlocked in the meantime swaps the buy
// button for the "already unlocked" holder.
void MenuShop::UnlockPack::SetPriceText() {
    SetText(priceText, iapData ? iapData->price : "Unknown");
    if (!offerData || offerData->unlockType == SpecialOfferUnlockType::None)
        return;
    if (ItemDataBase* item = Item()) {
        eng::SetActive(purchaseButton, !item->IsUnlocked());
        eng::SetActive(itemAlreadyUnlockedHolder, item->IsUnlocked());
    } else {
        // With no item found there is nothing to sell and nothing to call owned, so both are
        // hidden.
        eng::SetActive(purchaseButton, false);
        eng::SetActive(itemAlreadyUnlockedHolder, false);
    }
}

void MenuShop::UnlockPack::PurchaseSpecialOffer() {
    if (iapData)
        BillingInstance::RequestPurchase(*iapData);
    else
        eng::Log::Error("SpecialOffers: Something has gone wrong");
}

void MenuShop::UnlockPack::SetAbilityStars(int currentStars, int maxStars) {
    ShowStars(starsFront, starsBack, currentStars, maxStars);
}

// --- the rotation ---

void MenuShop::UpdateOfferHeading() {
    auto on = [](const eng::Ref<eng::Object>& area) {
        const eng::Object* o = area.Get();
        return o && o->ActiveSelf();
    };
    // The heading follows the holders' own switches, so this must be called after they change.
    eng::SetActive(specialOfferHeading, on(specialOfferLargeUnlockHolder) ||
                                            on(specialOfferLargeConsumableHolder) ||
                                            on(specialOfferSmallConsumableHolder));
}

// The offers stay hidden until the remote data is there: EnablingWait runs in the background, sets
// up the packs and then allows OnShowSpecialOffers to show them.
void MenuShop::OnStartSpecialOffers() {
    eng::SetActive(specialOfferLargeUnlockHolder, false);
    eng::SetActive(specialOfferLargeConsumableHolder, false);
    eng::SetActive(specialOfferSmallConsumableHolder, false);
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, std::function<void()> handler) {
        Bind(button, std::move(handler));
    };
    bind(itemUnlockPack.purchaseButton, [this] { itemUnlockPack.PurchaseSpecialOffer(); });
    bind(largeConsumablePack.purchaseButton, [this] { largeConsumablePack.PurchaseSpecialOffer(); });
    bind(smallConsumablePackOne.purchaseButton, [this] { smallConsumablePackOne.PurchaseSpecialOffer(); });
    bind(smallConsumablePackTwo.purchaseButton, [this] { smallConsumablePackTwo.PurchaseSpecialOffer(); });
    UpdateOfferHeading();
    StartRoutine(EnablingWait(this));
}

// A static coroutine that is given the shop as self. EnableSpecialOfferChecks does not belong to
// one shop, so once it is true a shop built later skips the wait.
eng::Routine MenuShop::EnablingWait(MenuShop* self) {
    // A fetch that completed before the shop existed counts as well.
    if (self->world && self->world->remote && self->world->remote->HasFetched())
        EnableSpecialOfferChecks = true;
    // Polls instead of waiting for a signal, so the offers can appear one polling interval after
    // the fetch completes.
    while (!EnableSpecialOfferChecks) {
        co_await eng::WaitSeconds{GameConstants::WaitThreeSeconds};
        if (self->world && self->world->remote && self->world->remote->HasFetched())
            EnableSpecialOfferChecks = true;
    }
    eng::Log::Info("SpecialOffers: Setting up");
    // Forced, because the packs are empty in a new shop even when no refresh is due.
    // canShowSpecialOffers is set afterwards so that a show cannot reveal packs that are not
    // filled in.
    self->CheckSpecialOfferRefresh(true);
    self->canShowSpecialOffers = true;
}

void MenuShop::OnShowSpecialOffers() {
    // The remote switch is read on each show, so turning the offers off takes effect the next time
    // the shop opens.
    const bool enabled = world && world->remote && world->remote->EnableSpecialOffers();
    if (!canShowSpecialOffers || !enabled) {
        eng::SetActive(specialOfferLargeUnlockHolder, false);
        eng::SetActive(specialOfferLargeConsumableHolder, false);
        eng::SetActive(specialOfferSmallConsumableHolder, false);
        UpdateOfferHeading();
        return;
    }
    // Comes before the prices are redrawn because it may replace the packs and change which
    // holders are active.
    CheckSpecialOfferRefresh(false);
    UpdateOfferHeading();
    auto showing = [](const eng::Ref<eng::Object>& area) {
        const eng::Object* o = area.Get();
        return o && o->ActiveSelf();
    };
    if (showing(specialOfferLargeUnlockHolder))
        itemUnlockPack.SetPriceText();
    if (showing(specialOfferLargeConsumableHolder))
        largeConsumablePack.SetPriceText();
    if (showing(specialOfferSmallConsumableHolder)) {
        smallConsumablePackOne.SetPriceText();
        smallConsumablePackTwo.SetPriceText();
    }
    // Started on each show; the loop ends by itself once the panel no longer shows.
    StartRoutine(OfferCountdown(this));
}

eng::Routine MenuShop::OfferCountdown(MenuShop* self) {
    while (self->IsPanelShowing()) {
        const eng::TimeSpan left{SaveData::NextSpecialOfferRefresh().milliseconds - self->Now().milliseconds};
        SetText(self->unlockPackTimerText, CountdownText(left));
        SetText(self->largeConsumablePackTimerText, CountdownText(left));
        // At exactly 0 ms the check does nothing, as it needs the stored time to be before now.
        // The next tick, a second later, finds it in the past and moves to the next offer day; the
        // countdown then picks up the new time.
        if (left.milliseconds <= 0)
            self->CheckSpecialOfferRefresh(false);
        co_await eng::WaitSeconds{GameConstants::WaitOneSecond};
    }
}

// Does two jobs. When the stored time has passed, it moves to the next offer day and chooses the
// item to unlock; then, or when forceSetup is set, it fills the packs from the saved choice. If
// neither applies it returns and leaves the packs alone, so it is cheap to call on each show.
void MenuShop::CheckSpecialOfferRefresh(bool forceSetup) {
    const std::vector<std::vector<std::string>>& days = OfferDays(world);
    const int dayCount = static_cast<int>(days.size());
    const eng::DateTime now = Now();
    eng::Log::Info("MenuShop:: SpecialOffers: DayIndex = {}", SaveData::SpecialOfferDayIndex());
    eng::Log::Info("MenuShop:: SpecialOffers: CheckRefresh. Next refresh will occur at {}",
                   SaveData::NextSpecialOfferRefresh().milliseconds);
    const bool refresh = SaveData::NextSpecialOfferRefresh() < now;
    if (refresh) {
        // Moves one step per refresh, however long the player was away: with three days in the
        // list, a week's absence on day 1 leads to day 2, and day 2 leads back to 0. An empty list
        // gives 0.
        int index = SaveData::SpecialOfferDayIndex() + 1;
        if (index >= dayCount || index < 0)
            index = 0;
        // The index has to be saved before CreateSpecialOfferUnlockData runs, as that method reads
        // it back to find the day's group.
        SaveData::SetSpecialOfferDayIndex(index);
        SaveData::SetNextSpecialOfferRefresh(NextOfferRefreshAfter(now));
        // Yesterday's choice is dropped even if today has no group, otherwise it would be offered
        // again.
        SaveData::SpecialOfferSavedUnlockData().clear();
        SaveData::SpecialOfferSavedUnlockDataUpdate();
        if (dayCount > 0 && !days[static_cast<size_t>(index)].empty())
            CreateSpecialOfferUnlockData();
        eng::Log::Info("MenuShop:: HasSeenNewSpecialOffers = false");
        SaveData::SetHasSeenNewSpecialOffers(false);
        RefreshShopBanners();
    } else if (!forceSetup) {
        return;
    }

    // The code below switches on just the holders it fills, so all three start hidden.
    eng::SetActive(specialOfferLargeUnlockHolder, false);
    eng::SetActive(specialOfferLargeConsumableHolder, false);
    eng::SetActive(specialOfferSmallConsumableHolder, false);

    // A saved day outside a shorter list shows the first day.
    int index = SaveData::SpecialOfferDayIndex();
    if (index < 0 || index >= dayCount)
        index = 0;
    // This return also skips the small packs, which stay hidden with the default pack.
    if (dayCount == 0 || days[static_cast<size_t>(index)].empty()) {
        UseDefaultPack();
        return;
    }
    const std::vector<std::string>& today = days[static_cast<size_t>(index)];
    SpecialOfferData* table = SpecialOfferData::Instance();
    if (!table)
        return;

    const std::vector<int>& saved = SaveData::SpecialOfferSavedUnlockData();
    // A negative kind is the mark left by CreateSpecialOfferUnlockData when it found no locked
    // item to offer.
    if (saved.empty() || saved[0] < 0) {
        UseDefaultPack();
    } else {
        const auto type = static_cast<SpecialOfferUnlockType>(saved[0]);
        // A saved value outside the kinds (a damaged store) is written as its number.
        const char* name = SpecialOfferUnlockTypeName(type);
        eng::Log::Info("SpecialOffers: in here now: {}",
                       *name ? std::string(name) : std::to_string(saved[0]));
        // Values 1 to 6 are handled as kinds that unlock an item; the others from 0 up show a
        // consumable pack from the day's first group.
        if (saved[0] >= 1 && saved[0] <= 6) {
            if (saved.size() >= 2) {
                // Looks up the saved item instead of choosing again, so the same offer comes back
                // after a restart during the day. If the table no longer has a row for it, the
                // default pack steps in.
                if (const SpecialOfferData::Data* offer = table->GetDataForUnlockID(type, saved[1])) {
                    itemUnlockPack.Setup(*this, *offer);
                    eng::SetActive(specialOfferLargeUnlockHolder, true);
                } else {
                    UseDefaultPack();
                }
            }
        } else {
            // This pick is not saved, so a later setup on the same day can show another row if the
            // group has several.
            largeConsumablePack.Setup(*this, table->GetRandomForConfigId(today[0], Random()));
            eng::SetActive(specialOfferLargeConsumableHolder, true);
        }
    }
    // The first entry of a day is for the large pack, the second and third for the two small ones.
    // They come as a pair: a day with two entries shows neither.
    if (today.size() >= 3) {
        smallConsumablePackOne.Setup(*this, table->GetRandomForConfigId(today[1], Random()));
        smallConsumablePackTwo.Setup(*this, table->GetRandomForConfigId(today[2], Random()));
        eng::SetActive(specialOfferSmallConsumableHolder, true);
    }
    UpdateOfferHeading();
}

// Chooses what today's large offer unlocks and saves it as a kind followed by an item id. A group
// that unlocks nothing saves None and -1; a group with no locked item left saves -1 and -1.
void MenuShop::CreateSpecialOfferUnlockData() {
    const std::vector<std::vector<std::string>>& days = OfferDays(world);
    SpecialOfferData* table = SpecialOfferData::Instance();
    const int index = SaveData::SpecialOfferDayIndex();
    if (!table || index < 0 || index >= static_cast<int>(days.size()) ||
        days[static_cast<size_t>(index)].empty())
        return;
    const std::string& group = days[static_cast<size_t>(index)][0];
    eng::Log::Info("ConfigID[0] = {}", group);
    const std::vector<const SpecialOfferData::Data*> rows = table->GetAllForConfigId(group);
    // The first row speaks for the whole group, so the rows of one group should share an unlock
    // kind. A group without rows counts as None.
    const SpecialOfferUnlockType t = rows.empty() ? SpecialOfferUnlockType::None : rows[0]->unlockType;
    // A reference to the saved list itself, so the changes below are made in place. The update
    // call near the end has to follow them.
    std::vector<int>& saved = SaveData::SpecialOfferSavedUnlockData();
    saved.clear();
    if (t == SpecialOfferUnlockType::None) {
        saved = {static_cast<int>(SpecialOfferUnlockType::None), -1};
        eng::Log::Info("SpecialOffers: unlockType NONE");
    } else {
        std::vector<ItemDataBase*> locked;
        const char* got = "";
        if (UnlocksCharacter(t) && world && world->characters) {
            eng::Log::Info("SpecialOffers: character to be chosen");
            got = "SpecialOffers: got character unlock";
            for (auto* item : world->characters->GetAllNotUnlocked())
                locked.push_back(item);
        } else if (UnlocksWeapon(t) && world && world->weapons) {
            eng::Log::Info("SpecialOffers: weapon to be chosen");
            got = "SpecialOffers: got weapon unlock";
            for (auto* item : world->weapons->GetAllNotUnlocked())
                locked.push_back(item);
        } else if (UnlocksHoverboard(t) && world && world->hoverboards) {
            eng::Log::Info("SpecialOffers: hoverboard to be chosen");
            got = "SpecialOffers: got hoverboard unlock";
            for (auto* item : world->hoverboards->GetAllNotUnlocked())
                locked.push_back(item);
        }
        // Puts the items with the lowest supply-drop level first. The sort is stable, so levels 5,
        // 2, 5 become 2 and then the two fives in their former order.
        std::stable_sort(locked.begin(), locked.end(), [](ItemDataBase* a, ItemDataBase* b) {
            return a->Def().levelToEnableSupplyDrop < b->Def().levelToEnableSupplyDrop;
        });
        for (ItemDataBase* item : locked) {
            if (UnlocksWeapon(t))
                eng::Log::Info("SpecialOffers: weapon: {} is unlocked = {}", item->Name(),
                               item->IsUnlocked());
            if (item->IsUnlocked())
                continue;
            // The search goes on after a match and adds a pair for each further one. If items 7
            // and 4 both match in that order, the list holds kind, 7, kind, 4; readers use the
            // first pair, so item 7 is offered.
            for (const SpecialOfferData::Data* row : rows)
                if (row->unlockItemID == item->ItemId()) {
                    saved.push_back(static_cast<int>(t));
                    saved.push_back(item->ItemId());
                    eng::Log::Info(got);
                }
        }
        // Reached when the kind is fully owned or the group has no row for a locked item. Two
        // values are stored because the log line at the end reads both.
        if (saved.empty()) {
            eng::Log::Info("SpecialOffers: not got an item to unlock");
            saved = {-1, -1};
        }
    }
    SaveData::SpecialOfferSavedUnlockDataUpdate();
    eng::Log::Info("SpecialOffers: type = {}, ID = {}", saved[0], saved[1]);
}

// Fills only the large consumable pack from the fixed default group. It does not hide the unlock
// pack, so the caller must have switched all holders off first.
void MenuShop::UseDefaultPack() {
    eng::Log::Info("SpecialOffers: Using default pack");
    SpecialOfferData* table = SpecialOfferData::Instance();
    if (!table)
        return;
    eng::SetActive(specialOfferLargeConsumableHolder, true);
    largeConsumablePack.Setup(*this, table->GetRandomForConfigId(DefaultSpecialOfferPackID, Random()));
    UpdateOfferHeading();
}

// Hands over the contents of a bought pack. It looks up the product id in the whole table instead
// of the pack on display, so a purchase that completes after the offers have changed still gives
// the right contents. The loop does not stop at a match: rows that share an id are all granted.
void MenuShop::RedeemSpecialOfferPurchase(const std::string& iapID) {
    SpecialOfferData* table = SpecialOfferData::Instance();
    if (!table)
        return;
    const bool purchasing = world && world->game && world->game->PurchasingProduct;
    NMenuManager* manager = world ? world->manager : nullptr;
    for (const SpecialOfferData::Data& row : table->SpecialOfferDataList) {
        if (row.iapID != iapID)
            continue;
        // Gems go straight into the save, while crates are stacked as one opening menu apiece: a
        // row with three crates stacks three. Without a manager no crate is stacked.
        SaveData::SetGems(SaveData::Gems() + row.gemsAmount);
        for (int i = 0; i < row.crateAmount && manager; ++i)
            manager->StackSupplyDropOpeningMenu(row.crateRarity, "SpecialOfferPurchase", false);
        // The item is found from the row's own kind and id, because the unlock pack may be showing
        // another offer by now.
        ItemDataBase* item = nullptr;
        if (UnlocksCharacter(row.unlockType) && world && world->characters)
            item = world->characters->GetDataForID(row.unlockItemID);
        else if (UnlocksWeapon(row.unlockType) && world && world->weapons)
            item = world->weapons->GetDataForID(row.unlockItemID);
        else if (UnlocksHoverboard(row.unlockType) && world && world->hoverboards)
            item = world->hoverboards->GetDataForID(row.unlockItemID);
        // A pack with an item passes the purchasing flag on to Unlock. A pack without one has no
        // such call, so the stacked crate menus are brought up here, and only while a purchase is
        // in progress.
        if (item)
            item->Unlock(purchasing, true, true);
        else if (row.unlockType == SpecialOfferUnlockType::None && purchasing && manager)
            manager->ShowMenuTopOfStack();
    }
}

} // namespace fq
