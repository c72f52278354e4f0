// The reward screens inside the whole game, headless: the level-up screen and the rewards list
// at the ends of the rewards list, the double coins, the item-unlocked queue, the onboarding's
// gun steps, the high score and the drop-down notifications.
#include "app/application.h"
#include "app/headless_game.h"
#include "app/services/game_services.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/nmenu_manager.h"
#include "platform/local_analytics.h"
#include "platform/temp_folder.h"
#include "progression/rewards/in_game_notification_manager.h"
#include "progression/rewards/menu_highscore_panel.h"
#include "progression/rewards/menu_item_unlocked.h"
#include "progression/rewards/menu_level_rewards.h"
#include "progression/rewards/menu_level_up_panel.h"
#include "progression/rewards/menu_weapon_onboarding_choice.h"
#include "progression/rewards/reward_items.h"
#include "run/run_hooks.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/items/weapon_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fq {
namespace {

// Runs the reward screens in a started headless game, with a few plain tests of the static helpers
// beside them. Start writes the save and the remote values, starts the game and waits for the hub;
// it must come before a test touches xp, menus or app. Tests then set the player's level or
// onboarding stage, open a screen through menus and let time pass with Step, because buttons and
// texts appear in stages. Levels are handled as indexes from 0, so index 3 is shown as level 4,
// and the reward row for a level index is the one before it.
struct RewardsScreensTest : ::testing::Test, apptest::HeadlessGame {
    XPData* xp = nullptr;

    // Starts an onboarded player (or one at `stage`) and runs until the hub shows.
    void Start(int stage = 14, const std::string& remote = "{}") {
        AppOptions options = apptest::HeadlessOptions(
            folder.path,
            R"({"CompletedTutorial": 1, "FirstPlay": 1, "NumberOfRuns": 1, "OnboardingStage": )" +
                std::to_string(stage) + "}");
        const auto remoteFile = folder.path / "remote.json";
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before StartGame is given its path.
        std::ofstream(remoteFile) << remote;
        options.remoteFile = remoteFile.string();
        // Stops Start if the game did not come up, since the next line needs its services. Tests
        // wrap Start in the same macro so that they stop as well.
        ASSERT_NO_FATAL_FAILURE(StartGame(options));
        xp = &app->Services().XP();
        Step(6.0f); // the loading overlay and the hub
    }
    // Gives an empty name when no menu is on the stack, so a comparison fails cleanly instead of
    // following a null pointer.
    std::string Top() const {
        IMenu* top = menus->Top();
        return top ? top->ScreenName() : "";
    }
    // An empty reference counts as not shown, here and in the two overloads below. Tests that
    // expect something hidden therefore also accept a part that does not exist.
    static bool Shown(const eng::Ref<eng::Object>& object) { return object.Get() && object->ActiveSelf(); }
    static bool Shown(const eng::Ref<eng::ui::Button>& button) {
        return button.Get() && button->GetObject().ActiveSelf();
    }
    static bool Shown(const eng::Ref<eng::ui::Text>& label) {
        return label.Get() && label->GetObject().ActiveSelf();
    }
    // The question mark stands for a missing label, so a text check fails with a readable message
    // and does not crash.
    static std::string TextOf(const eng::Ref<eng::ui::Text>& label) {
        return label.Get() ? label->Value() : "?";
    }
    // Sets the XP to the cumulative entry for the index, which puts the player on that level
    // index. The index must lie within the list, as it is not checked here.
    void SetLevelIndex(int index) { xp->SetXP(xp->LevelCumulativeMaxXPList()[static_cast<size_t>(index)]); }
    // Two billion still fits a 32-bit int, whose limit is 2,147,483,647. The call leaves the
    // player on the top level, so a caller that wants another level must set it afterwards.
    int TopLevelIndex() {
        xp->SetXP(2000000000);
        return xp->XPLevel();
    }
};

// --- The rewards list is read within its bounds.

TEST(RewardItems, RowsOutsideTheListAreNone) {
    LevelRewardsData list;
    // Three rows make 0 to 2 the valid indexes; -1 and 3 are the nearest misses on either side.
    // The filled last row shows that the bound does not cut off a real one.
    list.DataList.resize(3);
    list.DataList[2].rewardAmount1 = 42;
    for (int index : {-1, 3, 99})
        EXPECT_EQ(RewardsRowAt(list, index), nullptr) << index;
    ASSERT_NE(RewardsRowAt(list, 2), nullptr);
    EXPECT_EQ(RewardsRowAt(list, 2)->rewardAmount1, 42);
    // In an empty list even index 0 must give null.
    EXPECT_EQ(RewardsRowAt(LevelRewardsData{}, 0), nullptr);
}

TEST_F(RewardsScreensTest, TheFirstLevelHasNoRowAndTheLevelUpScreenShowsNoRewards) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SetLevelIndex(0); // row -1: the first level pays nothing
    // Makes a rewarded video available, so the missing double-up button below can be put down to
    // the missing coins and not to a missing video.
    app->Probe().service("rewarded", "earn");
    MenuLevelUpPanel* panel = menus->menuLevelUpPanel.Get();
    ASSERT_TRUE(panel);
    menus->DisplayLevelUpPanelMenu();
    // Long enough for the staged buttons to come in; checked earlier, the double-up button would
    // be hidden in any case.
    Step(4.0f);
    EXPECT_FALSE(panel->latestLevelReward.has_value());
    EXPECT_FALSE(Shown(panel->rewardOne.rewardHolder));
    EXPECT_FALSE(Shown(panel->coinsDoubleUpButton)) << "nothing to double";
    EXPECT_TRUE(Shown(panel->tapToContinueButton)) << "the way out still comes";
    EXPECT_EQ(TextOf(panel->levelText), "1");
    const int coins = SaveData::Coins();
    // Calls the reward handler with no row behind it. It must cope with the empty
    // latestLevelReward and pay nothing.
    panel->DoubleUpWatched();
    EXPECT_EQ(SaveData::Coins(), coins);
}

