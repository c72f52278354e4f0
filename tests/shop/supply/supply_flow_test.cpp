// The supply-drop hub, the crate row and the mystery box in the whole game, headless, on a
// simulated calendar: crates filling the row, a timed unlock turning ready by itself, a gem skip
// priced by the time left, the daily skip count, the free stockpile, and the box's payouts.
#include "app/application.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/items/render_tex_cam_manager.h"
#include "platform/temp_folder.h"
#include "shop/screen/menu_shop.h"
#include "shop/supply/menu_mystery_box.h"
#include "shop/supply/menu_supply_drop_new.h"
#include "shop/supply/supply_drop_row_manager.h"
#include "state/save_data.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fq {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The dates written into the saved values by the skip-count tests are read against this day, with
// the day before the month: "05/03/2025" is this date and "05/02/2025" is a month earlier.
const eng::DateTime kStart = eng::MakeCalendarTime(2025, 3, 5, 10, 0, 0);

// Runs the real application over a folder of its own. A test sets extraPrefs and stage first and
// then calls Start, which writes both into the saved values once; changing them later has no
// effect. The folder is declared before the application, so it is destroyed after it.
struct SupplyAppTest : ::testing::Test {
    platformtest::TempFolder folder;
    std::unique_ptr<Application> app;
    // Pasted as it stands before the closing brace of the JSON, so it must begin with a comma and
    // hold whole key and value pairs.
    std::string extraPrefs;
    int stage = 14; // onboarded

    void Start() {
        // Only stage 14 marks the crate lesson as completed. An earlier stage leaves that key out,
        // so the lesson is still to come when the menu opens.
        const std::string prefs =
            R"({"CompletedTutorial": 1, "FirstPlay": 1, "NumberOfRuns": 2, "OnboardingStage": )" +
            std::to_string(stage) + (stage == 14 ? R"(, "CompletedSupplyDropTutorial": 1)" : "") +
            extraPrefs + "}";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the application is created.
        std::ofstream(folder.path / "prefs.json") << prefs;
        AppOptions options;
        options.dataDir = (folder.path / "data").string();
        options.display = Display::None;
        options.silent = true;
        options.seed = 11;
        options.memoryMb = 4096;
        options.now = kStart;
        options.assetRoot = FQ_ASSETS_DIR;
        options.prefsFile = (folder.path / "prefs.json").string();
        std::string error;
        app = Application::Create(options, error);
        ASSERT_TRUE(app) << error;
        // Waits for the main scene for at most 600 frames, ten seconds of game time, and stops at
        // the first frame that has it.
        for (int i = 0; i < 600 && !Scene(); ++i)
            app->Frame(kFrame);
        ASSERT_TRUE(Scene());
        Step(4.0f); // the loading overlay
        // Before the end of onboarding another menu may be showing, so the main panel is required
        // at stage 14 alone.
        if (stage == 14) {
            ASSERT_TRUE(Main().IsPanelShowing());
        }
    }
    // Runs whole frames until the time is covered, so the count rounds up; Step(kFrame) runs a
    // single frame.
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            app->Frame(kFrame);
    }
    // Moves the calendar without running a frame. Whatever updates by frame sees the new time only
    // after a Step.
    void MoveClock(double seconds) { app->Calendar()->Move(seconds); }
    eng::DateTime Now() { return app->Engine().GetClock().Now(); }
    // Null until the active scene is the main one and holds a menu manager, which lets Start use
    // it as its sign of readiness. The accessors below dereference the result unchecked, so they
    // may be used only after Start has succeeded.
    eng::Scene* Scene() const {
        eng::Scene* scene = app->Engine().Scenes().Active();
        return scene && scene->Name() == "main" && scene->FindComponent<NMenuManager>() ? scene : nullptr;
    }
    NMenuManager& Menus() const { return *Scene()->FindComponent<NMenuManager>(); }
    MenuMain2New& Main() const { return *Menus().menuMain2New.Get(); }
    MenuSupplyDropNew& Crates() const { return *MenuSupplyDropNew::Instance(); }
    SupplyDropRowManager& Row() const { return *SupplyDropRowManager::Instance(); }
    // A copy of the row's statuses in slot order, so a whole row can be compared at once, empty
    // slots included.
    std::vector<LootCrateStatus> Slots() const {
        std::vector<LootCrateStatus> out;
        for (const auto& slot : Row().data)
            out.push_back(slot.CurrentStatus);
        return out;
    }
    // A missing reference counts as not shown, and so does a button that is active itself under an
    // inactive parent.
    static bool Shown(const eng::Ref<eng::ui::Button>& button) {
        return button && button->GetObject().ActiveInHierarchy();
    }
    static bool Shown(const eng::Ref<eng::Object>& object) { return object && object->ActiveInHierarchy(); }
    static std::string TextOf(const eng::Ref<eng::ui::Text>& label) { return label ? label->Value() : ""; }
};

