/*
 * Drives the character, hoverboard, parachute and gun catalogues through ItemDataBase and BuyNow,
 * and checks both the saved values and the side effects they report. Tests set a starting state by
 * writing raw keys to the store, act on an item, then compare the store with the popups, events
 * and tasks held by the recorder. Because SaveData keeps values it has read, a direct store write
 * is followed by ResetWFSaveClasses before the item is asked again. An item's unlock flag, level
 * and tokens are stored under its unlock key, the latter two with "_Level" and "_Tokens" appended,
 * which is why keys appear literally here.
 */
#include "engine/core/log.h"
#include "state/items/item_ids.h"
#include "state/items/item_purchase.h"
#include "state/state_fixture.h"

namespace fq::test {
namespace {

using Items = StateFixture;

// Two different answers to a bad id are pinned: a direct lookup gives null, which the caller must
// check, while a saved selection gives item 0, so code that dereferences Selected() has an item
// even after a damaged save.
TEST_F(Items, LookupsAnswerNullOutsideTheCatalogueAndSavedSelectionsFallBackToItemZero) {
    struct Case {
        const char* catalogue;
        int count;
        // A plain function pointer cannot capture, so the fixture is passed in as an argument; the
        // lambdas spell out ItemDataBase* so that catalogues with different record types fit one
        // table.
        ItemDataBase* (*lookup)(Items&, int);
    };
    const Case cases[] = {
        {"characters", 14, [](Items& f, int id) -> ItemDataBase* { return f.characters.GetDataForID(id); }},
        {"hoverboards", 18, [](Items& f, int id) -> ItemDataBase* { return f.hoverboards.GetDataForID(id); }},
        {"parachutes", 11, [](Items& f, int id) -> ItemDataBase* { return f.parachutes.GetDataForID(id); }},
        {"guns", 16, [](Items& f, int id) -> ItemDataBase* { return f.weapons.GetDataForID(id); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catalogue);
        // -1 and count are the nearest ids on either side of the valid range 0 to count - 1, so an
        // off-by-one in the bounds check shows up here.
        EXPECT_EQ(c.lookup(*this, -1), nullptr);
        EXPECT_EQ(c.lookup(*this, c.count), nullptr);
        // Ids double as positions: the record found for id n must report n, with no gaps up to the
        // count.
        for (int id = 0; id < c.count; ++id)
            ASSERT_EQ(c.lookup(*this, id)->ItemId(), id);
    }
    EXPECT_EQ(characters.GetDataForID(13)->Name(), "Beefy Tomato");
    EXPECT_EQ(hoverboards.GetDataForID(2)->Def().description, "DANGERRRRRRRRRRRRR!!!!!!!!!!!!!");
    EXPECT_EQ(weapons.GetDataForID(15)->Def().unlockKey, "M4WeaponUnlocked");
    EXPECT_EQ(eng::EnumName(WeaponIDs::M4AssaultRifle), "M4AssaultRifle");

    // 18 is the first id past the hoverboards, the largest of the four catalogues, so it is out of
    // range for the others too; 40 is far above and -3 below.
    for (int bad : {40, -3, 18}) {
        Stored("CharacterSelected", bad);
        Stored("HoverboardSelected", bad);
        Stored("WeaponSelected", bad);
        Stored("ParachuteSelected", bad);
        EXPECT_EQ(characters.Selected().ItemId(), 0) << bad;
        EXPECT_EQ(hoverboards.Selected().ItemId(), 0) << bad;
        EXPECT_EQ(weapons.Selected().ItemId(), 0) << bad;
        EXPECT_EQ(parachutes.Selected().ItemId(), 0) << bad;
    }
    // The last valid id must survive, which shows that the fallback does not start one id early.
    Stored("HoverboardSelected", 17);
    EXPECT_EQ(hoverboards.Selected().ItemId(), 17);
}

// Clamping happens on reading the level, so 99 acts as 4 and -5 as 0, and the stat, price and
// token queries that index by level stay inside their four-entry tables.
TEST_F(Items, SavedLevelsOutsideTheTableAreClamped) {
    auto& chad = *characters.GetDataForID(0); // four levels
    // The flag is stored together with the level because a level only describes progress on an
    // unlocked item.
    Stored("ManSkinUnlocked", 1);
    Stored("ManSkinUnlocked_Level", 99);
    EXPECT_EQ(chad.Level(), 4);
    EXPECT_FALSE(chad.CanUpgrade());
    // There is no step after level 4, yet the price query still has to answer; it gives 1000000.
    EXPECT_EQ(chad.GetPriceToUpgrade(), 1000000);
    EXPECT_EQ(chad.GetAbilityFourStat(), 11);
    EXPECT_EQ(chad.TokensToUpgradeLevel(), 400);
    Stored("ManSkinUnlocked_Level", -5);
    EXPECT_EQ(chad.Level(), 0);
    // Level 0 has no column of its own: the current and the next stat both give the level-1 value,
    // 3.
    EXPECT_EQ(chad.GetAbilityFourStat(), 3);
    EXPECT_EQ(chad.GetAbilityFourNextStat(), 3);
}

// The two ends of the level range are where current and next values coincide: a locked item shows
// level 1 for both, and a fully upgraded one shows its last level for both.
TEST_F(Items, TopLevelAndLockedItemQueries) {
    auto& chad = *characters.GetDataForID(0);
    EXPECT_EQ(chad.Level(), 0); // locked: level-1 values are shown
    EXPECT_EQ(chad.GetAbilityOneStat(), 1);
    EXPECT_EQ(chad.GetAbilityOneNextStat(), 1);
    // The rating is a band over the sum of the four stats, not an average: a sum of 6 gives one
    // star, and 23 gives three.
    EXPECT_EQ(chad.StarRating(), 1);    // 1 + 1 + 1 + 3
    EXPECT_EQ(chad.MaxStarRating(), 3); // 4 + 4 + 4 + 11
    chad.SetUnlocked(true);
    chad.SetLevel(4);
    EXPECT_FALSE(chad.CanUpgrade());
    EXPECT_EQ(chad.TokensToUpgradeLevel(), 400);
    EXPECT_EQ(chad.GetPriceToUpgrade(), 1000000);
    // At the top the next stat repeats the current one, so a screen comparing the two shows no
    // gain.
    EXPECT_EQ(chad.GetAbilityOneNextStat(), 4);
    EXPECT_EQ(chad.GetAbilityOneMaxStat(), 4);
    EXPECT_EQ(hoverboards.GetDataForID(0)->GetAbilityFourMaxStat(), 0);

    // Star bands: "Neon" at the top sums 14 + 9 + 9 + 8 = 40, "Scratch" 13 + 15 + 15 + 13 = 56.
    EXPECT_EQ(characters.GetDataForID(7)->MaxStarRating(), 5);
    EXPECT_EQ(characters.GetDataForID(10)->MaxStarRating(), 6);
    EXPECT_EQ(parachutes.GetDataForID(2)->StarRating(), 2);
    EXPECT_EQ(parachutes.GetDataForID(4)->StarRating(), 4);
    EXPECT_EQ(parachutes.GetDataForID(9)->MaxStarRating(), 6);
}

// Tokens unlock a locked item as soon as the count reaches its first step, and that step is then
// taken from the count.
TEST_F(Items, TokensUnlockALockedItemAtItsFirstStep) {
    struct Case {
        ItemDataBase* item;
        int tokensBefore;
        int grant;
        bool unlocks;
        int tokensAfter;
    };
    // In the first row 4 + 1 meets the step of 5 and leaves 0; in the second, 4 falls short, so
    // the item stays locked and keeps its 4. A first step of 0 costs nothing, so "Chad" keeps the
    // 1 granted, while "Hazard 2" pays 1 of its 3.
    const Case cases[] = {
        {characters.GetDataForID(2), 4, 1, true, 0}, // "Chick-Hen": first step 5
        {characters.GetDataForID(2), 0, 4, false, 4},
        {characters.GetDataForID(0), 0, 1, true, 1},  // "Chad": first step 0
        {weapons.GetDataForID(1), 0, 1, true, 0},     // "Paint Job": first step 1
        {weapons.GetDataForID(0), 0, 3, true, 3},     // "Standard Issue": first step 0
        {hoverboards.GetDataForID(1), 0, 3, true, 2}, // "Hazard 2": first step 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->Name());
        // Rows reuse the same items, so both the store and the values already read from it are
        // dropped; clearing just the store could leave the previous row's unlock visible.
        store.DeleteAll();
        SaveData::ResetWFSaveClasses();
        recorder.popups.clear();
        c.item->SetTokens(c.tokensBefore);
        // SetTokens takes the new total rather than an amount to add, so the grant is added to the
        // present count first.
        c.item->SetTokens(c.item->Tokens() + c.grant);
        EXPECT_EQ(c.item->IsUnlocked(), c.unlocks);
        EXPECT_EQ(c.item->Tokens(), c.tokensAfter);
        EXPECT_EQ(c.item->Level(), c.unlocks ? 1 : 0);
        // Exactly one popup is expected per unlock, so an item unlocked twice along the way would
        // fail here.
        EXPECT_EQ(recorder.popups.size(), c.unlocks ? 1u : 0u);
    }
    EXPECT_EQ(recorder.popups.back(), (Popup{ItemMenuType::Hoverboard, 1, false, false}));
}

TEST_F(Items, UpgradesTakeTokensReportAndCountCompletion) {
    auto& chad = *characters.GetDataForID(0);
    // With its three flags off, Unlock still stores level 1 and reports the event, but queues no
    // popup.
    chad.Unlock(false, false, false);
    EXPECT_EQ(chad.Level(), 1);
    EXPECT_TRUE(recorder.popups.empty());
    EXPECT_EQ(recorder.events.back().name, "CharacterUnlock");

    chad.Upgrade(false); // 0 tokens, step needs 20
    EXPECT_EQ(chad.Level(), 1);

    // 25 tokens against a step of 20 leave 5: an upgrade spends the step and keeps the rest.
    chad.SetTokens(25);
    EXPECT_EQ(chad.GetPriceToUpgrade(), 3300);
    chad.Upgrade(false);
    EXPECT_EQ(chad.Level(), 2);
    EXPECT_EQ(chad.Tokens(), 5);
    EXPECT_EQ(recorder.tasks.back(), (std::pair{DailyTaskType::UpgradeCharacters, 1}));
    EXPECT_EQ(recorder.events.back().name, "CharacterUpgrade");
    EXPECT_EQ(recorder.events.back().Text("value"), "Chad");
    EXPECT_EQ(recorder.events.back().Number("Level"), 2);

    // This replaces the 5 left over. 700 covers the two remaining steps exactly, hence 0 tokens at
    // level 4.
    chad.SetTokens(700);
    chad.Upgrade(false);
    chad.Upgrade(false);
    chad.Upgrade(false); // already at the top
    EXPECT_EQ(chad.Level(), 4);
    EXPECT_EQ(chad.Tokens(), 0);
    // Completion is counted on arriving at the top level, so the third call above must not add a
    // second one.
    EXPECT_EQ(store.GetInt("TotalCompletedUpgrades"), 1);

    // Upgrading a locked item unlocks it and queues its popup.
    auto& laura = *characters.GetDataForID(1);
    // The tokens go straight into the store because the setter would unlock the item by itself
    // before Upgrade is reached. The first step then takes 200 of the 250, leaving 50.
    store.SetInt("GirlSkinUnlocked_Tokens", 250);
    SaveData::ResetWFSaveClasses();
    laura.Upgrade(false);
    EXPECT_TRUE(laura.IsUnlocked());
    EXPECT_EQ(laura.Level(), 1);
    EXPECT_EQ(laura.Tokens(), 50);
    EXPECT_EQ(recorder.popups.back(), (Popup{ItemMenuType::Character, 1, false, false}));

    // Hoverboard upgrades report the name without blanks and colons.
    auto& sequel = *hoverboards.GetDataForID(10);
    // Unlocking comes first; otherwise the upgrade would be used up by the unlock, as with the
    // locked character above.
    sequel.Unlock(false, false, false);
    sequel.SetTokens(60);
    sequel.Upgrade(false);
    EXPECT_EQ(recorder.events.back().name, "HoverboardUpgrade");
    EXPECT_EQ(recorder.events.back().Text("value"), "GreenCarbon2TheSequel");
    // Dashes become underscores, while the exclamation mark stays as it is.
    EXPECT_EQ(ItemDataBase::CleanedName("Bang-a-Boom!", false), "Bang_a_Boom!");
}

TEST_F(Items, UpgradingALockedItemThatHoldsTokensTakesOneStep) {
    // Tokens stored without the setter (an older save): the purchase unlocks to level 1 only.
    ItemDataBase& rifle = *weapons.GetDataForID(15); // "M4 Rifle", 5000 coins
    store.DeleteAll();
    store.SetInt("Coins", 100000);
    // Built from the definition's key, this is "M4WeaponUnlocked_Tokens", the same entry the token
    // count is read from.
    store.SetInt(rifle.Def().unlockKey + "_Tokens", 30);
    SaveData::ResetWFSaveClasses();
    recorder.popups.clear();
    // An assertion is used because the checks below describe the state after a completed purchase.
    ASSERT_EQ(BuyNow(rifle), BuyNowResult::Bought);
    EXPECT_TRUE(rifle.IsUnlocked());
    EXPECT_EQ(rifle.Level(), 1);
    // The purchase charges the first step in tokens as well when they are there; what remains must
    // not carry the gun on to level 2.
    EXPECT_EQ(rifle.Tokens(), 30 - rifle.Def().tokensToUpgrade[0]);
    ASSERT_EQ(recorder.popups.size(), 1u);
    EXPECT_TRUE(recorder.popups[0].now);
}

// A token count of 0 already meets a first step of 0, so a reset that went through the unlocking
// path while clearing tokens would hand the gun straight back, popup included.
TEST_F(Items, ResettingAGunWhoseFirstStepIsFreeLeavesItLocked) {
    auto& standard = static_cast<WeaponRecord&>(*weapons.GetDataForID(0));
    standard.Unlock(false, false, false);
    recorder.popups.clear();
    standard.ResetData();
    EXPECT_FALSE(standard.IsUnlocked());
    EXPECT_EQ(standard.Level(), 0);
    EXPECT_TRUE(recorder.popups.empty());
}

// Buying needs the price in coins or gems but no tokens, and a successful purchase unlocks the
// item at level 1 and equips it; a refused one leaves both balances untouched.
TEST_F(Items, BuyNowTakesThePriceAndUnlocksWhateverTheTokens) {
    struct Case {
        ItemDataBase* item;
        int coins, gems;
        BuyNowResult result;
        int coinsAfter, gemsAfter;
    };
    // A negative price is charged in gems: -20 turns 25 gems into 5, and 19 are too few whatever
    // the coins. The currencies do not stand in for one another, so 4999 coins with 99 gems cannot
    // buy an item costing 5000 coins.
    const Case cases[] = {
        {hoverboards.GetDataForID(2), 0, 25, BuyNowResult::Bought, 0, 5}, // -20: gems
        {hoverboards.GetDataForID(2), 900, 19, BuyNowResult::CannotAfford, 900, 19},
        {weapons.GetDataForID(1), 5000, 0, BuyNowResult::Bought, 0, 0}, // 5000 coins, no tokens
        {weapons.GetDataForID(1), 4999, 99, BuyNowResult::CannotAfford, 4999, 99},
        {characters.GetDataForID(1), 9999, 99, BuyNowResult::NotForSale, 9999, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->Name() + " " + std::to_string(c.coins) + "/" + std::to_string(c.gems));
        store.DeleteAll();
        store.SetInt("Coins", c.coins);
        store.SetInt("Gems", c.gems);
        SaveData::ResetWFSaveClasses();
        recorder.popups.clear();
        EXPECT_EQ(BuyNow(*c.item), c.result);
        EXPECT_EQ(store.GetInt("Coins"), c.coinsAfter);
        EXPECT_EQ(store.GetInt("Gems"), c.gemsAfter);
        const bool bought = c.result == BuyNowResult::Bought;
        EXPECT_EQ(c.item->IsUnlocked(), bought);
        EXPECT_EQ(c.item->IsEquipped(), bought);
        EXPECT_EQ(c.item->Level(), bought ? 1 : 0);
        if (bought) {
            // at() throws when no popup was queued, so a missing one ends in a test failure
            // instead of an invalid access.
            EXPECT_TRUE(recorder.popups.at(0).now);
        }
    }
    // The last row wiped the store, so the gun is locked again. The first purchase takes 5000 of
    // 20000; the second is refused before charging, which leaves 15000.
    Stored("Coins", 20000);
    ASSERT_EQ(BuyNow(*weapons.GetDataForID(1)), BuyNowResult::Bought);
    EXPECT_EQ(BuyNow(*weapons.GetDataForID(1)), BuyNowResult::AlreadyOwned);
    EXPECT_EQ(store.GetInt("Coins"), 15000);
}

// This parachute costs 400 event tokens, and the boundary is tested from both sides: 399 is
// refused, 400 leaves 0.
TEST_F(Items, ParachutesAreBoughtWithEventTokens) {
    auto& football = *parachutes.GetDataForID(1);
    Stored("EventTokens", 399);
    EXPECT_FALSE(football.CanUnlock());
    // Unlock checks the price itself for a parachute, so calling it directly does not get round
    // the cost that BuyNow would charge.
    football.Unlock(true, true, false);
    EXPECT_FALSE(football.IsUnlocked());
    EXPECT_EQ(BuyNow(football), BuyNowResult::CannotAfford);

    Stored("EventTokens", 400);
    EXPECT_EQ(BuyNow(football), BuyNowResult::Bought);
    EXPECT_TRUE(football.IsUnlocked());
    EXPECT_EQ(store.GetInt("EventTokens"), 0);
    EXPECT_EQ(recorder.popups.back(), (Popup{ItemMenuType::Parachute, 1, true, true}));
    EXPECT_EQ(recorder.events.back().name, "ParachuteUnlock");
    EXPECT_TRUE(recorder.tasks.empty());

    auto& standard = *parachutes.GetDataForID(0); // price 0
    standard.Unlock(false, false, false);
    // The repeat must do nothing; the count below finds one event for "Default", not two.
    standard.Unlock(false, false, false);
    EXPECT_TRUE(standard.IsUnlocked());
    EXPECT_EQ(std::count_if(recorder.events.begin(), recorder.events.end(),
                            [](const LoggedEvent& e) { return e.Text("value") == "Default"; }),
              1);
    EXPECT_FALSE(standard.CanGetFromSupplyDrop(100));
}

TEST_F(Items, OnlyUnlockedItemsAreSelectedAndFlushed) {
    auto& pong = *weapons.GetDataForID(3);
    pong.SetAsSelected();
    // Selecting a locked item is ignored altogether: it neither equips the item nor causes a flush
    // of the store.
    EXPECT_EQ(store.saves, 0);
    EXPECT_FALSE(pong.IsEquipped());
    pong.UnlockAndSelect(false);
    EXPECT_EQ(store.GetInt("WeaponSelected"), 3);
    // Unlocking and selecting together cost a single flush.
    EXPECT_EQ(store.saves, 1);
    EXPECT_TRUE(pong.IsEquipped());
}

// The expected vectors pin order as well as content: 9 stands before 8, and event items are
// appended after the regular ones.
TEST_F(Items, SelectListsAddTheRunningEventsItems) {
    EXPECT_EQ(characters.CharacterSelectListSortedVariants(false),
              (std::vector<int>{0, 1, 2, 3, 4, 9, 8, 10}));
    Stored("SeasonalEventIndex", 2);
    characters.GetDataForID(11)->Unlock(false, false, false);
    EXPECT_EQ(characters.CharacterSelectListSortedVariants(true),
              (std::vector<int>{0, 1, 2, 3, 4, 9, 8, 10, 12, 11}));
    Stored("SeasonalEventIndex", 1);
    // With event 1 running, 15 is added when the argument is true and left out when it is false.
    EXPECT_EQ(hoverboards.HoverboardSelectListSortedVariants(true), (std::vector<int>{0, 3, 6, 9, 12, 15}));
    EXPECT_EQ(hoverboards.HoverboardSelectListSortedVariants(false), (std::vector<int>{0, 3, 6, 9, 12}));
}

// Laura drops from level 3 on, whereas the locked merc does not drop at any level tried; once
// owned, the merc is eligible even at level 0.
TEST_F(Items, CrateEligibilityByLevel) {
    auto& merc = *characters.GetDataForID(5);
    auto& laura = *characters.GetDataForID(1);
    for (int level : {0, 3, 50, 10000})
        EXPECT_FALSE(merc.CanGetFromSupplyDrop(level)) << level;
    EXPECT_FALSE(laura.CanGetFromSupplyDrop(2));
    EXPECT_TRUE(laura.CanGetFromSupplyDrop(3));
    merc.Unlock(false, false, false);
    EXPECT_TRUE(merc.CanGetFromSupplyDrop(0));
    EXPECT_EQ(characters.GetAllWithinCertainLevel(10, 20).size(), 2u); // "Chick-Hen" 12, "Armstrong" 18
    // Of the 14 characters, just the merc has been unlocked in this test.
    EXPECT_EQ(characters.GetAllNotUnlocked().size(), 13u);
}

TEST_F(Items, ResettingAGunRelocksItEvenWhenItsFlagWasRead) {
    auto& paintJob = *weapons.GetDataForID(1);
    paintJob.Unlock(false, false, false);
    paintJob.SetLevel(3);
    paintJob.SetTokens(7);
    paintJob.SetAsSelected();
    // Reading the flag here matters: it leaves a value in memory that a reset of the store alone
    // would not change.
    ASSERT_TRUE(paintJob.IsUnlocked());
    paintJob.ResetData();
    EXPECT_EQ(paintJob.Tokens(), 0);
    EXPECT_EQ(paintJob.Level(), 0);
    EXPECT_EQ(store.GetInt("WeaponSelected"), 0);
    // The default of 9 tells a stored 0 from a missing key, so this proves that the reset wrote
    // the flag.
    EXPECT_EQ(store.GetInt("NerfGun1WeaponUnlocked", 9), 0);
    EXPECT_FALSE(paintJob.IsUnlocked());
    // So the onboarding can hand it out again, with its popup.
    recorder.popups.clear();
    // This gun's first step is 1, so a single token is enough to unlock it again.
    paintJob.SetTokens(1);
    EXPECT_TRUE(paintJob.IsUnlocked());
    EXPECT_EQ(recorder.popups.size(), 1u);
}

TEST_F(Items, CharacterUnlocksAreLoggedWithTheirFlags) {
    // Declared before the subscription so that it outlives it: the handler appends through a
    // reference to this vector.
    std::vector<std::string> lines;
    const eng::Subscription hook =
        eng::Log::Written().Subscribe([&lines](const eng::LogMessage& m) { lines.push_back(m.text); });
    auto& chick = *characters.GetDataForID(2);
    chick.Unlock(false, false, true);
    chick.Unlock(true, true, false);
    // A first unlock writes three lines and a repeated one writes two. The whole list is compared,
    // so any extra message written meanwhile would fail the test.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Chick-Hen Unlock(False, False, True)", "Chick-Hen is not yet unlocked",
                         "Chick-Hen is now unlocked? True", "Chick-Hen Unlock(True, True, False)",
                         "Chick-Hen is already unlocked!"}));
}