TEST_F(RewardsScreensTest, TheRewardsListShowsOnlyTheEntriesTheListHas) {
    ASSERT_NO_FATAL_FAILURE(Start());
    MenuLevelRewards* list = menus->menuLevelRewards.Get();
    ASSERT_TRUE(list);
    const int rows = static_cast<int>(xp->Rewards().DataList.size());
    const int top = TopLevelIndex();
    // Level index n is paid by row n - 1, so the top index equals the number of rows and the last
    // row belongs to it.
    ASSERT_EQ(top, rows) << "the list has a row for every level but the first";
    struct Case {
        int levelIndex;
        bool first, second, third, topMessage;
    };
    // The three entries show the rows at the level index and the two after it. At index rows - 2
    // only rows - 2 and rows - 1 exist, so the third is hidden; at rows - 1 just one is left; at
    // the top none is, and the message takes their place.
    for (const Case& c : {Case{0, true, true, true, false}, Case{rows - 2, true, true, false, false},
                          Case{rows - 1, true, false, false, false}, Case{top, false, false, false, true}}) {
        SetLevelIndex(c.levelIndex);
        ASSERT_EQ(xp->XPLevel(), c.levelIndex);
        menus->DisplayLevelRewardsMenu();
        Step(0.2f);
        EXPECT_EQ(Top(), "MenuLevelRewards");
        EXPECT_EQ(Shown(list->nextHolder), c.first) << c.levelIndex;
        EXPECT_EQ(Shown(list->nextNextHolder), c.second) << c.levelIndex;
        EXPECT_EQ(Shown(list->nextNextNextHolder), c.third) << c.levelIndex;
        EXPECT_EQ(Shown(list->topLevelMessage), c.topMessage) << c.levelIndex;
        if (c.third) {
            // The third entry is three levels ahead, and shown levels count from 1: at index 0
            // that makes 0 + 3 + 1, "Level 4".
            EXPECT_EQ(TextOf(list->nextNextNextTitleText), "Level " + std::to_string(c.levelIndex + 4));
        }
        // Closes the screen so that the next case opens it afresh for its own level.
        list->OnBackButtonPressed();
        Step(0.2f);
    }
}

TEST_F(RewardsScreensTest, ALevelUpBoxForALevelPastTheListShowsNothingAndEnds) {
    ASSERT_NO_FATAL_FAILURE(Start());
    InGameNotificationManager* banner = menus->inGameNotifManager.Get();
    ASSERT_TRUE(banner);
    // Level index rows + 1 asks for row number rows, one past the last.
    banner->ShowLevelUpNotification(static_cast<int>(xp->Rewards().DataList.size()) + 1);
    Step(0.1f);
    // The flag must be cleared even though nothing was shown. The valid call below depends on it:
    // a box still marked as showing could hold the next one back.
    EXPECT_FALSE(banner->currentlyShowingLevelUpNotification);
    EXPECT_FALSE(Shown(banner->levelUpMessageBox));
    banner->ShowLevelUpNotification(3);
    Step(0.1f);
    EXPECT_TRUE(Shown(banner->levelUpMessageBox));
    // Index 3 is written as level 4 in the box.
    EXPECT_EQ(TextOf(banner->levelUpLevelText), "4");
}