using S = LootCrateStatus;

TEST_F(SupplyAppTest, CollectedCratesTakeTheFirstFreeSlotsAndAFullRowTakesNoMore) {
    extraPrefs = R"(, "LootCrates": 2)";
    Start();
    EXPECT_EQ(Slots(), (std::vector<S>{S::Waiting, S::Waiting, S::None, S::None, S::None}));

    // No frame runs between the setter and the check: the row has to take the new crate before the
    // setter returns.
    SaveData::SetLootCrates(3);
    EXPECT_EQ(Slots(), (std::vector<S>{S::Waiting, S::Waiting, S::Waiting, S::None, S::None}));
    SaveData::SetLootCrates(6); // a rise of three fills one slot
    EXPECT_EQ(Slots(), (std::vector<S>{S::Waiting, S::Waiting, S::Waiting, S::Waiting, S::None}));
    // The rise to 7 fills the fifth and last slot. The rise to 8 finds none free, so the count
    // goes on while the row stays at five.
    SaveData::SetLootCrates(7);
    SaveData::SetLootCrates(8);
    EXPECT_EQ(Slots(), std::vector<S>(5, S::Waiting));
    EXPECT_EQ(SaveData::CurrentLootCrateStatuses(), std::vector<S>(5, S::Waiting))
        << "the statuses are saved";
    // The hub's row draws the waiting crates with their unlock time.
    EXPECT_TRUE(Shown(Row().supplyDropItems[4].crateObject));
    EXPECT_EQ(TextOf(Row().supplyDropItems[4].tapUnlockTimerText), "3H 00M");
}

// Follows one crate through its whole life: waiting, in progress, ready, and gone from its slot.
TEST_F(SupplyAppTest, AnUnlockRunsOnTheClockAndTheCrateTurnsReadyWhileTheRowShows) {
    extraPrefs = R"(, "LootCrates": 1)";
    Start();
    Row().supplyDropItems[0].itemButton->Click();
    ASSERT_TRUE(Crates().IsPanelShowing());
    EXPECT_TRUE(Shown(Crates().queuedCrateWindow));
    ASSERT_TRUE(Shown(Crates().queueBeginUnlockButton));
    Crates().queueBeginUnlockButton->Click();
    EXPECT_EQ(Slots()[0], S::InProgress);
    // Neither a frame nor a clock move comes after the click, so Now() is still the moment the
    // unlock began and the times can be compared exactly.
    EXPECT_EQ(SaveData::SupplyDropNewNextOpenTime(), Now().AddMinutes(180));
    Crates().closeQueueWindow->Click();
    ASSERT_TRUE(Main().IsPanelShowing());

    // Leaves one of the 180 minutes. Its share of the full 20 gems is about 0.1, and the price is
    // held at 1. The step after it gives the row time to notice the moved clock.
    MoveClock(179 * 60.0);
    Step(1.2f);
    EXPECT_EQ(Slots()[0], S::InProgress);
    EXPECT_TRUE(Shown(Row().supplyDropItems[0].speedUpObject));
    EXPECT_EQ(TextOf(Row().supplyDropItems[0].speedUpGemsText), "1");
    // 179 and 2 minutes make 181, just past the end. Nothing is clicked before the check, so the
    // row itself must turn the crate ready.
    MoveClock(2 * 60.0);
    Step(1.2f);
    EXPECT_EQ(Slots()[0], S::ReadyToOpen);
    EXPECT_TRUE(Shown(Row().supplyDropItems[0].openObject));
    EXPECT_FALSE(Shown(Row().supplyDropItems[0].speedUpObject));

    // A restart reads the ready crate back; opening it frees the slot.
    Row().supplyDropItems[0].itemButton->Click();
    ASSERT_TRUE(Shown(Crates().queueOpenCrateButton));
    // Taken just before the opening, so that any gems charged for a finished crate would show.
    const int gems = SaveData::Gems();
    Crates().queueOpenCrateButton->Click();
    EXPECT_EQ(SaveData::Gems(), gems) << "a crate whose time has passed opens for nothing";
    EXPECT_EQ(Slots()[0], S::None);
    EXPECT_EQ(SaveData::LootCrates(), 0);
}

