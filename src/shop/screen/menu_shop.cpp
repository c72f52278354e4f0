/*
 * Drives the shop screen's own buttons, crate offers, free coins and store packs. Start wires the
 * buttons once and fills the packs as soon as billing has its products; Show then refreshes
 * prices, buttons and costs each time the screen comes up and starts a once-a-second routine that
 * keeps the crate buttons and countdown current. Taps are passed on to the menu manager, the crate
 * screen, the advert service or billing, and rewards and costs are booked in the saved values. The
 * daily deals, power-ups and special offers are entered from here through their own OnStart and
 * OnShow methods.
 */
#include "shop/screen/menu_shop.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/death/menu_death_new.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "services/audio/game_audio_controller.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_firebase.h"
#include "shop/store/billing_instance.h"
#include "shop/store/wf_iap.h"
#include "shop/supply/menu_supply_drop_new.h"
#include "state/game_constants.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

namespace {

// Set in Awake and cleared in OnDestroy, so it is null before the screen first wakes and after it
// is gone; callers of Instance() must check.
MenuShop* instance = nullptr;

// Answers false when the world or its adverts are absent, so a program without adverts simply
// hides its video buttons.
bool VideoReady(const MenuWorld* world) {
    return world && world->adverts && world->adverts->Rewarded().IsReady();
}

// A button that the scene did not supply counts as not shown.
bool Shown(const eng::Ref<eng::ui::Button>& button) {
    const eng::ui::Button* b = button.Get();
    return b && b->GetObject().ActiveSelf();
}

void LogEvent(const MenuWorld* world, const std::string& name, const std::string& param,
              const std::string& value) {
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent(name, param, value);
}

} // namespace

MenuShop* MenuShop::Instance() {
    return instance;
}

void MenuShop::Awake() {
    IMenu::Awake();
    instance = this;
}

// Only the registered screen clears the pointer: if another shop has woken in the meantime, the
// end of the old one must not unregister it.
void MenuShop::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

bool MenuShop::HasStore() const {
    return world && world->storeReady;
}

eng::DateTime MenuShop::Now() const {
    return GetEngine().GetClock().Now();
}

// The world's generator comes first, so whoever sets up the world can decide the sequence; the
// engine's is the fallback.
eng::Random& MenuShop::Random() const {
    return world && world->random ? *world->random : GetEngine().random;
}

// The subscription is kept with the screen because the handlers capture `this`. A button missing
// from the scene is skipped without a word, so its feature just has no entry.
void MenuShop::Bind(const eng::Ref<eng::ui::Button>& button, std::function<void()> handler) {
    if (eng::ui::Button* b = button.Get())
        subscriptions_.push_back(b->onClick.Subscribe(std::move(handler)));
}

void MenuShop::Start() {
    // The special offers wait for the first completed fetch of the remote values.
    if (world && world->remote)
        subscriptions_.push_back(
            world->remote->Reloaded().Subscribe([] { EnableSpecialOfferChecks = true; }));
    Bind(restorePurchaseButton, [this] { RestorePurchaseOnClick(); });
    Bind(backButton, [this] { BackButtonOnClick(); });
    Bind(freeCrateButton, [this] { FreeCrateOnClick(); });
    // Both crate buttons share one handler, which chooses between free and video by the stockpiles
    // and not by the button tapped.
    Bind(freeVideoCrateButton, [this] { FreeCrateOnClick(); });
    Bind(epicCrateButton, [this] { EpicCrateOnClick(); });
    Bind(legendaryCrateButton, [this] { LegendaryCrateOnClick(); });
    Bind(freeCoinsButton, [this] { FreeCoinsOnClick(); });
    Bind(freeCoinsContinueButton, [this] { FreeCoinsCloseOnClick(); });
    Bind(freeCoinsDoubleUpButton, [this] { FreeCoinsDoubleUpOnClick(); });
    Bind(freeCrateInfoButton, [this] { FreeCrateInfoOnClick(); });
    Bind(epicCrateInfoButton, [this] { EpicCrateInfoOnClick(); });
    Bind(legendaryCrateInfoButton, [this] { LegendaryCrateInfoOnClick(); });
    // A program without a store (no readiness to ask) shows no store entries.
    if (!HasStore()) {
    } else if (BillingInstance::IsInitialized()) {
        SetUpIAPData();
    } else {
        // Billing may finish after this screen is gone, so the callback holds a Ref and checks it
        // instead of capturing `this`.
        const eng::Ref<MenuShop> self(*this);
        BillingInstance::OnPurchasesSetUp([self] {
            if (MenuShop* shop = self.Get())
                shop->SetUpIAPData();
        });
    }
    OnStartPowerups();
    OnStartDailyDeals();
    OnStartSpecialOffers();
    eng::SetActive(freeCoinsPanel, false);
}