// --- Labels of item rewards.

TEST_F(RewardsScreensTest, AnOwnedItemRewardReadsAsItsFirstUpgradeTokens) {
    ASSERT_NO_FATAL_FAILURE(Start());
    CharacterRecord* chad = app->Services().Characters().GetDataForID(0);
    CharacterRecord* laura = app->Services().Characters().GetDataForID(1);
    // The two characters stand for the two cases: ID 0 is owned from the start and ID 1 is not.
    ASSERT_TRUE(chad && laura && chad->IsUnlocked() && !laura->IsUnlocked());
    // The amount of an unlock reward names the item counted from 1, so 1 means character ID 0 and
    // 2 means ID 1.
    const LevelReward owned{LevelRewardType::CharacterUnlock, 1},
        notOwned{LevelRewardType::CharacterUnlock, 2};
    // An owned item is labelled with the token count of its first upgrade. That label has its own
    // prefix, whatever prefix the caller passes for plain amounts.
    const std::string tokens = "x<size=150%>" + std::to_string(chad->Def().tokensToUpgrade.front());
    EXPECT_EQ(RewardLabel(*xp, owned, "UNLOCKED!", "<size=50%>x</size>"), tokens);
    EXPECT_EQ(RewardLabel(*xp, notOwned, "UNLOCKED!", "<size=50%>x</size>"), "UNLOCKED!");
    EXPECT_EQ(RewardLabel(*xp, notOwned, "Unlock", "x<size=150%>"), "Unlock");
    // A reward that is no item is the caller's prefix followed by the amount, here 7.
    EXPECT_EQ(RewardLabel(*xp, {LevelRewardType::Gems, 7}, "Unlock", "x<size=150%>"), "x<size=150%>7");
    // -1 means that there is no token replacement, as coins do not unlock an item.
    EXPECT_EQ(UnlockTokensReplacement(*xp, LevelRewardType::Coins, 5), -1);
    // An unlock that names no existing item counts as not owned, without failing.
    EXPECT_FALSE(IsAlreadyUnlocked(*xp, LevelRewardType::WeaponUnlock, 999));
}

// The level's reward is paid during the run, and its first tokens unlock the item at once; the
// banner and the level-up screen shown afterwards still name it an unlock.
TEST_F(RewardsScreensTest, AnItemTheLevelsRewardUnlockedReadsAsUnlockedAfterThePayment) {
    ASSERT_NO_FATAL_FAILURE(Start());
    CharacterRecord* laura = app->Services().Characters().GetDataForID(1);
    ASSERT_TRUE(laura && !laura->IsUnlocked());
    // Row 1 is the one before level index 2. The assertion below pins its third reward to the
    // character just checked, so a change in the reward list fails here and not in the label
    // checks.
    const LevelRewards* row = RewardsRowAt(xp->Rewards(), 1); // paid on reaching level index 2
    ASSERT_TRUE(row && row->rewardType3 == LevelRewardType::CharacterUnlock && row->rewardAmount3 == 2);
    SetLevelIndex(2);
    menus->SendLevelUpNotification(2);
    Step(0.1f);
    ASSERT_TRUE(laura->IsUnlocked()) << "paid as the level is reached";
    InGameNotificationManager* banner = menus->inGameNotifManager.Get();
    ASSERT_TRUE(banner);
    // By now the character is owned, so a label built from ownership alone would show upgrade
    // tokens. The banner has to take into account that this very level gave the item.
    EXPECT_EQ(TextOf(banner->levelUpReward3Amount), "Unlocked!");
    MenuLevelUpPanel* panel = menus->menuLevelUpPanel.Get();
    ASSERT_TRUE(panel);
    menus->DisplayLevelUpPanelMenu();
    Step(0.5f);
    // The level-up screen follows the same rule with its own wording in capitals.
    EXPECT_EQ(TextOf(panel->rewardThree.rewardAmountText), "UNLOCKED!");
    EXPECT_EQ(TextOf(panel->rewardOne.rewardAmountText), "<size=50%>x</size>250");
    // The item owned before the level came is paid in tokens and says so.
    EXPECT_EQ(
        RewardLabel(*xp, {LevelRewardType::CharacterUnlock, 1}, "UNLOCKED!", "<size=50%>x</size>", 2),
        "x<size=150%>" +
            std::to_string(app->Services().Characters().GetDataForID(0)->Def().tokensToUpgrade.front()));
}