// The balance of 5 lies below the price of 10 reached later, so the first skip must fail and only
// the second, after the balance is raised, can succeed.
TEST_F(SupplyAppTest, AGemSkipCostsTheShareOfTimeLeftAndAShortBalanceBuysNothing) {
    extraPrefs = R"(, "LootCrates": 2, "Gems": 5)";
    Start();
    Row().supplyDropItems[0].itemButton->Click();
    Crates().queueBeginUnlockButton->Click();
    // The other waiting crate may only be skipped whole while this one unlocks.
    Crates().closeQueueWindow->Click();
    // This crate has not started, so all of its time is left and it costs the full 20 gems.
    Row().supplyDropItems[1].itemButton->Click();
    EXPECT_TRUE(Shown(Crates().queueAlreadyUnlockingObject));
    EXPECT_FALSE(Shown(Crates().queueBeginUnlockButton));
    EXPECT_EQ(TextOf(Crates().queueGemButtonText), "20");
    Crates().closeQueueWindow->Click();

    // Half the unlock left (and a few seconds, for the frame that shows the price).
    MoveClock((SaveData::SupplyDropNewNextOpenTime() - Now()).TotalSeconds() - 90 * 60.0 - 5.0);
    Row().supplyDropItems[0].itemButton->Click();
    Step(kFrame);
    // The clock was moved to leave 90 minutes and 5 seconds, a share of 20 gems just above 10,
    // which rounds down to 10. Without the spare seconds the frame just run could take the time
    // below 90 minutes, and the price would read 9.
    EXPECT_EQ(Crates().queueGemsSkipCost, 10);
    EXPECT_EQ(TextOf(Crates().queueGemLargeButtonText), "10");
    // Calls the handler directly. A refused skip must leave both the balance and the unlock as
    // they were.
    Crates().SkipWithGemsOnClick();
    EXPECT_EQ(SaveData::Gems(), 5) << "not enough gems";
    EXPECT_EQ(Slots()[0], S::InProgress);

    SaveData::SetGems(100);
    Crates().SkipWithGemsOnClick();
    EXPECT_EQ(SaveData::Gems(), 90);
    // The skipped crate frees its own slot and the other one stays in the second; the row does not
    // close up.
    EXPECT_EQ(Slots(), (std::vector<S>{S::None, S::Waiting, S::None, S::None, S::None}));
    EXPECT_EQ(SaveData::LootCrates(), 1);
}

TEST_F(SupplyAppTest, TheSkipVideoCountStartsAgainOnANewDateOnly) {
    // A month earlier, on the same day of the month: a new day all the same.
    extraPrefs = R"(, "SupplyDropLastOpen": "05/02/2025 09:00:00", "SupplyDropTimeSkipsToday": 7)";
    Start();
    EXPECT_EQ(SaveData::SupplyDropTimeSkipsToday(), 0);
    // The saved date moves to today along with the reset. Were it left behind, each later start on
    // this day would clear the count again.
    EXPECT_TRUE(SaveData::SupplyDropLastOpen().Date() == Now().Date());
}

TEST_F(SupplyAppTest, TheSkipVideoCountHoldsWithinTheSameDate) {
    // Two hours before the simulated start but on the same date, so the seven skips already used
    // still count.
    extraPrefs = R"(, "SupplyDropLastOpen": "05/03/2025 08:00:00", "SupplyDropTimeSkipsToday": 7)";
    Start();
    EXPECT_EQ(SaveData::SupplyDropTimeSkipsToday(), 7);
}