// Reporting is optional: with hooks that nobody has connected, the unlock must still reach the
// store with its flag and level.
TEST_F(Items, UnlockingWithNothingConnectedStillStores) {
    ItemHooks none;
    HoverboardData boards{none};
    boards.GetDataForID(4)->Unlock(true, false, true);
    EXPECT_EQ(store.GetInt("Orange1HoverboardSkinUnlocked"), 1);
    EXPECT_EQ(store.GetInt("Orange1HoverboardSkinUnlocked_Level"), 1);
}

} // namespace
} // namespace fq::test

namespace fq::test {
namespace {

// A stat is looked up in a tuning table and is not itself the amount: double coins at stat 1 last
// 10 seconds, and the shield goes from 13 at stat 3 to 25 at stat 11. A locked item uses its
// level-1 stats here too.
TEST_F(Items, AbilitiesReadTheTuningTablesAtTheCurrentLevel) {
    auto& chad = *characters.GetDataForID(0);
    EXPECT_FLOAT_EQ(chad.DoubleCoinTime(), 10.0f); // stat 1
    EXPECT_FLOAT_EQ(chad.ShieldTime(), 13.0f);     // stat 3
    chad.Unlock(false, false, false);
    chad.SetLevel(4);
    EXPECT_FLOAT_EQ(chad.MagnetTime(), 12.75f);                // stat 4
    EXPECT_FLOAT_EQ(chad.ShieldTime(), 25.0f);                 // stat 11
    EXPECT_EQ(weapons.GetDataForID(1)->AmmoClipCapacity(), 7); // stat 2
    EXPECT_FLOAT_EQ(hoverboards.GetDataForID(0)->XPGainMulti(), 1.15f);
}

} // namespace
} // namespace fq::test