// --- Double coins.

TEST(LevelUpDoubleCoins, OfferedOnlyForCoinsBetweenTheActivationLevelAndFifty) {
    // A row is three pairs of type and amount. The gems come first in both rows, so a count that
    // ignored the type would give 355 for the first and a number above zero for the second.
    LevelRewards coins{LevelRewardType::Gems, 5, LevelRewardType::Coins, 100, LevelRewardType::Coins, 250};
    LevelRewards noCoins{LevelRewardType::Gems, 5, LevelRewardType::Ammo, 10, LevelRewardType::RareCrate, 1};
    struct Case {
        int activation, level;
        const LevelRewards* rewards;
        bool video, offered;
    };
    // Level 50 is still offered and 51 is not. An activation level of 0 or below switches the
    // offer off, and with activation 5 a player on level 4 is too early. The last two cases remove
    // the coins and then the video, each of which alone is enough to refuse.
    for (const Case& c :
         {Case{1, 4, &coins, true, true}, Case{1, 50, &coins, true, true}, Case{1, 51, &coins, true, false},
          Case{0, 4, &coins, true, false}, Case{-3, 4, &coins, true, false}, Case{5, 4, &coins, true, false},
          Case{1, 4, &noCoins, true, false}, Case{1, 4, &coins, false, false}})
        EXPECT_EQ(MenuLevelUpPanel::OffersDoubleCoins(c.activation, c.level, *c.rewards, c.video), c.offered)
            << c.activation << " " << c.level;
    // Both coin entries are added, 100 + 250, and the 5 gems are left out.
    EXPECT_EQ(MenuLevelUpPanel::CoinsIn(coins), 350);
    EXPECT_EQ(MenuLevelUpPanel::CoinsIn(noCoins), 0);
}

TEST_F(RewardsScreensTest, TheVideoDoublesTheLevelsCoinsOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SetLevelIndex(3); // row 2 pays 250 coins
    app->Probe().service("rewarded", "earn");
    MenuLevelUpPanel* panel = menus->menuLevelUpPanel.Get();
    ASSERT_TRUE(panel);
    menus->DisplayLevelUpPanelMenu();
    Step(1.0f);
    // After one second the screen is still revealing its rewards, so neither the button nor the
    // back key may close it yet.
    EXPECT_FALSE(Shown(panel->tapToContinueButton));
    panel->OnBackButtonPressed(); // too early: nothing
    EXPECT_EQ(Top(), "MenuLevelUpPanel");
    // Brings the time on screen to 3.6 seconds, when both buttons are expected.
    Step(2.6f);
    ASSERT_TRUE(panel->latestLevelReward.has_value());
    // Taken from the row the screen itself holds, so the check follows the list if its amounts
    // change. It must be above zero, or doubling would prove nothing.
    const int paid = MenuLevelUpPanel::CoinsIn(*panel->latestLevelReward);
    ASSERT_GT(paid, 0);
    ASSERT_TRUE(Shown(panel->coinsDoubleUpButton));
    EXPECT_TRUE(Shown(panel->tapToContinueButton));
    const int coins = SaveData::Coins();
    const int watched = SaveData::RewardedAdvertsWatched();
    // Empties the recent events so that the count below covers just this click.
    app->Services().Analytics().ClearRecent();
    panel->coinsDoubleUpButton->Click();
    // Time for the video to run and hand back its reward; the coins are not added on the click
    // itself.
    Step(6.0f);
    EXPECT_EQ(SaveData::Coins(), coins + paid);
    EXPECT_EQ(SaveData::RewardedAdvertsWatched(), watched + 1);
    EXPECT_EQ(Events("LevelUpDoubleCoins"), 1);
    EXPECT_FALSE(Shown(panel->coinsDoubleUpButton));
    EXPECT_TRUE(Shown(panel->coinsDoubledText));
    // Calls the handler again past the hidden button, so the once-only rule is tested in the
    // payment itself.
    panel->DoubleUpWatched();
    EXPECT_EQ(SaveData::Coins(), coins + paid) << "a second reward pays nothing";
    panel->OnBackButtonPressed();
    Step(0.2f);
    EXPECT_NE(Top(), "MenuLevelUpPanel");
}