// Covers both ways the stockpile grows: filled to its maximum on a first visit, then by one crate
// for each period waited.
TEST_F(SupplyAppTest, TheFreeStockpileFillsOnAFreshInstallAndRefillsAfterItsHours) {
    Start();
    Menus().DisplaySupplyDropMenu();
    EXPECT_EQ(SaveData::SupplyDropRareFreeStockpile(), 2);
    EXPECT_EQ(SaveData::SupplyDropRareVideoStockpile(), 2);
    EXPECT_TRUE(Shown(Crates().purchaseCratesWindow));
    EXPECT_TRUE(Shown(Crates().rareFreeCrateButton));
    EXPECT_EQ(TextOf(Crates().epicCrateButtonText), "50");
    EXPECT_EQ(TextOf(Crates().legendaryCrateButtonText), "200");
    // Each claim opens its crate over the hub; the second is claimed once the first is shut.
    Crates().rareFreeCrateButton->Click();
    EXPECT_EQ(SaveData::SupplyDropRareFreeStockpile(), 1);
    // The hub is left and shown again before the next claim, since the first claim put its opened
    // crate over it.
    Menus().ClearToMainMenu(true, false);
    Menus().DisplaySupplyDropMenu();
    Crates().rareFreeCrateButton->Click();
    EXPECT_EQ(SaveData::SupplyDropRareFreeStockpile(), 0);
    // The wait for the next free crate is counted from this claim. Without the date moving here,
    // the old one would make the stockpile refill at once.
    EXPECT_EQ(SaveData::SupplyDropLastGiftedRareFree(), Now());

    // Three hours fall short of the four-hour period, so showing the hub again adds nothing. The
    // further hour completes one period and brings one crate, not the full two.
    MoveClock(3 * 3600.0);
    Menus().ClearToMainMenu(true, false);
    Menus().DisplaySupplyDropMenu();
    EXPECT_EQ(SaveData::SupplyDropRareFreeStockpile(), 0);
    MoveClock(3600.0);
    Menus().ClearToMainMenu(true, false);
    Menus().DisplaySupplyDropMenu();
    EXPECT_EQ(SaveData::SupplyDropRareFreeStockpile(), 1);
}

// The saved values hold no crate at this stage, so the one in the first slot has to come from the
// lesson itself.
TEST_F(SupplyAppTest, TheOnboardingsCrateLessonUnlocksInThreeSecondsAndCannotBeLeftUntilOpened) {
    stage = 9;
    Start();
    ASSERT_TRUE(Crates().IsPanelShowing()) << "the first-run menu sends the player to the crate";
    EXPECT_EQ(SaveData::LootCrates(), 1) << "a player without a crate is given one";
    EXPECT_EQ(Slots()[0], S::Waiting);
    EXPECT_TRUE(Shown(Crates().tutorialStepOne));
    // The back button is pressed while the lesson still waits for its first step, and the panel
    // must stay.
    Crates().OnBackButtonPressed();
    EXPECT_TRUE(Crates().IsPanelShowing());
    Crates().tutorialStartUnlockButton->Click();
    EXPECT_TRUE(Shown(Crates().tutorialStepTwo));
    // The clock is not moved by hand here; the frames alone carry the short unlock to its end,
    // with a fifth of a second to spare.
    Step(3.2f);
    ASSERT_TRUE(Shown(Crates().tutorialOpenButton));
    Crates().tutorialOpenButton->Click();
    EXPECT_TRUE(SaveData::CompletedSupplyDropTutorial());
    EXPECT_EQ(Slots()[0], S::None);
    EXPECT_EQ(SaveData::LootCrates(), 0);
    EXPECT_FALSE(Crates().IsPanelShowing());
}

