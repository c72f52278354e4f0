// The character trial in the whole game, headless: the offer from the hub's button and in place
// of a run, the trial run's set, the closing screen and its purchase.
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/hub/menu_main2_new.h"
#include "platform/local_analytics.h"
#include "progression/trial/menu_trial.h"
#include "shop/store/store_app_fixture.h"
#include "state/items/character_data.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

struct TrialTest : ::testing::Test, storetest::StoreAppFixture {
    MenuTrialCharacter& Offer() { return *Manager().trialCharacterMenu.Get(); }
    MenuTrialComplete& Complete() { return *Manager().trialCompleteMenu.Get(); }
    // The "Slot" of every "VideoWatched" logged since the last clear.
    std::vector<std::string> VideoSlotsLogged() {
        std::vector<std::string> slots;
        for (const AnalyticsRecord& record : app->Services().Analytics().Recent())
            if (record.name == "VideoWatched")
                for (const AnalyticsParam& param : record.params)
                    if (const auto* text = std::get_if<std::string>(&param.value);
                        text && param.name == "Slot")
                        slots.push_back(*text);
        return slots;
    }
};

TEST_F(TrialTest, DecliningFromTheHubReturnsThereAndDecliningFromPlayStartsTheRunWithoutTheTrial) {
    Start();
    Manager().DisplayTrialCharacterMenu(false);
    ASSERT_EQ(Top(), "MenuTrialCharacter");
    EXPECT_FALSE(Offer().FromPlayButton);
    Offer().closeButton->Click();
    EXPECT_EQ(Top(), "MenuMain2New");
    EXPECT_FALSE(Game().TrialActive);

    const int started = SaveData::RunsStarted();
    Manager().DisplayTrialCharacterMenu(true);
    Offer().OnBackButtonPressed();
    Step(4.0f);
    EXPECT_EQ(SaveData::RunsStarted(), started + 1) << "the run the player asked for starts";
    EXPECT_FALSE(Game().TrialActive);
    EXPECT_EQ(SaveData::CharacterSelected(), 0);
}

TEST_F(TrialTest, TheVideoLendsTheSetForOneRunAndTheClosingScreenHoldsTheOfferForADay) {
    Start();
    Manager().DisplayTrialCharacterMenu(false);
    app->Services().Analytics().ClearRecent();
    Offer().tryButton->Click();
    // Like every video button, the press reports the video's slot before the video plays.
    EXPECT_EQ(VideoSlotsLogged(), (std::vector<std::string>{"TryCharacter"}));
    Step(8.0f); // the video, then the hub starts the run
    EXPECT_EQ(VideoSlotsLogged(), (std::vector<std::string>{"TryCharacter"}));
    EXPECT_TRUE(Game().TrialActive);
    EXPECT_EQ(SaveData::CharacterSelected(), kTrialCharacterId);
    EXPECT_EQ(SaveData::HoverboardSelected(), kTrialHoverboardId);
    EXPECT_EQ(SaveData::WeaponSelected(), kTrialGunId);
    EXPECT_EQ(SaveData::RewardedAdvertsWatched(), 1);
    EXPECT_EQ(Game().GameState, GameState::Playing);

    Game().ScoreThisRun = 1234567.0f;
    Game().CoinsCollectedOnRun = 89;
    Game().HitHighscore = true;
    Manager().StackMenu(&Complete(), true);
    const eng::DateTime now = app->Engine().GetClock().Now();
    EXPECT_EQ(Complete().scoreText->Value(), "1,234,567");
    EXPECT_EQ(Complete().coinsText->Value(), "89");
    EXPECT_TRUE(Complete().highscoreBanner->ActiveSelf());
    EXPECT_EQ(Complete().purchasePriceText->Value(), "\u00a34.99");
    EXPECT_NEAR((SaveData::NextTimeForTrialCharacter() - now).TotalHours(), 24.0, 0.01);
}

TEST_F(TrialTest, BuyingTheBundleUnlocksAndEquipsTheSetAndWithoutTheProductDoesNothing) {
    Start();
    Manager().StackMenu(&Complete(), true);
    // The store's list without the bundle (as before the store is up): the press costs nothing
    // and asks nothing.
    std::vector<WFIAP*> listed = BillingInstance::products;
    BillingInstance::products.clear();
    Complete().purchaseButton->Click();
    EXPECT_FALSE(Game().PurchasingProduct);
    EXPECT_FALSE(Store().SheetShowing());
    BillingInstance::products = listed;

    Complete().purchaseButton->Click();
    ASSERT_TRUE(Store().SheetShowing());
    Store().SheetBuy();
    Step(0.2f);
    EXPECT_TRUE(app->Services().Characters().GetDataForID(kTrialCharacterId)->IsUnlocked());
    EXPECT_EQ(SaveData::CharacterSelected(), kTrialCharacterId);
    EXPECT_EQ(SaveData::HoverboardSelected(), kTrialHoverboardId);
    EXPECT_EQ(SaveData::WeaponSelected(), kTrialGunId);
    EXPECT_TRUE(SaveData::IapPurchased());
    EXPECT_FALSE(Manager().ScreenNames().empty()) << "the player is never left on no screen";
}

} // namespace
} // namespace fq