// --- The item-unlocked queue.

TEST_F(RewardsScreensTest, QueuedUnlocksShowOneAtATimeAndTheLastRevealsTheScreenBelow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Remembered before any popup is stacked, to prove at the end that the same screen is back on
    // top.
    const std::string below = Top();
    // Starting the game may have queued unlocks of its own, which would shift the order and the
    // sizes checked below.
    menus->itemsUnlockedQueue.clear();
    menus->QueueUnlocked(ItemMenuType::Character, 1);
    menus->QueueUnlocked(ItemMenuType::Weapon, 1);
    menus->QueueUnlocked(ItemMenuType::Character, 2);
    menus->StackNextItemUnlockedMenu(true);
    Step(0.1f);
    ASSERT_EQ(Top(), "MenuCharacterUnlocked");
    MenuCharacterUnlocked* character = menus->menuCharacterUnlocked.Get();
    EXPECT_EQ(character->unlockedCharacter->ItemId(), 1);
    // An entry leaves the queue as soon as its popup opens, so two of the three remain while the
    // first is on screen.
    EXPECT_EQ(menus->itemsUnlockedQueue.size(), 2u);
    character->CloseOnClick(); // the reveal is running: nothing
    EXPECT_EQ(Top(), "MenuCharacterUnlocked");
    Step(5.0f);
    EXPECT_FALSE(Shown(character->playButton)) << "a queued popup never offers play";
    ASSERT_TRUE(Shown(character->closeButton));
    // Closing one popup opens the next in queue order. The weapon sits between two characters, so
    // the order must hold across both kinds of screen.
    character->CloseOnClick();
    Step(0.1f);
    ASSERT_EQ(Top(), "MenuWeaponUnlocked");
    Step(5.0f);
    menus->menuWeaponUnlocked->CloseOnClick();
    Step(0.1f);
    ASSERT_EQ(Top(), "MenuCharacterUnlocked");
    // The same screen object is used for both characters, so it must have taken the new item and
    // not kept ID 1.
    EXPECT_EQ(character->unlockedCharacter->ItemId(), 2);
    Step(5.0f);
    // Once the reveal is over, the back key closes the popup just as the close button does.
    character->OnBackButtonPressed();
    Step(0.1f);
    EXPECT_EQ(Top(), below);
    EXPECT_TRUE(menus->itemsUnlockedQueue.empty());
    // An entry naming no item is dropped, and an empty queue stacks nothing.
    menus->QueueUnlocked(ItemMenuType::Character, 999);
    // The first call meets the unknown item 999 and drops it; the second finds the queue empty.
    // Neither may put a screen on top.
    menus->StackNextItemUnlockedMenu(true);
    menus->StackNextItemUnlockedMenu(true);
    EXPECT_EQ(Top(), below);
}

TEST_F(RewardsScreensTest, PlayOnAPopupShownAtOnceEquipsAndStartsARunFromTheHub) {
    ASSERT_NO_FATAL_FAILURE(Start());
    menus->itemsUnlockedQueue.clear();
    CharacterRecord* laura = app->Services().Characters().GetDataForID(1);
    ASSERT_TRUE(laura);
    // The false argument shows the popup outside the queue, which is the case where play is
    // offered.
    menus->DisplayCharacterUnlockedMenu(*laura, false);
    MenuCharacterUnlocked* popup = menus->menuCharacterUnlocked.Get();
    Step(4.0f);
    ASSERT_TRUE(Shown(popup->playButton));
    popup->PlayOnClick();
    // The choice is saved during the click; the run itself needs the seconds that follow.
    EXPECT_EQ(SaveData::CharacterSelected(), 1);
    Step(4.0f);
    EXPECT_EQ(app->Services().Game().GameState, GameState::Playing);
}

// --- The onboarding's gun.