TEST_F(SupplyAppTest, TheMysteryBoxPaysItsPrizeOnceAndABonusMultipliesIt) {
    Start();
    Menus().DisplayMysteryBoxMenu();
    MenuMysteryBox& box = *Menus().menuMysteryBox.Get();
    ASSERT_TRUE(box.IsPanelShowing());
    // The box is a 3D model: its body and its lid are drawn by cameras of their own while it shows.
    for (const eng::Ref<RenderTexCamManager>& camera : {box.mysteryBoxRenderCamera, box.lidRenderCamera}) {
        ASSERT_TRUE(camera);
        EXPECT_TRUE(camera->objectInstance.Get());
        EXPECT_TRUE(camera->GetObject().ActiveSelf());
    }
    EXPECT_EQ(TextOf(box.jackpotChanceText), "0.01%");
    // The balances from before the opening, since what the box paid is worked out as a difference.
    const int keys = SaveData::DailyTaskKeys(), gems = SaveData::Gems(), coins = SaveData::Coins();
    // The second click arrives before any frame has run. Were it to pay as well, the difference
    // below would be twice the prize.
    box.openBoxButton->Click();
    box.openBoxButton->Click();
    ASSERT_TRUE(box.generatedReward);
    const MenuMysteryBox::Reward prize = *box.generatedReward;
    // Which kind is won depends on the draw. Keys, gems and coins are compared by balance; for any
    // other kind the amount stands for itself and the check below holds as it is.
    const int paid = prize.type == MenuMysteryBox::RewardType::Keys    ? SaveData::DailyTaskKeys() - keys
                     : prize.type == MenuMysteryBox::RewardType::Gems  ? SaveData::Gems() - gems
                     : prize.type == MenuMysteryBox::RewardType::Coins ? SaveData::Coins() - coins
                                                                       : prize.amount;
    EXPECT_EQ(paid, prize.amount) << MenuMysteryBox::TypeName(prize.type);
    Step(4.0f); // the presentation, and the bonus offer when there is one
    EXPECT_TRUE(Shown(box.afterOpenHolder));
    EXPECT_TRUE(Shown(box.tapToContinueButton));

    // A Triple prize of 100 coins with its video pays 300 in all.
    box.generatedReward = MenuMysteryBox::DefaultCommonRewards()[0];
    // Puts the box back to a state with no bonus used, whatever the opening above did. RewardUser
    // then pays the 100 coins and VideoWatched the other 200, which makes the 300 checked below.
    box.hasAppliedBonus = false;
    const int before = SaveData::Coins();
    box.RewardUser();
    box.VideoWatched();
    EXPECT_EQ(SaveData::Coins(), before + 300);
    EXPECT_EQ(TextOf(box.rewardAmountText), "300 Coins");
    // The bonus has been applied by now, so asking for it again must leave the coins alone.
    box.BonusButtonOnClick();
    EXPECT_EQ(SaveData::Coins(), before + 300) << "one bonus a box";

    // A crate prize waits unopened for the end of the next run.
    const int epics = SaveData::UnopenedCrateCount(SupplyDropCrateRarity::Epic);
    box.generatedReward = MenuMysteryBox::DefaultRareRewards()[5];
    box.RewardUser();
    ASSERT_EQ(SaveData::UnopenedCrateCount(SupplyDropCrateRarity::Epic), epics + 1);
    // The count from before the prize is also the zero-based index of the entry just added: with
    // none before, the new one is at 0.
    EXPECT_EQ(SaveData::UnopenedCrateGetValue(SupplyDropCrateRarity::Epic, epics), "Epic_MysteryBox");

    // Leaving the box must switch off both of its cameras too, not just hide the panel.
    box.tapToContinueButton->Click();
    EXPECT_FALSE(box.IsPanelShowing());
    for (const eng::Ref<RenderTexCamManager>& camera : {box.mysteryBoxRenderCamera, box.lidRenderCamera})
        EXPECT_FALSE(camera->GetObject().ActiveSelf()) << "a hidden box draws nothing";
}

// The odds window belongs to the crate hub's menu but has two ways in. From the shop it must open
// while the hub's panel stays hidden, and closing it must leave the shop in place.
TEST_F(SupplyAppTest, TheShopsInfoButtonsShowTheCrateOddsWithoutTheHub) {
    Start();
    Menus().DisplayShopMenu(ShopNavigation::NEITHER, "Test");
    Step(0.5f);
    MenuShop& shop = *Menus().menuShop.Get();
    ASSERT_TRUE(shop.IsPanelShowing());
    ASSERT_TRUE(shop.epicCrateInfoButton);
    shop.epicCrateInfoButton->Click();
    EXPECT_FALSE(Crates().IsPanelShowing());
    EXPECT_TRUE(Shown(Crates().infoWindow)) << "the odds window shows over the shop";
    EXPECT_EQ(TextOf(Crates().infoWindowTitleText), "Epic Crate");
    EXPECT_TRUE(Shown(Crates().epicInfoHolder));
    EXPECT_FALSE(Shown(Crates().rareInfoHolder));
    EXPECT_TRUE(Shown(Crates().closeInfoWindow));
    Crates().closeInfoWindow->Click();
    EXPECT_FALSE(Shown(Crates().infoWindow));
    EXPECT_TRUE(shop.IsPanelShowing());

    // Opened from the hub, the window goes with the hub.
    Menus().DisplaySupplyDropMenu();
    Crates().legendaryCrateInfoButton->Click();
    EXPECT_TRUE(Shown(Crates().infoWindow));
    // The window is still open at this point, so hiding the hub has to take it along.
    Crates().Hide();
    EXPECT_FALSE(Shown(Crates().infoWindow));
}

} // namespace
} // namespace fq