void MenuShop::Show(bool /*animate*/) {
    // The caller's wish is ignored: the base class is told to animate on each show.
    IMenu::Show(true);
    // The store's prices may have arrived since the last show.
    for (InAppItem& item : InAppItems) {
        // An item that already has its product only redraws its texts. One without is looked up
        // again, as the product list may have been filled since.
        if (item.IsSetUp())
            item.SetPriceAndDescription();
        else
            item.SetIapData();
    }
    // The gem packs' header shows with its packs (a program without a store has none).
    bool gemPacks = false;
    // Has to follow the loop above, which may just have set up the first gem pack.
    for (const InAppItem& item : InAppItems)
        gemPacks = gemPacks || (IsGemPack(item.type) && item.IsSetUp());
    eng::SetActive(IAPGemsHeader, gemPacks);
    // A request to land on a section is good for one show, since it is reset below. Without one,
    // the first visit starts at the top and later visits leave the scroll position alone.
    switch (shopNavigation) {
    case ShopNavigation::GEMS:
        if (auto* header = IAPGemsHeader.Get())
            SnapTo(*header);
        break;
    case ShopNavigation::COINS:
        if (auto* header = IAPCoinsHeader.Get())
            SnapTo(*header);
        break;
    case ShopNavigation::NEITHER:
        if (!hasViewedMenu) {
            hasViewedMenu = true;
            InAppsOnClick();
        }
        break;
    }
    shopNavigation = ShopNavigation::NEITHER;
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Shop_Menu");

    // Both buttons go off first, then at most one comes on, the free crate before the video one.
    // With 1 free and 3 video crates in stock only the free button shows; the video button also
    // needs an advert that is ready.
    eng::SetActive(freeCrateButton, false);
    eng::SetActive(freeVideoCrateButton, false);
    if (SaveData::SupplyDropRareFreeStockpile() > 0)
        eng::SetActive(freeCrateButton, true);
    else if (SaveData::SupplyDropRareVideoStockpile() > 0 && VideoReady(world))
        eng::SetActive(freeVideoCrateButton, true);
    // Must come after the two buttons are settled, because it reads their active state.
    UpdateCrateTimerShown();

    // Without remote values the labels keep the text they have, while the purchase handlers fall
    // back to prices of their own.
    if (world && world->remote) {
        SetText(epicCrateCostText, std::to_string(world->remote->EpicChestGemCost()));
        SetText(legendaryCrateCostText, std::to_string(world->remote->LegendaryChestGemCost()));
    }
    eng::Log::Info("MenuShop:: HasSeenNewSpecialOffers = true");
    // Opening the shop counts as seeing the offers, so ShouldShowBanner stops reporting "New
    // Offers" until the flag is cleared again.
    SaveData::SetHasSeenNewSpecialOffers(true);
    // Decided only on show: unlike the crate buttons, this one is not looked at again by
    // SecondUpdate.
    eng::SetActive(freeCoinsButton, VideoReady(world));
    StartRoutine(SecondUpdate(this));

    OnShowPowerups();
    OnShowDailyDeals();
    OnShowSpecialOffers();
}

void MenuShop::Hide() {
    IMenu::Hide();
    OnHideDailyDeals();
}

void MenuShop::OnUpdate() {
    IMenu::OnUpdate();
}

void MenuShop::OnBackButtonPressed() {
    BackButtonOnClick();
}

void MenuShop::BackButtonOnClick() {
    // Back leaves the shop in place while a crate info window is reported open or the free coins
    // panel is up; that panel is closed with its continue button.
    if (MenuSupplyDropNew* crates = MenuSupplyDropNew::Instance(); crates && crates->InfoWindowIsOpen(true))
        return;
    if (eng::Object* panel = freeCoinsPanel.Get(); panel && panel->ActiveSelf())
        return;
    GameAudioController::PlayMenuBack();
    if (world && world->manager)
        world->manager->PopMenu();
}

// Notes where the player came from, goes to the top at once and moves to the header a frame later.
// If the header is missing, the list stays at the top.
void MenuShop::CoinsOnClick(const std::string& screenFrom) {
    InAppFrom = screenFrom;
    InAppsOnClick();
    if (auto* header = IAPCoinsHeader.Get())
        SnapTo(*header);
}