TEST_F(RewardsScreensTest, TheGunPopupInTheOnboardingOffersOnlyPlayWhichRestartsIntoARun) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Set after Start, because the save it writes is for an onboarded player, and before the
    // popup, which reads the stage as it opens.
    SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::Death1ForceXPLevel2);
    WeaponRecord* gun = app->Services().Weapons().GetDataForID(MenuWeaponOnboardingChoice::kOnboardingGun);
    ASSERT_TRUE(gun);
    menus->DisplayWeaponUnlockedMenu(*gun, false);
    MenuWeaponUnlocked* popup = menus->menuWeaponUnlocked.Get();
    // The stage moves on when the popup opens, before a button is pressed, so the forced play step
    // is already in the save while the popup waits.
    EXPECT_EQ(SaveData::OnboardingStageEnum(), OnboardingTutorialStage::NewGunUnlockedForcePlay);
    Step(6.0f);
    EXPECT_TRUE(Shown(popup->playButton));
    // With close hidden and back ignored, play is the one way out of this step.
    EXPECT_FALSE(Shown(popup->closeButton));
    popup->OnBackButtonPressed();
    EXPECT_EQ(Top(), "MenuWeaponUnlocked") << "back does nothing in the onboarding step";
    app->Services().Analytics().ClearRecent();
    popup->PlayOnClick();
    // The button goes away at once, while the restart still needs time, so it cannot be pressed a
    // second time.
    EXPECT_FALSE(Shown(popup->playButton));
    EXPECT_EQ(Events("Onboarding"), 1);
    Step(4.0f);
    EXPECT_EQ(SaveData::WeaponSelected(), MenuWeaponOnboardingChoice::kOnboardingGun);
    EXPECT_EQ(app->Services().Game().GameState, GameState::Playing);
}

TEST(WeaponOnboardingChoice, TheRemoteValueThreePutsTheStarterGunOnTop) {
    // Only 3 puts gun 1 above gun 15. The neighbours 2 and 4 and the value 0 all keep 15 on top,
    // so the test must be for equality and not for a range.
    for (const auto& [remote, upper] :
         {std::pair{3, 1}, std::pair{0, 15}, std::pair{2, 15}, std::pair{4, 15}}) {
        const auto guns = MenuWeaponOnboardingChoice::GunsFor(remote);
        EXPECT_EQ(guns.first, upper) << remote;
        EXPECT_EQ(guns.second, upper == 1 ? 15 : 1) << remote;
    }
}

TEST_F(RewardsScreensTest, EitherGunOfTheChoiceIsTakenOnceAndRestartsIntoARun) {
    // The remote value is text in the JSON, so this also covers reading the number from a string.
    ASSERT_NO_FATAL_FAILURE(Start(14, R"({"RealisticWeaponOnboarding": "3"})"));
    SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::Death1ForceXPLevel2);
    MenuWeaponOnboardingChoice* choice = menus->weaponOnboardingChoiceMenu.Get();
    ASSERT_TRUE(choice);
    // Pushing the menu fills in both guns and moves the onboarding stage on, so the stage must be
    // set before this call.
    menus->PushMenu(choice);
    EXPECT_EQ(SaveData::OnboardingStageEnum(), OnboardingTutorialStage::NewGunUnlockedForcePlay);
    ASSERT_TRUE(choice->upperWeaponData && choice->lowerWeaponData);
    // With the remote value 3, gun 1 is the upper one and 15 the lower.
    EXPECT_EQ(choice->upperWeaponData->ItemId(), 1);
    EXPECT_EQ(TextOf(choice->lowerGunButtonText), choice->lowerWeaponData->Name());
    app->Services().Analytics().ClearRecent();
    // The background behind the lower gun is a button too and picks the same gun as the button
    // itself.
    choice->lowerGunBackgroundButton->Click();
    choice->upperGunButton->Click(); // the restart is under way: ignored
    // Still the first choice: a second click that got through would have selected gun 1 and sent a
    // second event.
    EXPECT_EQ(SaveData::WeaponSelected(), 15);
    EXPECT_EQ(Events("Onboarding"), 1);
    Step(4.0f);
    EXPECT_EQ(app->Services().Game().GameState, GameState::Playing);
}

