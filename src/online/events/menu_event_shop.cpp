/*
 * Sells parachutes, crates, XP and skydiving boosts on the event shop screen. Show works out which
 * row of the parachute rotation is current, fills the three parachute slots from it and keeps the
 * row's index, which BuyParachute later uses so that a purchase matches what was displayed. Token
 * purchases pass through CheckCanAfford, while boosts cost a gem or a watched video. Balances live
 * in SaveData, and the texts are redrawn from there.
 */
#include "online/events/menu_event_shop.h"

#include "engine/core/clock.h"
#include "engine/core/culture.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/menu_item_select.h"
#include "menus/items/render_tex_cam_manager.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "progression/rewards/preview_framing.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_firebase.h"
#include "state/items/parachute_data.h"
#include "state/save_data.h"
#include "state/save_enums.h"
#include "state/xp/xp_data.h"

namespace fq {

namespace {

// Switches the button's whole object on or off; a button missing from the scene is skipped.
void SetButtonShown(const eng::Ref<eng::ui::Button>& button, bool shown) {
    if (eng::ui::Button* b = button.Get())
        b->GetObject().SetActive(shown);
}

std::string N0(int64_t value) {
    return eng::culture::FormatThousands(value);
}

} // namespace

void MenuEventShop::Start() {
    // Buttons absent from the scene are passed over, so a layout may leave some out. Subscriptions
    // are kept in subscriptions_ because their handlers use this object.
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, void (MenuEventShop::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            subscriptions_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(closeButton, &MenuEventShop::OnBackButtonPressed);
    bind(backButton, &MenuEventShop::OnBackButtonPressed);
    bind(epicParachuteBuyButton, &MenuEventShop::EpicParachuteBuyOnClick);
    bind(rareParachuteBuyButton, &MenuEventShop::RareParachuteBuyOnClick);
    bind(commonParachuteBuyButton, &MenuEventShop::CommonParachuteBuyOnClick);
    bind(legendaryCrateBuyButton, &MenuEventShop::LegendaryCrateBuyOnClick);
    bind(epicCrateBuyButton, &MenuEventShop::EpicCrateBuyOnClick);
    bind(rareCrateBuyButton, &MenuEventShop::RareCrateBuyOnClick);
    bind(xpBuyButton, &MenuEventShop::XPBuyOnClick);
    bind(boostVideoButton, &MenuEventShop::BoostVideoOnClick);
    bind(boostBuyButton, &MenuEventShop::BoostBuyOnClick);
    // The purchase methods don't redraw the token balance themselves; while the shop is open the
    // figure follows this event.
    subscriptions_.push_back(SaveData::CurrencyUpdated().Subscribe([this] { RedrawBalance(); }));
}

// Fills in every text and picture before IMenu::Show, so the panel doesn't appear with the
// contents of an earlier visit.
void MenuEventShop::Show(bool animate) {
    // Without an engine clock the rotation is worked out as if it were at its starting moment.
    const eng::DateTime now =
        world && world->engine ? world->engine->GetClock().Now() : ParachuteRotationStart();
    const ParachuteRotationState rotation = ParachuteRotationAt(now, startTime);
    parachuteRotationIndex = rotation.index;
    eng::ui::SetText(timerText, rotation.timerText);

    struct Slot {
        const eng::Ref<eng::ui::Text>* name;
        const eng::Ref<eng::ui::Text>* cost;
        const eng::Ref<RenderTexCamManager>* image;
        const eng::Ref<eng::Object>* blocker;
        const eng::Ref<eng::ui::Button>* button;
    };
    // The order is that of the columns in parachuteRotation: 0 epic, 1 rare, 2 common. Changing
    // one without the other would put a parachute under the wrong heading.
    const Slot slots[3] = {
        {&epicParachuteNameText, &epicParachuteCostText, &epicParachuteImage, &epicParachuteBuyBlocker,
         &epicParachuteBuyButton},
        {&rareParachuteNameText, &rareParachuteCostText, &rareParachuteImage, &rareParachuteBuyBlocker,
         &rareParachuteBuyButton},
        {&commonParachuteNameText, &commonParachuteCostText, &commonParachuteImage,
         &commonParachuteBuyBlocker, &commonParachuteBuyButton},
    };
    MenuItemSelect* items = world && world->manager ? world->manager->menuItemSelect.Get() : nullptr;
    for (int i = 0; i < 3; ++i) {
        const Slot& slot = slots[i];
        const int id = parachuteRotation[static_cast<size_t>(parachuteRotationIndex)][static_cast<size_t>(i)];
        paraData = world && world->parachutes ? world->parachutes->GetDataForID(id) : nullptr;
        // An id with no data leaves its slot untouched, and the other slots are still filled.
        if (!paraData)
            continue;
        eng::ui::SetText(*slot.name, paraData->Name());
        // A parachute without a price shows 0, the same default that BuyParachute uses for its
        // check.
        eng::ui::SetText(*slot.cost, N0(paraData->Def().unlockNowPrice.value_or(0)));
        if (RenderTexCamManager* picture = slot.image->Get()) {
            if (eng::Object* model = items ? items->ModelTemplate(ItemSelectType::Parachutes, id) : nullptr) {
                picture->Enable(*model, 320);
                picture->SetLocalRotation(eng::EulerDegrees(0.0f, 180.0f, 0.0f));
                FramePreview(*picture, eng::Vec3(0.0f, -0.35f, 1.0f), 0.95f);
            } else {
                // Switched off so that the slot can't show a parachute from an earlier rotation.
                picture->Disable();
            }
        }
        // Blocker and buy button are opposites: an owned parachute shows the blocker and loses its
        // button.
        const bool owned = paraData->IsUnlocked();
        eng::SetActive(*slot.blocker, owned);
        SetButtonShown(*slot.button, !owned);
    }

    eng::ui::SetText(legendaryCrateCostText, std::to_string(kLegendaryCratePrice));
    eng::ui::SetText(epicCrateCostText, std::to_string(kEpicCratePrice));
    eng::ui::SetText(rareCrateCostText, std::to_string(kRareCratePrice));
    eng::ui::SetText(xpCostText, std::to_string(kXpPrice));
    // Fixed text that must agree with the single gem taken in BoostBuyOnClick.
    eng::ui::SetText(boosterCostText, "1");
    RedrawBoosts();
    RedrawBalance();
    // Readiness is read at this point only, so a video that loads later does not bring the button
    // up in this method until the next Show.
    SetButtonShown(boostVideoButton, world && world->adverts && world->adverts->Rewarded().IsReady());
    IMenu::Show(animate);
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("EventHubShop");
}

// The three preview cameras are switched off with the panel, so they don't stay enabled behind
// other screens; Show enables them again.
void MenuEventShop::Hide() {
    for (const eng::Ref<RenderTexCamManager>* picture :
         {&epicParachuteImage, &rareParachuteImage, &commonParachuteImage})
        if (RenderTexCamManager* p = picture->Get())
            p->Disable();
    IMenu::Hide();
}

// Takes the slot's column, 0 to 2, and looks the id up again instead of relying on paraData, which
// Show leaves at the last slot it handled. The index is the one set by Show, even if the rotation
// has since moved on.
void MenuEventShop::BuyParachute(int slot) {
    const int id = parachuteRotation[static_cast<size_t>(parachuteRotationIndex)][static_cast<size_t>(slot)];
    paraData = world && world->parachutes ? world->parachutes->GetDataForID(id) : nullptr;
    if (!paraData)
        return;
    // Checked again at purchase because the buttons are only updated in Show, and the parachute
    // may have been unlocked since.
    if (paraData->IsUnlocked()) {
        WFMsgBox::Show("Already Unlocked!", "You have already unlocked this parachute!");
        return;
    }
    if (!CheckCanAfford(paraData->Def().unlockNowPrice.value_or(0)))
        return;
    paraData->Unlock(true, true, false);
}

// Only tests the balance and tells the player when it falls short; it takes no tokens. A price
// equal to the balance passes: 50 tokens buy an item costing 50 and leave 0.
bool MenuEventShop::CheckCanAfford(int price) {
    if (SaveData::EventTokens() >= price)
        return true;
    WFMsgBox::Show("Cannot Afford", "You don't have enough EVENT TOKENS to purchase this item!");
    return false;
}

// The rarity arrives as a plain number and is turned back into SupplyDropCrateRarity here, so
// callers must pass a value of that enum. The tokens are taken before the opening menu comes up.
void MenuEventShop::BuyCrate(int price, int rarity) {
    if (!CheckCanAfford(price))
        return;
    SaveData::SetEventTokens(SaveData::EventTokens() - price);
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->DisplaySupplyDropOpeningMenu(static_cast<SupplyDropCrateRarity>(rarity),
                                              "EventShopPurchase");
}

void MenuEventShop::LegendaryCrateBuyOnClick() {
    BuyCrate(kLegendaryCratePrice, static_cast<int>(SupplyDropCrateRarity::Legendary));
}

void MenuEventShop::EpicCrateBuyOnClick() {
    BuyCrate(kEpicCratePrice, static_cast<int>(SupplyDropCrateRarity::Epic));
}

void MenuEventShop::RareCrateBuyOnClick() {
    BuyCrate(kRareCratePrice, static_cast<int>(SupplyDropCrateRarity::Rare));
}

void MenuEventShop::XPBuyOnClick() {
    if (!CheckCanAfford(kXpPrice))
        return;
    SaveData::SetEventTokens(SaveData::EventTokens() - kXpPrice);
    if (world && world->xp)
        world->xp->AddXP(kXpGrant, "EventShopPurchase");
}

// Paid in gems, so CheckCanAfford, which looks at event tokens, doesn't apply. With 3 gems and 2
// boosts a purchase leaves 2 gems and 3 boosts; with none it only shows the message.
void MenuEventShop::BoostBuyOnClick() {
    if (SaveData::Gems() <= 0) {
        WFMsgBox::Show("Cannot Afford", "You don't have enough GEMS to purchase this item!");
        return;
    }
    SaveData::SetGems(SaveData::Gems() - 1);
    SaveData::SetSkydivingBoosts(SaveData::SkydivingBoosts() + 1);
    RedrawBoosts();
}

void MenuEventShop::BoostVideoOnClick() {
    // The callback may run after the shop is gone, so it holds a handle and does nothing if the
    // shop no longer exists.
    eng::Ref<MenuEventShop> self(*this);
    auto watched = [self] {
        if (MenuEventShop* shop = self.Get())
            shop->BoostVideoWatched();
    };
    // The questionnaire may take the video's place. It gets the same callback, so its reward is
    // also one boost, and returning here keeps the video from being shown as well.
    if (ShowQuestionnaireInsteadOfVideo(watched))
        return;
    // The reward hangs on the first callback alone; the second is empty and grants nothing.
    if (world && world->adverts)
        world->adverts->Rewarded().Show("EventShopBoost", watched, [] {});
}

// Reached only through the callback made in BoostVideoOnClick. It adds to the count of watched
// adverts as well as the boosts, whichever route called it.
void MenuEventShop::BoostVideoWatched() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    SaveData::SetSkydivingBoosts(SaveData::SkydivingBoosts() + 1);
    RedrawBoosts();
}

void MenuEventShop::RedrawBoosts() {
    eng::ui::SetText(boosterAmountText, "Current Amount: " + N0(SaveData::SkydivingBoosts()));
}

void MenuEventShop::RedrawBalance() {
    eng::ui::SetText(eventTokensText, N0(SaveData::EventTokens()));
}

} // namespace fq