void MenuShop::GemsOnClick(const std::string& screenFrom) {
    InAppFrom = screenFrom;
    InAppsOnClick();
    if (auto* header = IAPGemsHeader.Get())
        SnapTo(*header);
}

void MenuShop::InAppsOnClick() {
    if (auto* scroll = InAppScrollArea.Get())
        scroll->SetOffset(eng::Vec2(0.0f));
}

// The target is held by a Ref because it is used a frame later and may be gone by then. The
// const_cast only serves to build that Ref; the routine just reads the target's rectangle.
void MenuShop::SnapTo(const eng::ui::RectTransform& target) {
    // The layout of a screen that has just come up is only known after its next frame.
    StartRoutine(
        SnapAfterLayout(this, eng::Ref<eng::ui::RectTransform>(const_cast<eng::ui::RectTransform&>(target))));
}

eng::Routine MenuShop::SnapAfterLayout(MenuShop* self, eng::Ref<eng::ui::RectTransform> target) {
    co_await eng::NextFrame{};
    eng::ui::ScrollView* scroll = self->InAppScrollArea.Get();
    eng::ui::RectTransform* content = self->IAPScrollContentRect.Get();
    eng::ui::RectTransform* to = target.Get();
    if (!scroll || !content || !to)
        co_return;
    // The target's top meets the top of the scrolled area.
    const float offset = to->LayoutRect().min.y - content->LayoutRect().min.y;
    // Ends any scrolling still under way, which could otherwise carry the list on from the new
    // offset.
    scroll->StopMovement();
    scroll->SetOffset(eng::Vec2(0.0f, std::clamp(offset, 0.0f, scroll->MaxOffset().y)));
}

void MenuShop::RestorePurchaseOnClick() {
    // Set only by a successful restore, so after a failure the player can try again.
    if (alreadyRestored) {
        WFMsgBox::Show("Restore Purchases", "Purchases already restored");
        return;
    }
    if (!HasStore()) {
        WFMsgBox::Show("Restore Purchases", "Restore failed. Please try again later.");
        return;
    }
    NMenuManager* manager = world ? world->manager : nullptr;
    // The blocker goes up before the request, so that even an answer that came at once would find
    // it raised and take it down.
    if (manager)
        eng::SetActive(manager->iapBlocker, true);
    const eng::Ref<MenuShop> self(*this);
    BillingInstance::RestorePurchases([self](bool success) {
        WFMsgBox::Show("Restore Purchases",
                       success ? "Restore successful!" : "Restore failed. Please try again later.");
        MenuShop* shop = self.Get();
        if (!shop)
            return;
        shop->alreadyRestored = success;
        if (NMenuManager* menus = shop->world ? shop->world->manager : nullptr)
            eng::SetActive(menus->iapBlocker, false);
    });
}

// Stock is read again at the tap, since it may have changed after the button was shown. Free
// crates are used before video ones; with neither, or without a crate screen, the player gets the
// error and the countdown takes the buttons' place.
void MenuShop::FreeCrateOnClick() {
    MenuSupplyDropNew* crates = MenuSupplyDropNew::Instance();
    if (crates && SaveData::SupplyDropRareFreeStockpile() > 0) {
        crates->RareFreeOpenOnClick();
        return;
    }
    if (crates && SaveData::SupplyDropRareVideoStockpile() > 0) {
        crates->RareVideoOpenOnClick();
        return;
    }
    WFMsgBox::Show("Error", "An error occurred opening the free supply drop. Please try again later");
    eng::SetActive(freeCrateButton, false);
    eng::SetActive(freeVideoCrateButton, false);
    UpdateCrateTimerShown();
}

// The price is read at the tap, 50 gems without remote values. Nothing is taken unless the manager
// exists and CanAfford agrees; the gems then go before the crate opens. With 120 gems and a price
// of 50, 70 remain.
void MenuShop::EpicCrateOnClick() {
    const int price = world && world->remote ? world->remote->EpicChestGemCost() : 50;
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!manager || !manager->CanAfford(false, price, true))
        return;
    SaveData::SetGems(SaveData::Gems() - price);
    manager->DisplaySupplyDropOpeningMenu(SupplyDropCrateRarity::Epic, "Epic_ShopMenu");
}