TEST_F(RewardsScreensTest, TheStarterGunChosenInTheOnboardingIsOwnedAfterwards) {
    ASSERT_NO_FATAL_FAILURE(Start(14, R"({"RealisticWeaponOnboarding": "3"})"));
    SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::Death1ForceXPLevel2);
    MenuWeaponOnboardingChoice* choice = menus->weaponOnboardingChoiceMenu.Get();
    ASSERT_TRUE(choice);
    WeaponRecord* starter = app->Services().Weapons().GetDataForID(MenuWeaponOnboardingChoice::kStarterGun);
    // The starter gun is not owned at this point, so choosing it has to grant it as well as select
    // it.
    ASSERT_TRUE(starter && !starter->IsUnlocked());
    menus->PushMenu(choice);
    // Compared as a size and not with zero, since the game may have queued other unlocks already.
    const size_t queued = menus->itemsUnlockedQueue.size();
    choice->upperGunButton->Click();
    EXPECT_TRUE(starter->IsUnlocked());
    EXPECT_EQ(SaveData::WeaponSelected(), MenuWeaponOnboardingChoice::kStarterGun);
    EXPECT_EQ(menus->itemsUnlockedQueue.size(), queued) << "given quietly, no popup queued";
    Step(4.0f);
    EXPECT_EQ(app->Services().Game().GameState, GameState::Playing);
    // Looks the gun up again after the restart, to show that the selection holds in the new run
    // and did not fall back to another weapon.
    EXPECT_EQ(app->Services().Weapons().Selected().ItemId(), MenuWeaponOnboardingChoice::kStarterGun);
}

// --- The high score.

TEST_F(RewardsScreensTest, TheHighScoreCountsUpAndOffersContinueLast) {
    // Half way the tally shows half of the score, 617,283.5, rounded up to 617,284. A progress
    // above 1 must stop at the full score, or the counter would run past it.
    EXPECT_EQ(MenuHighscorePanel::TallyText(0.5f, 1234567), "617,284");
    EXPECT_EQ(MenuHighscorePanel::TallyText(3.0f, 1234567), "1,234,567");
    EXPECT_EQ(MenuHighscorePanel::FinalText(1234567), "1,234,567!");
    ASSERT_NO_FATAL_FAILURE(Start());
    app->Services().Game().BestScore = 1234567;
    MenuHighscorePanel* panel = menus->menuHighscorePanel.Get();
    ASSERT_TRUE(panel);
    menus->DisplayHighscorePanelMenu();
    // At 3.5 seconds the final text stands but the button is still hidden; one second later the
    // button is there. The two checks fix the order of the last steps.
    Step(3.5f);
    EXPECT_EQ(TextOf(panel->highscoreAmountText), "1,234,567!");
    EXPECT_FALSE(Shown(panel->continueButton));
    Step(1.0f);
    ASSERT_TRUE(Shown(panel->continueButton));
    panel->continueButton->Click();
    Step(0.1f);
    EXPECT_NE(Top(), "MenuHighscorePanel");
}

// --- Drop-down notifications.

TEST_F(RewardsScreensTest, NotificationsDropOneAtATimeAndTheEndOfARunDropsThemAll) {
    ASSERT_NO_FATAL_FAILURE(Start());
    InGameNotificationManager* banner = menus->inGameNotifManager.Get();
    ASSERT_TRUE(banner);
    menus->SendNotification("Daily Task Completed", "Run 500m", NotifSpriteType::DailyTask);
    menus->SendNotification("Award Completed!", "Marathon", NotifSpriteType::Award);
    Step(0.1f);
    EXPECT_TRUE(Shown(banner->notificationObject));
    EXPECT_EQ(TextOf(banner->notificationTitle), "Daily Task Completed");
    // About 6.1 seconds after sending, the first message is still up; the second must wait and not
    // replace it.
    Step(6.0f);
    EXPECT_EQ(TextOf(banner->notificationTitle), "Daily Task Completed");
    // A little later, at about 6.4 seconds, the first has left and the queued one has taken its
    // place.
    Step(0.3f);
    EXPECT_EQ(TextOf(banner->notificationTitle), "Award Completed!");
    // Sets up all that the hide must clear: "Award Completed!" on screen, this mail queued behind
    // it, and a level-up box as well.
    menus->SendNotification("New Mail!", "Check your Inbox for new rewards!", NotifSpriteType::Inbox);
    banner->ShowLevelUpNotification(3);
    // Despite its name this also hides the ordinary notification and empties its queue.
    menus->ForceHideLevelUpNotification();
    EXPECT_FALSE(Shown(banner->notificationObject));
    EXPECT_FALSE(Shown(banner->levelUpMessageBox));
    // Longer than the six seconds or so a message stays up, so a mail left in the queue would have
    // had its turn by now.
    Step(8.0f);
    EXPECT_FALSE(Shown(banner->notificationObject)) << "nothing queued shows later";
    EXPECT_FALSE(banner->currentlyShowingNotification);
}

} // namespace
} // namespace fq
