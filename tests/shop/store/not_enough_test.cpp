// The not-enough-currency popups in the whole game: which packs they offer for a shortfall, and
// that they close themselves once a purchase or a video covers the price. Also the grants that
// depend on whether the purchase blocker is up.
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "platform/local_adverts.h"
#include "shop/store/iap_data.h"
#include "shop/store/menu_not_enough_currency.h"
#include "shop/store/store_app_fixture.h"
#include "shop/supply/menu_supply_drop_new.h"
#include "state/items/character_data.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fq {
namespace {

// Plays the popups inside the running game: Manager opens them, a click on a pack goes to the
// local store, and Step lets the store's answer, the grant and the popup's own check happen in
// turn. The popups look at the balance or a flag while time runs, so a test steps before expecting
// one to close. The last test leaves the popups and watches what a grant does with the blocker up
// and down.
struct NotEnoughTest : ::testing::Test, storetest::StoreAppFixture {
    MenuNotEnoughCoins& Coins() { return *Manager().menuNotEnoughCoins.Get(); }
    // A missing text reads as a dash, so it cannot be mistaken for one that is present but empty.
    static std::string TextOf(const eng::Ref<eng::ui::Text>& text) { return text ? text->Value() : "-"; }
    static bool Shown(const eng::Ref<eng::Object>& object) { return object && object->ActiveSelf(); }
};

TEST_F(NotEnoughTest, OffersThePacksThatCoverTheShortfallWithTheVideoInTheThirdPlace) {
    Start();
    ASSERT_EQ(Coins().coinIAPList.size(), 4u) << "the four coin packs, in the store's order";
    // The first slot has no hidden form, because one pack is offered whatever the shortfall.
    struct Case {
        int shortfall;
        bool video;
        const char* slot0;
        const char* slot1; // "" hidden
        const char* slot2;
    };
    // The offer starts at the smallest pack that covers the shortfall and goes on upwards. For
    // 10000 the 3,000 pack is too small, so the list begins at 17,500. For 150000 only the largest
    // covers it, and the other slots are hidden. The video takes the third place, so in the second
    // case the 200,000 pack gives way to it.
    const Case cases[] = {
        {10000, false, "17,500 Coins", "75,000 Coins", "200,000 Coins"},
        {10000, true, "17,500 Coins", "75,000 Coins", ""},
        {17500, false, "17,500 Coins", "75,000 Coins", "200,000 Coins"}, // exactly a pack's amount
        {1, false, "3,000 Coins", "17,500 Coins", "75,000 Coins"},
        {150000, false, "200,000 Coins", "", ""},
        {900000, false, "200,000 Coins", "", ""}, // more than every pack: the largest alone
    };
    for (const Case& c : cases) {
        // The video is offered only to a player with no purchase on record, so the flag is the
        // opposite of the wanted case.
        SaveData::SetIapPurchased(!c.video);
        SaveData::SetCoins(1000);
        // The menu takes the full price, not the shortfall. With 1000 coins held and 10000 short
        // it is given -11000 and keeps 11000.
        Manager().DisplayNotEnoughCoinsMenu(-(1000 + c.shortfall)); // a price's sign is dropped
        ASSERT_EQ(Top(), "MenuNotEnoughCoins");
        EXPECT_EQ(Coins().CoinsNeeded, 1000 + c.shortfall);
        EXPECT_EQ(TextOf(Coins().iapPanels[0].amountText), c.slot0) << c.shortfall;
        EXPECT_EQ(Shown(Coins().iapPanels[1].panel), *c.slot1 != '\0') << c.shortfall;
        if (*c.slot1) {
            EXPECT_EQ(TextOf(Coins().iapPanels[1].amountText), c.slot1) << c.shortfall;
        }
        EXPECT_EQ(Shown(Coins().iapPanels[2].panel), *c.slot2 != '\0') << c.shortfall;
        if (*c.slot2) {
            EXPECT_EQ(TextOf(Coins().iapPanels[2].amountText), c.slot2) << c.shortfall;
        }
        EXPECT_EQ(Shown(Coins().videoPanel), c.video) << c.shortfall;
        // The label is filled in while the popup runs. It shows price less balance, 11000 - 1000 =
        // 10000, without the thousands commas that the pack names have.
        Step(0.2f);
        EXPECT_EQ(TextOf(Coins().NeedMore), "You Need " + std::to_string(c.shortfall) + " More Coins");
        // Closed so that the next case is laid out by a fresh opening.
        Coins().CloseOnClick();
        EXPECT_NE(Top(), "MenuNotEnoughCoins");
    }
}

TEST_F(NotEnoughTest, APurchaseThroughTheSheetClosesThePopupAndACancelLeavesItAndTheBalance) {
    Start();
    SaveData::SetCoins(0);
    Manager().DisplayNotEnoughCoinsMenu(5000);
    // For a price of 5000 and no coins the 3,000 pack falls short, so the first slot holds 17,500.
    Coins().iapPanels[0].buyButton->Click(); // 17,500 coins
    ASSERT_TRUE(Store().SheetShowing());
    Store().SheetCancel();
    // Time for the cancel to be reported and for the popup to check the balance again, find it too
    // low and stay open.
    Step(0.5f);
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_EQ(Top(), "MenuNotEnoughCoins");
    EXPECT_FALSE(Game().PurchasingProduct);

    // The same button has to work again, which it can only do if the cancel left no purchase
    // pending in the store.
    Coins().iapPanels[0].buyButton->Click();
    Store().SheetBuy();
    Step(0.3f);
    EXPECT_EQ(SaveData::Coins(), 17500);
    EXPECT_NE(Top(), "MenuNotEnoughCoins") << "the check closes it once the balance covers the price";
}

TEST_F(NotEnoughTest, GameTimeStandsStillWhileTheSheetIsUpAndGoesOnAtItsOwnPaceAfter) {
    Start();
    eng::FrameTime& time = app->Engine().time;
    // Not 1, so that code which simply put the normal pace back after the sheet would fail the
    // last checks.
    time.timeScale = 0.5f; // whatever pace the game kept before the sheet
    SaveData::SetCoins(0);
    Manager().DisplayNotEnoughCoinsMenu(5000);
    Coins().iapPanels[0].buyButton->Click();
    ASSERT_TRUE(Store().SheetShowing());
    // Lets the freeze take hold before the time is noted down.
    Step(0.1f);
    const float frozenAt = time.time;
    time.timeScale = 1.0f; // a screen that sets the pace meanwhile does not start the game again
    Step(2.0f);
    // An exact comparison works for floats here, because adding a zero step leaves the value
    // unchanged.
    EXPECT_EQ(time.time, frozenAt) << "scaled time moved under the sheet";
    EXPECT_EQ(time.timeScale, 0.0f);
    EXPECT_EQ(Top(), "MenuNotEnoughCoins");

    Store().SheetCancel();
    Step(1.0f);
    EXPECT_FALSE(Store().SheetShowing());
    // The pace returned is the 0.5 from before the sheet, not the 1.0 written while it was up.
    EXPECT_EQ(time.timeScale, 0.5f) << "the pace from before the sheet comes back";
    EXPECT_GT(time.time, frozenAt);
}

TEST_F(NotEnoughTest, TheVideoPaysOnlyWhileThePopupShowsAndTheGemsPopupClosesOnItsFlag) {
    Start();
    SaveData::SetIapPurchased(false);
    SaveData::SetCoins(0);
    // The price is 400 and the video pays 500, so one video is enough to close the popup.
    Manager().DisplayNotEnoughCoinsMenu(400);
    ASSERT_TRUE(Shown(Coins().videoPanel));
    Coins().watchVideoButton->Click();
    Step(5.0f); // the video, then the check
    EXPECT_EQ(SaveData::Coins(), 500);
    EXPECT_NE(Top(), "MenuNotEnoughCoins");
    // Calls the reward directly after the popup has closed. The balance must stay at 500, or a
    // late report would pay for a popup that is gone.
    Coins().VideoWatched(); // a late reward for a closed popup
    EXPECT_EQ(SaveData::Coins(), 500);

    MenuNotEnoughGems& gems = *Manager().menuNotEnoughGems.Get();
    SaveData::SetGems(0);
    Manager().DisplayNotEnoughGemsMenu(10);
    ASSERT_EQ(Top(), "MenuNotEnoughGems");
    EXPECT_EQ(gems.gemIAPList.size(), 3u);
    Step(0.3f);
    EXPECT_EQ(Top(), "MenuNotEnoughGems");
    // The balance is still 0 against a price of 10, so it is the flag and not the gems held that
    // closes this popup.
    gems.GotEnoughGems = true;
    Step(0.3f);
    EXPECT_NE(Top(), "MenuNotEnoughGems");
}

TEST_F(NotEnoughTest, TheGemsPopupStandsOverTheCrateWindowThatAskedForThem) {
    Start();
    SaveData::SetGems(0);
    Manager().DisplaySupplyDropMenu();
    Step(1.0f);
    // With no gems the crate cannot be paid for, so the click opens the gems popup over the crate
    // window.
    Manager().menuSupplyDropNew->epicCrateButton->Click();
    Step(1.0f);
    ASSERT_EQ(Top(), "MenuNotEnoughGems");
    // Only what is drawn on top and not covered can be pressed.
    std::vector<std::string> pressable;
    for (const auto& info : app->Engine().Ui().Buttons())
        pressable.push_back(info.fieldName);
    const auto has = [&](const char* name) {
        return std::find(pressable.begin(), pressable.end(), name) != pressable.end();
    };
    // Both checks are needed: the popup's close button can be pressed, and the crate button
    // beneath it cannot.
    EXPECT_TRUE(has("ButtonClose")) << "the popup is under the crate window";
    EXPECT_FALSE(has("epicCrateButton"));
    Manager().menuNotEnoughGems->CloseOnClick();
    Step(1.0f);
    EXPECT_EQ(Top(), "MenuSupplyDropNew");
}

TEST_F(NotEnoughTest, AnEarlyUnlockSelectsTheCharacterOnlyWhileTheBlockerIsUp) {
    Start();
    CharacterData& characters = app->Services().Characters();
    Store().SetAnswer(StoreAnswer::Buy);
    BillingInstance::RequestPurchase(*BillingInstance::FindProduct(IAPType::GirlEarlyUnlock));
    // Short enough that the grant arrives within the three seconds in which the blocker is still
    // up.
    Step(0.2f);
    EXPECT_TRUE(characters.GetDataForID(1)->IsUnlocked());
    EXPECT_EQ(SaveData::CharacterSelected(), 1) << "bought with the blocker up: equipped";
    // Goes past those three seconds, so the next grant meets a lowered blocker.
    Step(3.5f);

    // The same grant after the blocker (a restore) unlocks quietly and drops waiting popups.
    Manager().QueueUnlocked(ItemMenuType::Character, 5);
    ASSERT_FALSE(Game().PurchasingProduct);
    // Grants directly, with no request to the store, so nothing raises the blocker. Character 3 is
    // unlocked, the selection stays on 1, and the popup queued above is dropped.
    BillingInstance::FindProduct(IAPType::TankEarlyUnlock)->Purchase();
    EXPECT_TRUE(characters.GetDataForID(3)->IsUnlocked());
    EXPECT_EQ(SaveData::CharacterSelected(), 1);
    EXPECT_TRUE(Manager().itemsUnlockedQueue.empty());
}

} // namespace
} // namespace fq