// Same order as the epic crate, with 200 gems as the fallback price.
void MenuShop::LegendaryCrateOnClick() {
    const int price = world && world->remote ? world->remote->LegendaryChestGemCost() : 200;
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!manager || !manager->CanAfford(false, price, true))
        return;
    SaveData::SetGems(SaveData::Gems() - price);
    manager->DisplaySupplyDropOpeningMenu(SupplyDropCrateRarity::Legendary, "Legend_ShopMenu");
}

namespace {

// Without a crate screen the info buttons do nothing.
void OpenCrateInfo(SupplyDropCrateRarity rarity) {
    if (MenuSupplyDropNew* crates = MenuSupplyDropNew::Instance())
        crates->OpenInfoWindowOnClick(rarity);
}

} // namespace

void MenuShop::FreeCrateInfoOnClick() {
    OpenCrateInfo(SupplyDropCrateRarity::Rare);
}
void MenuShop::EpicCrateInfoOnClick() {
    OpenCrateInfo(SupplyDropCrateRarity::Epic);
}
void MenuShop::LegendaryCrateInfoOnClick() {
    OpenCrateInfo(SupplyDropCrateRarity::Legendary);
}

void MenuShop::FreeCoinsOnClick() {
    // Logged on the tap, before the questionnaire or the video comes up.
    LogEvent(world, "VideoWatched", "Slot", "IAPCoin");
    // The questionnaire may stand in for the video. It receives the same reward callback, and the
    // video must then not be shown as well.
    if (ShowQuestionnaireInsteadOfVideo([this] { FreeCoinsOnWatched(); }))
        return;
    if (world && world->adverts)
        world->adverts->Rewarded().Show(
            "IAPCoin", [this] { FreeCoinsOnWatched(); }, [] {});
}

// The 500 coins are paid here, not on the continue button, which only closes the panel. The panel
// is reset for a new round: the bonus mark goes off, and doubling is offered only if another video
// is ready.
void MenuShop::FreeCoinsOnWatched() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    eng::SetActive(freeCoinsPanel, true);
    eng::SetActive(freeCoinsDoubleUpButton, VideoReady(world));
    eng::SetActive(bonusClaimedObject, false);
    SaveData::AddCoins(500);
}

void MenuShop::FreeCoinsDoubleUpOnClick() {
    LogEvent(world, "VideoWatched", "Slot", "IAPCoinDoubleUp");
    if (ShowQuestionnaireInsteadOfVideo([this] { FreeCoinsDoubleUpOnWatched(); }))
        return;
    if (world && world->adverts)
        world->adverts->Rewarded().Show(
            "IAPCoinDoubleUp", [this] { FreeCoinsDoubleUpOnWatched(); }, [] {});
}

// Pays a second 500, making 1000 for the round, and removes the button so that one panel doubles
// only once.
void MenuShop::FreeCoinsDoubleUpOnWatched() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    eng::SetActive(bonusClaimedObject, true);
    eng::SetActive(freeCoinsDoubleUpButton, false);
    SaveData::AddCoins(500);
}

void MenuShop::FreeCoinsCloseOnClick() {
    eng::SetActive(freeCoinsPanel, false);
}

void MenuShop::SetUpIAPData() {
    for (InAppItem& item : InAppItems)
        item.SetIapData();
}

// Null entries in the product list are skipped. The result is billing's own object, not a copy,
// and is null when no product has this id.
WFIAP* MenuShop::ProductForStoreId(const std::string& storeId) {
    for (WFIAP* product : BillingInstance::products)
        if (product && product->androidSKU == storeId)
            return product;
    return nullptr;
}

// Can run repeatedly for the same item: from SetUpIAPData and again from Show while the item has
// no product. The first product of the matching type wins.
void MenuShop::InAppItem::SetIapData() {
    WFIAP* found = nullptr;
    for (WFIAP* product : BillingInstance::products)
        if (product && product->iapType == type) {
            found = product;
            break;
        }
    if (!found) {
        // An empty list is passed over silently; only a filled list that lacks this type is worth
        // a log line.
        if (!BillingInstance::products.empty())
            eng::Log::Info("Cannot find IAP type {} in products list, hiding IAP item from store",
                           eng::NamesOf<IAPType>().NameOrNumber(type));
        eng::SetActive(iapHolder, false);
        return;
    }
    iapData = found;
    eng::SetActive(iapHolder, true);
    if (eng::ui::Button* button = buyButton.Get()) {
        // The old subscription is dropped before the new one is made, so a repeated set-up still
        // gives one purchase request per tap. The handler keeps this item's address, so InAppItems
        // must not grow or be reordered once its items are set up.
        subscription_ = {};
        subscription_ = button->onClick.Subscribe([this] { BuyButtonOnClick(); });
    }
    // Needs iapData, assigned above; without it the call would return with the texts unchanged.
    SetPriceAndDescription();
    isSetUp_ = true;
}

void MenuShop::InAppItem::SetPriceAndDescription() {
    if (!iapData)
        return;
    // A product may be listed before its price is known, so an empty price shows as "Unavailable"
    // and Show redraws it later.
    SetText(priceText, iapData->price.empty() ? "Unavailable" : iapData->price);
    SetText(nameText, iapData->displayName);
}

void MenuShop::InAppItem::BuyButtonOnClick() {
    if (iapData)
        BillingInstance::RequestPurchase(*iapData);
}

// An unclaimed gift outranks new offers, so with both pending the text is "Free Gift". The text is
// written in every case and is empty when the answer is false.
bool MenuShop::ShouldShowBanner(std::string& text) const {
    if (!SaveData::ClaimedDailyDealFree()) {
        eng::Log::Info("MenuShop:: ShouldShowBanner: !SaveData.ClaimedDailyDealFree");
        text = "Free Gift";
        return true;
    }
    if (!SaveData::HasSeenNewSpecialOffers()) {
        eng::Log::Info("MenuShop:: ShouldShowBanner: !SaveData.HasSeenNewSpecialOffers");
        text = "New Offers";
        return true;
    }
    eng::Log::Info("MenuShop:: ShouldShowBanner: FALSE");
    text.clear();
    return false;
}

std::string MenuShop::CrateTimerText(eng::TimeSpan countdown) {
    // With a full stockpile the refill is due already: the countdown stands at zero.
    countdown = std::max(countdown, eng::TimeSpan{});
    // Below an hour minutes and seconds are shown, from an hour on hours and minutes, without
    // padding: 59 minutes 5 seconds gives "59m 5s", exactly one hour gives "1h 0m".
    if (countdown.TotalHours() < 1.0)
        return fmt::format("Refresh In:\n{}m {}s", countdown.Minutes(), countdown.Seconds());
    return fmt::format("Refresh In:\n{}h {}m", countdown.Hours(), countdown.Minutes());
}

// Static, so other screens can call it without holding the shop. If there is no shop, the text is
// emptied and the banner hidden.
void MenuShop::ShowBanner(MenuWorld* world, const eng::Ref<eng::Object>& banner,
                          const eng::Ref<eng::ui::Text>& text) {
    std::string said;
    const MenuShop* shop = world && world->manager ? ScreenOf(world->manager->menuShop) : nullptr;
    const bool shown = shop && shop->ShouldShowBanner(said);
    SetText(text, said);
    eng::SetActive(banner, shown);
}

// Brings the banners on the hub and the end-of-run screen up to date; either screen may be absent.
void MenuShop::RefreshShopBanners() {
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!manager)
        return;
    if (MenuMain2New* hub = ScreenOf(manager->menuMain2New))
        hub->UpdateShopButtonBanner();
    if (MenuDeathNew* death = ScreenOf(manager->menuDeathNew))
        death->UpdateShopButtonBanner();
}

void MenuShop::UpdateCrateTimerShown() {
    // The countdown sits in the rare crate's button place, so it shows only while neither button does.
    eng::SetActive(freeCrateTimerText, !Shown(freeCrateButton) && !Shown(freeVideoCrateButton));
}

// Started by Show and ends by itself at the first check after the panel stops showing. A crate
// that falls due while the player is in the shop therefore gets its button within about a second.
eng::Routine MenuShop::SecondUpdate(MenuShop* self) {
    while (self->IsPanelShowing()) {
        if (MenuSupplyDropNew* crates = MenuSupplyDropNew::Instance()) {
            self->freeCrateTimespan = crates->GetRareCrateCountdown();
            SetText(self->freeCrateTimerText, CrateTimerText(self->freeCrateTimespan));
        }
        // The buttons are only switched on here; Show and the failed path of FreeCrateOnClick
        // switch them off.
        if (SaveData::SupplyDropRareFreeStockpile() > 0)
            eng::SetActive(self->freeCrateButton, true);
        else if (SaveData::SupplyDropRareVideoStockpile() > 0 && VideoReady(self->world))
            eng::SetActive(self->freeVideoCrateButton, true);
        // Comes after the buttons, so the countdown disappears in the same pass in which a button
        // appears.
        self->UpdateCrateTimerShown();
        co_await eng::WaitSeconds{GameConstants::WaitOneSecond};
    }
}

} // namespace fq
