// The shop's sections over a headless scene: the offer table and its daily rotation at 17:00, the
// deal cards' prices, sell-out and roll-over at midnight, the free gift, the power-up upgrades
// and consumables, and the banner the hub reads.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "menus/widgets/expand_drop.h"
#include "platform/local_store.h"
#include "shop/screen/special_offer_data.h"
#include "shop/store/billing_instance.h"
#include "shop/store/iap_data.h"
#include "shop/store/wf_iap.h"
#include "shop_fixture.h"

#include <algorithm>
#include <set>

namespace fq {
namespace {

using DataType = MenuShop::DataType;
using Offer = SpecialOfferData::Data;

// Checks the offer table by its row count, by group, by unlock type with item id, and by product
// id. The fixed counts (90 rows, groups of 12, 13 and 8) mean that adding or removing a row needs
// a matching change here.
TEST(SpecialOfferTable, GroupsAndLookupsFindTheirRows) {
    SpecialOfferData table;
    ASSERT_EQ(table.SpecialOfferDataList.size(), 90u);
    std::set<std::string> ids;
    // A set's insert returns false in second when the value is already there, so a repeated
    // product id fails on its second row and names itself. GetDataForIapId needs ids to be unique
    // to give one clear answer.
    for (const Offer& row : table.SpecialOfferDataList)
        EXPECT_TRUE(ids.insert(row.iapID).second) << row.iapID << " is in two rows";

    const auto guns = table.GetAllForConfigId("GG");
    // This is an ASSERT because front() on an empty list is undefined. The line after it also
    // fixes the order inside the group, since the first row has to be fqy.gun3.b.
    ASSERT_EQ(guns.size(), 12u);
    EXPECT_EQ(guns.front()->iapID, "fqy.gun3.b");
    EXPECT_EQ(table.GetAllForConfigId("H").size(), 13u);
    EXPECT_EQ(table.GetAllForConfigId("CC").size(), 8u);
    // The same item id, 3, leads to two rows that differ only by unlock type: Hoverboard gives the
    // .a product and HoverboardAlt the .b one. Item ids count from 0 while product names count
    // from 1, so id 3 is hb4.
    EXPECT_EQ(table.GetDataForUnlockID(SpecialOfferUnlockType::Hoverboard, 3)->iapID, "fqy.hb4.a");
    EXPECT_EQ(table.GetDataForUnlockID(SpecialOfferUnlockType::HoverboardAlt, 3)->iapID, "fqy.hb4.b");
    const Offer* hb4 = table.GetDataForIapId("fqy.hb4.a");
    // The lookup returns a pointer, so the null check has to stop the test before the fields are
    // read.
    ASSERT_NE(hb4, nullptr);
    EXPECT_EQ(hb4->gemsAmount, 10);
    EXPECT_EQ(hb4->crateAmount, 1);
    EXPECT_EQ(hb4->crateRarity, SupplyDropCrateRarity::Epic);
    EXPECT_EQ(hb4->packName, "Satsuma");
    const Offer* tier = table.GetDataForIapId("fqy.tier6.multi5");
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->gemsAmount, 8500);
    EXPECT_EQ(tier->remoteConfigID, "24");
    EXPECT_EQ(tier->labelType, SpecialOfferLabel::x5);
}

TEST(SpecialOfferTable, AnUnknownOrEmptyGroupGivesTheDefaultPack) {
    SpecialOfferData table;
    // A fixed seed keeps the draw the same from run to run. It should not matter here, as each
    // group in the list has to end at the same row.
    eng::Random random(5);
    for (const char* group : {"10", "", "ZZ", "11 "}) {
        // Group names have to match exactly: "11 " with a trailing space falls back to the default
        // pack, although "11" is a group of its own. "10" gets the same row by a real match,
        // because the default pack is that group's offer.
        const Offer& row = table.GetRandomForConfigId(group, random);
        EXPECT_EQ(row.iapID, "fqy.tier3.multi3") << '"' << group << '"';
        EXPECT_EQ(row.gemsAmount, 300);
    }
}

// Covers two separate day rules: offers change at 17:00 local time, while deals change with the
// calendar date. The cases sit on the edges where comparing only the hour or only the day of the
// month would go wrong.
TEST(ShopRules, OffersRefreshAtFiveAndDealsComparWholeDates) {
    using eng::DateTime;
    EXPECT_EQ(MenuShop::NextOfferRefreshAfter(DateTime::FromParts(2026, 3, 5, 16, 59)),
              DateTime::FromParts(2026, 3, 5, 17, 0));
    // The result is strictly later than the time given: at 17:00 exactly the next refresh is a
    // full day away. Returning the same moment would leave a refresh that is due again at once.
    EXPECT_EQ(MenuShop::NextOfferRefreshAfter(DateTime::FromParts(2026, 3, 5, 17, 0)),
              DateTime::FromParts(2026, 3, 6, 17, 0));
    // 23:00 on 31 December is past that day's 17:00, so adding a day has to carry through the
    // month and the year.
    EXPECT_EQ(MenuShop::NextOfferRefreshAfter(DateTime::FromParts(2026, 12, 31, 23, 0)),
              DateTime::FromParts(2027, 1, 1, 17, 0));

    struct Case {
        DateTime last, now;
        bool earlier;
    };
    // The first three rows each defeat a shortcut: 31 against 1 breaks a comparison of day
    // numbers, 5 February against 5 March breaks a test for a different day number, and 2025
    // against 2026 needs the year. DateTime::Min() takes the place of a last day long past and has
    // to count as earlier.
    const Case cases[] = {
        {DateTime::FromParts(2026, 1, 31, 22, 0), DateTime::FromParts(2026, 2, 1, 1, 0),
         true}, // day 31, then 1
        {DateTime::FromParts(2026, 2, 5, 9, 0), DateTime::FromParts(2026, 3, 5, 8, 0),
         true}, // same day, next month
        {DateTime::FromParts(2025, 3, 5, 9, 0), DateTime::FromParts(2026, 3, 5, 8, 0),
         true}, // same date, next year
        {DateTime::FromParts(2026, 3, 5, 0, 0), DateTime::FromParts(2026, 3, 5, 23, 59), false}, // same day
        {DateTime::FromParts(2026, 3, 6, 1, 0), DateTime::FromParts(2026, 3, 5, 23, 0),
         false}, // clock moved back
        {DateTime::Min(), DateTime::FromParts(2026, 3, 5, 8, 0), true},
    };
    // The failure message prints the last date in milliseconds, which is enough to find the row
    // that failed.
    for (const Case& c : cases)
        EXPECT_EQ(MenuShop::IsEarlierDay(c.last, c.now), c.earlier) << c.last.milliseconds;

    // 125 minutes is 2 x 60 + 5, so it reads 2h 5m. One second under an hour switches to minutes
    // and seconds instead.
    EXPECT_EQ(MenuShop::CrateTimerText(eng::TimeSpan::FromMinutes(125)), "Refresh In:\n2h 5m");
    EXPECT_EQ(MenuShop::CrateTimerText(eng::TimeSpan::FromSeconds(59 * 60 + 59)), "Refresh In:\n59m 59s");
    // The hours shown are the part left after whole days: 26 hours is one day and 2 hours, and the
    // day is dropped.
    EXPECT_EQ(MenuShop::CrateTimerText(eng::TimeSpan::FromHours(26)), "Refresh In:\n2h 0m");
    // A refresh time that has already passed gives a negative span. It is shown as zero, not as
    // -7m -30s.
    EXPECT_EQ(MenuShop::CrateTimerText(eng::TimeSpan::FromSeconds(-450)), "Refresh In:\n0m 0s");
}

TEST(ShopRules, FreeGiftCycleAndDealPrices) {
    eng::Random random(1);
    using T = MenuShop::FreeDealTypes;
    struct Day {
        int index, amount;
        T type;
        const char* text;
    };
    // The gifts repeat after seven days, so 8 gives the gift of day 1. Indexes below 1 do not wrap
    // backwards: 0 and -3 both give the coins of day 7, where stepping back by sevens would take
    // -3 to day 4. Day 3 is left out because its reward is drawn at random.
    const Day days[] = {{1, 5, T::CardCommon, "x5 Common Cards"},
                        {2, 1, T::CardEpic, "x1 Epic Cards"},
                        {4, 1, T::CardRare, "x1 Rare Cards"},
                        {5, 1, T::RareChest, "Rare Supply Drop"},
                        {6, 5, T::Gems, "x5 Gems"},
                        {7, 500, T::Coins, "x500 Coins"},
                        {8, 5, T::CardCommon, "x5 Common Cards"},
                        {0, 500, T::Coins, "x500 Coins"},
                        {-3, 500, T::Coins, "x500 Coins"}};
    for (const Day& d : days) {
        const MenuShop::DealData gift = MenuShop::GetFreeDealData(d.index, random);
        EXPECT_EQ(gift.rewardAmount, d.amount) << d.index;
        EXPECT_EQ(gift.rewardType, d.type) << d.index;
        EXPECT_EQ(gift.RewardString(), d.text) << d.index;
    }
    std::set<T> boosters;
    // Day 3 draws one of two boosters, so the test gathers the results of 40 draws in a set and
    // compares the whole set. That shows both kinds can come up and that no third kind does.
    for (int i = 0; i < 40; ++i)
        boosters.insert(MenuShop::GetFreeDealData(3, random).rewardType);
    EXPECT_EQ(boosters, (std::set<T>{T::Superboost, T::ScoreMultiplier}));
    // The text names no particular booster, so it can be checked without knowing which of the two
    // this draw gave.
    EXPECT_EQ(MenuShop::GetFreeDealData(3, random).RewardString(), "x1 Booster");

    // The second argument is the number already bought, so the common price is 2 for the first
    // purchase and 2 + 19 = 21 for the twentieth. The last argument doubles the price for a
    // character card: the rare price of 3 becomes 6.
    EXPECT_EQ(MenuShop::DealPrice(Rarity::COMMON, 0, false), 2);
    EXPECT_EQ(MenuShop::DealPrice(Rarity::COMMON, 19, false), 21);
    EXPECT_EQ(MenuShop::DealPrice(Rarity::RARE, 0, true), 6);
    EXPECT_EQ(MenuShop::DealPrice(Rarity::EPIC, 19, false), 215);
    // Counts 0 to 19 have a price, which makes 20 purchases the limit. Past it, and for a rarity
    // that is not sold as a deal, the result is -1, so a caller has to check for it before
    // charging gems.
    EXPECT_EQ(MenuShop::DealPrice(Rarity::EPIC, 20, false), -1);
    EXPECT_EQ(MenuShop::DealPrice(Rarity::LEGENDARY, 0, false), -1);
}

// --- special offers in the shop ---

TEST_F(ShopScreenTest, DefaultRotationStepsThroughItsDaysAtFiveAndWraps) {
    // SetUp turns this static switch off, so it has to be turned on before Build, whose first
    // frame then chooses the offers for day 0. TearDown turns it off again so that it does not
    // reach the next test.
    MenuShop::EnableSpecialOfferChecks = true;
    Build();
    struct Day {
        const char* large;
        const char* smallOne; // null: no small packs
        const char* smallTwo;
    };
    // The built-in rotation has four days. The fifth row repeats the first to show the wrap from
    // index 3 back to 0.
    const Day days[] = {{"fqy.tier1.multi2", "fqy.tier1.multi3", "fqy.tier1.multi4"},
                        {"fqy.tier1.multi5", nullptr, nullptr},
                        {"fqy.tier2.multi2", nullptr, nullptr},
                        {"fqy.tier2.multi3", "fqy.tier2.multi4", "fqy.tier2.multi5"},
                        {"fqy.tier1.multi2", "fqy.tier1.multi3", "fqy.tier1.multi4"}};
    for (int i = 0; i < 5; ++i) {
        if (i > 0) {
            // 17:01 the next day.
            MoveClock(24 * 3600.0);
            // Only the first step takes this branch: it starts from 10:30, and 7 hours and 60
            // seconds more make it 17:31. Later steps of 24 hours stay in the same hour. The first
            // step passes 17:00 on both the 5th and the 6th, yet the index moves by one day, not
            // two.
            if (Now().Hour() < 17)
                MoveClock((17 - Now().Hour()) * 3600.0 + 60.0);
            shop->CheckSpecialOfferRefresh(false);
        }
        const Day& d = days[i];
        EXPECT_EQ(SaveData::SpecialOfferDayIndex(), i % 4);
        ASSERT_TRUE(Showing(shop->specialOfferLargeConsumableHolder)) << "day " << i;
        EXPECT_FALSE(Showing(shop->specialOfferLargeUnlockHolder));
        // A pack holds a pointer to its row in the offer table, so it is checked for null before
        // the product id is read.
        ASSERT_NE(shop->largeConsumablePack.offerData, nullptr);
        EXPECT_EQ(shop->largeConsumablePack.offerData->iapID, d.large) << "day " << i;
        EXPECT_EQ(Showing(shop->specialOfferSmallConsumableHolder), d.smallOne != nullptr) << "day " << i;
        if (d.smallOne) {
            EXPECT_EQ(shop->smallConsumablePackOne.offerData->iapID, d.smallOne);
            EXPECT_EQ(shop->smallConsumablePackTwo.offerData->iapID, d.smallTwo);
        }
        // The shop is built but not opened in this test, so the new offers stay unseen through
        // each change.
        EXPECT_FALSE(SaveData::HasSeenNewSpecialOffers());
    }
    // After the loop the rotation is back on its first day, so these texts belong to
    // fqy.tier1.multi2.
    EXPECT_EQ(TextOf(shop->largeConsumablePack.stickerLabelText), "x2\n<size=50%>Value");
    EXPECT_EQ(TextOf(shop->largeConsumablePack.consumableOneAmountText), "x30");
    // Without the store, the pack has no product and no price.
    EXPECT_EQ(TextOf(shop->largeConsumablePack.priceText), "Unknown");
    // Before 17:00 nothing changes, however often it is checked.
    const int day = SaveData::SpecialOfferDayIndex();
    MoveClock(20 * 3600.0); // 13:01 the day after
    // Guards the set-up of the check: if the clock were already at 17:00 or later, a changed index
    // would be correct and the last line would prove nothing.
    ASSERT_LT(Now().Hour(), 17);
    shop->CheckSpecialOfferRefresh(false);
    EXPECT_EQ(SaveData::SpecialOfferDayIndex(), day);
}

TEST_F(ShopScreenTest, NoOffersShowBeforeTheRemoteValuesArrive) {
    Build();
    Open();
    EXPECT_FALSE(shop->canShowSpecialOffers);
    EXPECT_FALSE(Showing(shop->specialOfferLargeConsumableHolder));
    EXPECT_FALSE(Showing(shop->specialOfferSmallConsumableHolder));
    // The test never sets EnableSpecialOfferChecks itself, so it is the arrival of the remote
    // values that has to bring the offers out, with the shop already open.
    remote.ReloadData();
    Frame(200); // the next three-second check
    EXPECT_TRUE(shop->canShowSpecialOffers);
    EXPECT_EQ(SaveData::SpecialOfferDayIndex(), 0);
}

TEST_F(ShopScreenTest, AnItemGroupOffersTheEarliestLockedItemThenTheDefaultPack) {
    remoteValues.fetched = true;
    // Colons separate the groups of one day: the first fills the large place and the other two the
    // small packs. The value has to be in place before Build, because the first frame reads it.
    remoteValues.values["SpecialOfferData"] = "G:1:2";
    MenuShop::EnableSpecialOfferChecks = true;
    Build();
    ASSERT_TRUE(Showing(shop->specialOfferLargeUnlockHolder));
    // The large place has two holders, one for item unlocks and one for consumables, and just one
    // of them may show at a time.
    EXPECT_FALSE(Showing(shop->specialOfferLargeConsumableHolder));
    ASSERT_NE(shop->itemUnlockPack.offerData, nullptr);
    EXPECT_EQ(shop->itemUnlockPack.offerData->iapID, "fqy.gun3.a") << "Flame War unlocks first of the G guns";
    EXPECT_EQ(TextOf(shop->itemUnlockPack.packNameText), "Flame War Pack");
    EXPECT_EQ(TextOf(shop->itemUnlockPack.consumableOneAmountText), "Unlock");
    EXPECT_EQ(TextOf(shop->itemUnlockPack.stickerLabelText), "NEW!");
    EXPECT_TRUE(Showing(shop->specialOfferSmallConsumableHolder));

    // Owned elsewhere before the next refresh: the pack says so and sells nothing.
    weapons->GetDataForID(2)->SetUnlocked(true);
    // Unlocking the weapon in the catalogue does not redraw the pack by itself. SetPriceText looks
    // at ownership again and swaps the purchase button for the already-unlocked notice.
    shop->itemUnlockPack.SetPriceText();
    EXPECT_TRUE(Showing(shop->itemUnlockPack.itemAlreadyUnlockedHolder));
    EXPECT_FALSE(Showing(shop->itemUnlockPack.purchaseButton));

    // Every gun of the group owned: the default pack takes the large place, the small packs stay.
    for (int id = 0; id < weapons->Count(); ++id)
        weapons->GetDataForID(id)->SetUnlocked(true);
    // From 10:30 to 10:30 the next day passes 17:00 once, so the following check is a real refresh
    // and chooses the large pack again.
    MoveClock(24 * 3600.0);
    shop->CheckSpecialOfferRefresh(false);
    EXPECT_FALSE(Showing(shop->specialOfferLargeUnlockHolder));
    ASSERT_TRUE(Showing(shop->specialOfferLargeConsumableHolder));
    EXPECT_EQ(shop->largeConsumablePack.offerData->iapID, "fqy.tier3.multi3");
    EXPECT_TRUE(Showing(shop->specialOfferSmallConsumableHolder));
    // With nothing left to unlock, the saved choice is reset to -1, -1, so no earlier weapon stays
    // recorded as the current offer.
    EXPECT_EQ(SaveData::SpecialOfferSavedUnlockData(), (std::vector<int>{-1, -1}));
}

TEST_F(ShopScreenTest, UnknownGroupsAndAnOutOfRangeDayGiveTheDefaults) {
    remoteValues.fetched = true;
    // One day with two unknown groups and one known one. ZZ and QQ both fall back to the default
    // pack, while the valid third group still gets its own offer, so a bad name spoils only its
    // own place.
    remoteValues.values["SpecialOfferData"] = "ZZ:QQ:1";
    // A saved day beyond the list (the remote list became shorter) starts it again.
    SaveData::SetSpecialOfferDayIndex(9);
    MenuShop::EnableSpecialOfferChecks = true;
    Build();
    EXPECT_EQ(SaveData::SpecialOfferDayIndex(), 0);
    ASSERT_TRUE(Showing(shop->specialOfferLargeConsumableHolder));
    EXPECT_EQ(shop->largeConsumablePack.offerData->iapID, "fqy.tier3.multi3");
    EXPECT_EQ(shop->smallConsumablePackOne.offerData->iapID, "fqy.tier3.multi3");
    EXPECT_EQ(shop->smallConsumablePackTwo.offerData->iapID, "fqy.tier1.multi2");
    // Without a refresh a saved index outside the list shows the first day too.
    SaveData::SetSpecialOfferDayIndex(7);
    // No time has passed since Build, so this check redraws the packs from the saved index 7 on a
    // list of one day. Reading the list at that index without a range check would run past its
    // end.
    shop->CheckSpecialOfferRefresh(true);
    EXPECT_TRUE(Showing(shop->specialOfferLargeConsumableHolder));
    EXPECT_EQ(shop->smallConsumablePackTwo.offerData->iapID, "fqy.tier1.multi2");
}

TEST_F(ShopScreenTest, AnEmptyDayGivesItsDefaultPackAndTheOtherDaysStayAsSent) {
    remoteValues.fetched = true;
    // Commas separate days and colons the groups in a day. The first day has two groups, which is
    // not enough for a pair of small packs, so 10 goes unused and just the large pack shows. The
    // gap between the commas still counts as a day, which keeps 11:12:13 at index 2.
    remoteValues.values["SpecialOfferData"] = "9:10,,11:12:13";
    MenuShop::EnableSpecialOfferChecks = true;
    Build();
    struct Day {
        const char* large;
        const char* smallOne; // null: no small packs
        const char* smallTwo;
    };
    const Day days[] = {{"fqy.tier3.multi2", nullptr, nullptr},
                        {"fqy.tier3.multi3", nullptr, nullptr}, // the empty day: the default pack
                        {"fqy.tier3.multi4", "fqy.tier3.multi5", "fqy.tier4.multi2"},
                        {"fqy.tier3.multi2", nullptr, nullptr}};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            // Each step from 10:30 to 10:30 passes 17:00 once, so the index moves by one: 0, 1, 2,
            // then back to 0.
            MoveClock(24 * 3600.0);
            shop->CheckSpecialOfferRefresh(false);
        }
        const Day& d = days[i];
        EXPECT_EQ(SaveData::SpecialOfferDayIndex(), i % 3);
        ASSERT_TRUE(Showing(shop->specialOfferLargeConsumableHolder)) << "day " << i;
        EXPECT_EQ(shop->largeConsumablePack.offerData->iapID, d.large) << "day " << i;
        EXPECT_EQ(Showing(shop->specialOfferSmallConsumableHolder), d.smallOne != nullptr) << "day " << i;
        if (d.smallOne) {
            EXPECT_EQ(shop->smallConsumablePackOne.offerData->iapID, d.smallOne);
            EXPECT_EQ(shop->smallConsumablePackTwo.offerData->iapID, d.smallTwo);
        }
    }
}

TEST_F(ShopScreenTest, UnlockPackLightsAsManyStarsAsTheRating) {
    Build();
    MenuShop::UnlockPack& pack = shop->itemUnlockPack;
    ASSERT_EQ(pack.starsFront.size(), 6u);
    // Each pair is the stars lit and the stars outlined. The order matters: going from 6 of 6 to 1
    // of 1 shows that SetAbilityStars also turns off what an earlier call turned on.
    const std::pair<int, int> ratings[] = {{3, 5}, {0, 6}, {6, 6}, {1, 1}};
    for (const auto& [stars, maxStars] : ratings) {
        pack.SetAbilityStars(stars, maxStars);
        int lit = 0, outlines = 0;
        for (size_t i = 0; i < 6; ++i) {
            lit += pack.starsFront[i]->ActiveSelf() ? 1 : 0;
            outlines += pack.starsBack[i]->ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(lit, stars);
        EXPECT_EQ(outlines, maxStars);
    }
}

TEST_F(ShopScreenTest, RedeemingAnOfferPaysItsRowOnce) {
    Build();
    SaveData::SetGems(0);
    game.PurchasingProduct = false;
    // This product pays two things from its row, 10 gems and the hoverboard with id 3, so both are
    // checked.
    shop->RedeemSpecialOfferPurchase("fqy.hb4.a");
    EXPECT_EQ(SaveData::Gems(), 10);
    EXPECT_TRUE(hoverboards->GetDataForID(3)->IsUnlocked());
    shop->RedeemSpecialOfferPurchase("fqy.tier6.multi5");
    // The balance adds up across redemptions: 10 + 8500 = 8510. The unknown product that follows
    // has to leave it there.
    EXPECT_EQ(SaveData::Gems(), 8510);
    shop->RedeemSpecialOfferPurchase("fqy.nothing");
    EXPECT_EQ(SaveData::Gems(), 8510);
}

// --- daily deals ---

TEST_F(ShopScreenTest, DealPricesRiseWithEachPurchaseAndPayTokens) {
    SaveData::SetGems(1000);
    Build();
    MenuShop::DealCard& card = shop->dealCards[0];
    // The rarity is set by hand so that the weapon card uses the common prices. The character card
    // further down is left alone and takes its rarity from the character it shows.
    card.cardRarity = Rarity::COMMON;
    card.InitialSetup(*shop, DataType::Weapon, 0);
    SaveData::DealClaimedAmount()[0] = 0;
    card.UpdateData(0);
    WeaponRecord& gun = *weapons->GetDataForID(0);
    const int tokens = gun.Tokens();
    int spent = 0;
    // The price is 2 plus the number already bought, so three clicks cost 2, 3 and 4 and the
    // balance goes 998, 995, 991. Each click has to update the card, or the second would be
    // charged at the old price.
    for (int price : {2, 3, 4}) {
        EXPECT_EQ(card.GemCost(), price);
        shop->DealOnClick(0);
        spent += price;
        EXPECT_EQ(SaveData::Gems(), 1000 - spent);
    }
    // Three purchases at 5 tokens each give 15. The rare character card below gives 1 token per
    // purchase instead.
    EXPECT_EQ(gun.Tokens(), tokens + 15);
    EXPECT_EQ(card.GemCost(), 5);
    EXPECT_EQ(TextOf(card.costText), "5");
    EXPECT_EQ(SaveData::DealClaimedAmount()[0], 3);

    // A rare character card: twice the table's 3.
    MenuShop::DealCard& hero = shop->dealCards[4];
    // The fixture unlocks just the first character, so this one is unlocked before it goes on a
    // card.
    characters->GetDataForID(3)->SetUnlocked(true);
    hero.InitialSetup(*shop, DataType::Character, 3);
    hero.UpdateData(0);
    EXPECT_EQ(hero.cardRarity, Rarity::RARE);
    EXPECT_EQ(hero.GemCost(), 6);
    EXPECT_EQ(hero.tokensPerPurchase, 1);
}

TEST_F(ShopScreenTest, ASoldOutCardKeepsItsPriceAndSellsNothing) {
    SaveData::SetGems(100000);
    Build();
    MenuShop::DealCard& hero = shop->dealCards[4];
    hero.InitialSetup(*shop, DataType::Character, 0); // Chad, common: 2 x 21 for the 20th
    // The saved count and the count given to UpdateData are kept the same, as they are in play:
    // the click adds one to the saved count, and the card's price comes from the count it was
    // given.
    SaveData::DealClaimedAmount()[4] = 19;
    hero.UpdateData(19);
    EXPECT_EQ(hero.GemCost(), 42);
    shop->DealOnClick(4);
    EXPECT_EQ(SaveData::Gems(), 100000 - 42);
    EXPECT_EQ(SaveData::DealClaimedAmount()[4], 20);
    EXPECT_TRUE(hero.SoldOut());
    EXPECT_FALSE(Showing(hero.buyButton));
    // Redrawn again and again (every show, every gift), the price stays where it was.
    for (int i = 0; i < 5; ++i)
        hero.UpdateData(20);
    // At 20 purchases the price table has nothing more to give, so the card has to keep its last
    // valid price of 42. Taking the table's -1 would show, or charge, a negative cost.
    EXPECT_EQ(hero.GemCost(), 42);
    const int gems = SaveData::Gems();
    // The buy button is hidden by now, so the handler is called directly to show that it refuses a
    // sold-out card by itself.
    shop->DealOnClick(4);
    EXPECT_EQ(SaveData::Gems(), gems);
    EXPECT_EQ(SaveData::DealClaimedAmount()[4], 20);
}

TEST_F(ShopScreenTest, ALockedCardCostsNothing) {
    SaveData::SetGems(500);
    Build();
    MenuShop::DealCard& card = shop->dealCards[1];
    card.InitialSetup(*shop, DataType::Locked, -1);
    card.UpdateData(0);
    EXPECT_TRUE(card.IsLocked());
    EXPECT_TRUE(Showing(card.lockedOverlay));
    // The button and the handler are tried one after the other, so a locked card has to refuse a
    // purchase by either way.
    Press(card.buyButton);
    shop->DealOnClick(1);
    EXPECT_EQ(SaveData::Gems(), 500);
    EXPECT_EQ(SaveData::DealClaimedAmount()[1], 0);
    // A saved item the catalogue does not have sells nothing either.
    card.InitialSetup(*shop, DataType::Weapon, 999);
    EXPECT_TRUE(card.IsLocked());
    shop->DealOnClick(1);
    EXPECT_EQ(SaveData::Gems(), 500);
}

// The first common purchase costs 2 gems against a balance of 1. Gems, tokens and the purchase
// count are checked together, because a refusal that changed any one of them would leave the save
// inconsistent.
TEST_F(ShopScreenTest, NotEnoughGemsBuysNothing) {
    SaveData::SetGems(1);
    Build();
    MenuShop::DealCard& card = shop->dealCards[0];
    card.cardRarity = Rarity::COMMON;
    card.InitialSetup(*shop, DataType::Weapon, 0);
    card.UpdateData(0);
    const int tokens = weapons->GetDataForID(0)->Tokens();
    shop->DealOnClick(0);
    EXPECT_EQ(SaveData::Gems(), 1);
    EXPECT_EQ(weapons->GetDataForID(0)->Tokens(), tokens);
    EXPECT_EQ(SaveData::DealClaimedAmount()[0], 0);
}

// What a crate then pays, and that it stays owed until then, is the crate opening's (its tests).
TEST_F(ShopScreenTest, ACrateCostsItsGemsOnlyWhenTheyCoverIt) {
    // 240 gems pay for the legendary crate once and leave 40, which is 10 short of the epic one.
    // The second click therefore has to leave the balance alone.
    SaveData::SetGems(240);
    Build();
    shop->LegendaryCrateOnClick(); // 200 gems
    EXPECT_EQ(SaveData::Gems(), 40);
    shop->EpicCrateOnClick(); // 50 gems: too dear now
    EXPECT_EQ(SaveData::Gems(), 40);
}

TEST_F(ShopScreenTest, TheRareCrateCountdownShowsOnlyWithoutACrateButton) {
    SaveData::SetSupplyDropRareFreeStockpile(1);
    Build();
    Open();
    EXPECT_TRUE(Showing(shop->freeCrateButton));
    EXPECT_FALSE(Showing(shop->freeCrateTimerText)) << "the countdown would sit over the button";

    // Either stockpile can put a button in this place, so both are emptied. Changing the saved
    // numbers does not redraw the shop; the click that follows does.
    SaveData::SetSupplyDropRareFreeStockpile(0);
    SaveData::SetSupplyDropRareVideoStockpile(0);
    shop->FreeCrateOnClick(); // nothing left: the buttons go and the countdown takes their place
    EXPECT_FALSE(Showing(shop->freeCrateButton));
    EXPECT_FALSE(Showing(shop->freeVideoCrateButton));
    EXPECT_TRUE(Showing(shop->freeCrateTimerText));
}

TEST_F(ShopScreenTest, DealsAndGiftRollOverAtMidnightWhileTheShopShows) {
    // The last roll-over was on the 5th of last month: a new day, though the day of the month is
    // the same.
    SaveData::SetLastDailyDealDay(eng::DateTime::FromParts(2026, 2, 5, 9, 0));
    SaveData::SetDailyDealDayIndex(7);
    SaveData::SetClaimedDailyDealFree(true);
    // Five cards each have a count. The roll-over has to clear the whole list, or a card would
    // start the new day at a raised price.
    SaveData::SetDealClaimedAmount({4, 4, 4, 4, 4});
    Build();
    EXPECT_EQ(SaveData::DailyDealDayIndex(), 1) << "day 8 wraps to day 1";
    EXPECT_FALSE(SaveData::ClaimedDailyDealFree());
    EXPECT_EQ(SaveData::DealClaimedAmount(), (std::vector<int>(5, 0)));
    // Ten numbers for five cards makes two per card, so the fifth card's data starts at 2 x 4 = 8,
    // and its type is the number checked there.
    ASSERT_EQ(SaveData::DealCardsData().size(), 10u);
    EXPECT_EQ(SaveData::DealCardsData()[8], static_cast<int>(DataType::Character));

    Open();
    SaveData::SetGems(100);
    shop->dealCards[4].UpdateData(0);
    shop->DealOnClick(4);
    EXPECT_EQ(SaveData::DealClaimedAmount()[4], 1);
    Press(shop->freeDealFreeButton);
    EXPECT_TRUE(SaveData::ClaimedDailyDealFree());
    // From 10:30 to midnight is 13 hours 30 minutes. The frames run so far have used a little of
    // that and the text rounds down, so it reads 29 minutes.
    EXPECT_EQ(TextOf(shop->dailyDealCountdownText), "13H 29M");

    // Past midnight the countdown rolls the day over within a second.
    MoveClock(13.5 * 3600.0 + 30.0);
    Frame(70);
    EXPECT_EQ(SaveData::DailyDealDayIndex(), 2);
    EXPECT_EQ(SaveData::DealClaimedAmount()[4], 0);
    EXPECT_FALSE(SaveData::ClaimedDailyDealFree());
    EXPECT_TRUE(Showing(shop->freeDealFreeButton));
    EXPECT_EQ(TextOf(shop->freeDealRewardText), "x1 Epic Cards");
    // Date() drops the time of day, so the saved roll-over can be compared with the 6th whatever
    // second it happened at.
    EXPECT_EQ(SaveData::LastDailyDealDay().Date(), eng::DateTime::FromParts(2026, 3, 6));
}

TEST_F(ShopScreenTest, TheFreeGiftPaysOnceAndSaysSo) {
    // The last roll-over is earlier on the same day, so Build starts no new day and the index
    // stays at 6, whose gift is 5 gems.
    SaveData::SetLastDailyDealDay(eng::DateTime::FromParts(2026, 3, 5, 1, 0));
    SaveData::SetDailyDealDayIndex(6);
    SaveData::SetGems(0);
    Build();
    Open();
    EXPECT_EQ(TextOf(shop->freeDealRewardText), "x5 Gems");
    std::string banner;
    EXPECT_TRUE(shop->ShouldShowBanner(banner));
    EXPECT_EQ(banner, "Free Gift");
    Press(shop->freeDealFreeButton);
    EXPECT_EQ(SaveData::Gems(), 5);
    EXPECT_TRUE(SaveData::ClaimedDailyDealFree());
    EXPECT_FALSE(Showing(shop->freeDealFreeButton));
    // The button is hidden once the gift is taken. Calling the handler directly shows that the
    // claim is checked there too, and the balance stays at 5.
    shop->FreeDealFreeOnClick();
    EXPECT_EQ(SaveData::Gems(), 5);
    // Seen at this show: no banner until the next offers.
    EXPECT_FALSE(shop->ShouldShowBanner(banner));
    EXPECT_EQ(banner, "");
    // The gift is already claimed, so unseen offers are the one reason left for a banner, and its
    // text changes to match.
    SaveData::SetHasSeenNewSpecialOffers(false);
    EXPECT_TRUE(shop->ShouldShowBanner(banner));
    EXPECT_EQ(banner, "New Offers");
}

// --- the store's packs ---

struct ShopStoreTest : ShopScreenTest {
    // A local store that takes the place of the platform's. BillingInstance gets its address, so
    // it has to live until TearDown has disconnected it.
    LocalStore local;

    void SetUp() override {
        // The base set-up comes first because it loads the canvas, and the pointers to the manager
        // and the catalogues are copied into the grants below.
        ShopScreenTest::SetUp();
        local.SetAnswer(StoreAnswer::Buy);
        BillingServices services;
        services.engine = &engine;
        services.store = &local;
        services.game = &game;
        // The menus are reached through a function, so the manager is looked up when it is needed.
        // The grants further down copy the pointer as it is now.
        services.menus = [this] { return manager; };
        BillingInstance::Connect(services);
        IAPGrantServices grants;
        grants.game = &game;
        grants.characters = characters.get();
        grants.hoverboards = hoverboards.get();
        grants.weapons = weapons.get();
        grants.manager = manager;
        IAPData::Connect(grants);
        // The shop asks through this function whether the store is ready. It is a question, not a
        // stored answer, because the tests build the shop first and create the store afterwards.
        world.storeReady = [] { return BillingInstance::IsInitialized(); };
    }
    void TearDown() override {
        // These connections are static and outlive the test, so they are cut before the objects
        // they point to are destroyed. Connecting empty grants replaces the old pointers.
        BillingInstance::Disconnect();
        IAPData::Connect({});
        ShopScreenTest::TearDown();
    }
    // The store is ticked before the frame so that its answer is already there when the shop
    // updates.
    void StoreStep() {
        local.Tick();
        Frame();
    }
    // Finds the shop's entry for a pack, or null when it has none. Build has to run first, as shop
    // is null until then. The pointer leads into the shop's own list, so a change made through it
    // changes the real entry.
    MenuShop::InAppItem* Entry(IAPType type) {
        for (MenuShop::InAppItem& item : shop->InAppItems)
            if (item.type == type)
                return &item;
        return nullptr;
    }
};

TEST_F(ShopStoreTest, PacksAppearWhenTheStoreIsReadyAndSellThroughIt) {
    Build();
    MenuShop::InAppItem* coins = Entry(IAPType::PouchCoins);
    ASSERT_NE(coins, nullptr);
    EXPECT_FALSE(coins->IsSetUp()) << "no entry before the store answers";
    EXPECT_FALSE(Showing(coins->iapHolder));

    // The store is created after the shop on purpose: entries that were built hidden have to fill
    // themselves in when it becomes ready.
    BillingInstance::Create();
    StoreStep();
    ASSERT_TRUE(BillingInstance::IsInitialized());
    ASSERT_TRUE(coins->IsSetUp());
    EXPECT_TRUE(Showing(coins->iapHolder));
    EXPECT_EQ(TextOf(coins->nameText), "17,500 Coins");
    EXPECT_NE(TextOf(coins->priceText), "Buy") << "the store's price replaces the placeholder";
    for (const MenuShop::InAppItem& item : shop->InAppItems)
        EXPECT_TRUE(item.IsSetUp()) << static_cast<int>(item.type);
    Open();
    EXPECT_TRUE(Showing(shop->IAPGemsHeader));

    SaveData::SetCoins(0);
    Press(coins->buyButton);
    // The press only starts the purchase. The store gets five steps to answer and have the coins
    // granted, and the sum has to match the 17,500 in the pack's name.
    for (int i = 0; i < 5; ++i)
        StoreStep();
    EXPECT_EQ(SaveData::Coins(), 17500);

    // The large pack sells its offer's product, and the grant's redemption pays the offer.
    MenuShop::EnableSpecialOfferChecks = true;
    shop->CheckSpecialOfferRefresh(true);
    ASSERT_NE(shop->largeConsumablePack.offerData, nullptr);
    ASSERT_NE(shop->largeConsumablePack.iapData, nullptr);
    // The offer row and the store product are joined by this id. If they differed, the pack would
    // advertise one offer and sell another.
    EXPECT_EQ(shop->largeConsumablePack.iapData->androidSKU, shop->largeConsumablePack.offerData->iapID);
    EXPECT_NE(TextOf(shop->largeConsumablePack.priceText), "Unknown");
}

TEST_F(ShopStoreTest, ARestoreSaysWhatHappenedAndIsNotRepeatedAfterSuccess) {
    Build();
    shop->RestorePurchaseOnClick(); // before the store is ready: it fails and may be tried again
    EXPECT_FALSE(shop->alreadyRestored);
    BillingInstance::Create();
    StoreStep();
    shop->RestorePurchaseOnClick();
    EXPECT_TRUE(shop->alreadyRestored);
    // The blocker must not stay up once the restore has ended, or it would go on covering the
    // menus.
    EXPECT_FALSE(Showing(manager->iapBlocker));
}

TEST_F(ShopStoreTest, AnEntryWithoutAProductIsHiddenAndLoggedByItsTypesName) {
    Build();
    BillingInstance::Create();
    StoreStep();
    ASSERT_TRUE(BillingInstance::IsInitialized());
    MenuShop::InAppItem* entry = Entry(IAPType::PouchCoins);
    ASSERT_NE(entry, nullptr);
    std::vector<std::string> lines;
    // The handler writes into lines by reference. The list is declared first, so it is destroyed
    // after the subscription and outlives its last use.
    eng::Subscription listening =
        eng::Log::Written().Subscribe([&](const eng::LogMessage& m) { lines.push_back(m.text); });
    // The entry was set up and showing, so SetIapData has to hide it again when the new type has
    // no product. Leaving it up would keep a buy button with nothing behind it.
    entry->type = IAPType::SafeCoins; // a pack the store does not sell
    entry->SetIapData();
    EXPECT_FALSE(Showing(entry->iapHolder));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Cannot find IAP type SafeCoins in products list, hiding IAP item from store"),
              lines.end());
}

// --- power-ups ---

TEST_F(ShopScreenTest, UpgradesClimbSevenLevelsToMax) {
    // 146,500 is the exact sum of the seven level prices, so a balance of 0 after seven presses
    // shows that each level was charged at its own price.
    SaveData::SetCoins(146500);
    Build();
    MenuShop::ShopPowerup& jump = shop->PowerupItems[0];
    ASSERT_EQ(jump.itemType, MenuShop::ItemType::DoubleJump);
    EXPECT_EQ(TextOf(jump.priceText), "500");
    EXPECT_FLOAT_EQ(jump.upgradeLevelFill->fillAmount, 0.0f);
    for (int level = 1; level <= 7; ++level) {
        Press(jump.buyButton);
        EXPECT_EQ(SaveData::DoubleJumpUpgradeLevel(), level);
    }
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_EQ(TextOf(jump.priceText), "Max");
    EXPECT_TRUE(jump.maxLevel);
    EXPECT_FLOAT_EQ(jump.upgradeLevelFill->fillAmount, 1.0f);
    // The balance is filled up again so that the next press can fail only because the upgrade is
    // at its maximum, not for lack of coins.
    SaveData::SetCoins(100000);
    Press(jump.buyButton);
    EXPECT_EQ(SaveData::DoubleJumpUpgradeLevel(), 7);
    EXPECT_EQ(SaveData::Coins(), 100000);
    EXPECT_EQ(SaveData::MagnetUpgradeLevel(), 0) << "one entry's press buys only its own upgrade";
}

TEST_F(ShopScreenTest, TheAffordableMarkNeedsMoreThanThePrice) {
    SaveData::SetCoins(500);
    Build();
    Open();
    MenuShop::ShopPowerup& magnet = shop->PowerupItems[3];
    EXPECT_FALSE(Showing(magnet.exclamationMark)) << "a price equal to the balance shows no mark";
    // A balance equal to the price is still enough to buy, although it shows no mark: the mark
    // needs more than the price, the purchase only the price itself.
    Press(magnet.buyButton);
    EXPECT_EQ(SaveData::MagnetUpgradeLevel(), 1);
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_EQ(TextOf(magnet.priceText), "1,000");
    // The next level costs 1,000, so 1,001 is the smallest balance that brings the mark up.
    // Setting the coins does not redraw the marks, so that is asked for by hand.
    SaveData::SetCoins(1001);
    shop->SetExclamationMarks();
    EXPECT_TRUE(Showing(magnet.exclamationMark));
}

// The upgrades are the rows of an accordion: closed, a row shows the next level's price (or MAX);
// opened, the price gives way to the effects of this level and the next and the upgrade button.
TEST_F(ShopScreenTest, UpgradeRowsOpenOneAtATimeAndShowMaxWhenFull) {
    // One upgrade is full and another is partly done, so the two looks of a closed row can be
    // compared in the same shop.
    SaveData::SetPinataRocketUpgradeLevel(7);
    SaveData::SetXpPickupUpgradeLevel(2);
    SaveData::SetCoins(100000);
    Build();
    Open();
    MenuShop::ShopPowerup& pickup = shop->PowerupItems[1];
    MenuShop::ShopPowerup& rocket = shop->PowerupItems[2];
    ASSERT_TRUE(pickup.panel.Get() && rocket.panel.Get());
    EXPECT_TRUE(rocket.panel->isFullyUpgraded);
    EXPECT_FALSE(pickup.panel->isFullyUpgraded);
    EXPECT_TRUE(Showing(rocket.maxLevelMark));
    EXPECT_FALSE(Showing(rocket.summaryPriceHolder));
    EXPECT_EQ(TextOf(rocket.effectText), "Fully upgraded: 32 s");
    EXPECT_EQ(TextOf(pickup.summaryPriceText), "5,000");
    EXPECT_EQ(TextOf(pickup.effectText), "Now 150 XP  <color=#2f8a12>Next 200 XP</color>");

    // Reads the row's real height in the layout, so the test sees the row open and close and does
    // not rely on the isExpanded flag alone.
    const auto height = [](const MenuShop::ShopPowerup& entry) { return entry.panel->rect->sizeDelta.y; };
    EXPECT_FLOAT_EQ(height(pickup), PanelExpand::kCollapsedHeight);
    Press(pickup.panel->expandButton);
    // The row gets twenty frames to reach its full height before it is measured.
    Frame(20);
    EXPECT_TRUE(pickup.panel->isExpanded);
    EXPECT_FLOAT_EQ(height(pickup), PanelExpand::kExpandedHeight);
    Press(rocket.panel->expandButton);
    Frame(20);
    EXPECT_FALSE(pickup.panel->isExpanded) << "one row open at a time";
    EXPECT_FLOAT_EQ(height(pickup), PanelExpand::kCollapsedHeight);
    // A fully upgraded row can still be opened, even though it has nothing more to sell.
    EXPECT_TRUE(rocket.panel->isExpanded);

    // A purchase in an open row redraws both of its faces.
    Press(pickup.panel->expandButton);
    Frame(20);
    // Level 2 becomes 3, so the effect of 200 XP moves from next to now, and the price goes from
    // 5,000 to 15,000. The closed and the open face have separate price texts, and both have to
    // change.
    Press(pickup.buyButton);
    EXPECT_EQ(SaveData::XpPickupUpgradeLevel(), 3);
    EXPECT_EQ(TextOf(pickup.summaryPriceText), "15,000");
    EXPECT_EQ(TextOf(pickup.priceText), "15,000");
    EXPECT_EQ(TextOf(pickup.effectText), "Now 200 XP  <color=#2f8a12>Next 250 XP</color>");
}

TEST(UpgradeEffectText, ReadsTheRunsTableAtTheLevel) {
    using Type = MenuShop::ItemType;
    // The rows cover the wording as well as the numbers: whole seconds have no decimals, 11.5
    // keeps one, tokens are given in XP, and the magnet shows a plus sign because its value is
    // added time.
    const struct {
        Type type;
        int level;
        const char* text;
    } cases[] = {{Type::DoubleJump, 0, "10 s"}, {Type::DoubleJump, 1, "11.5 s"},
                 {Type::XPTokens, 7, "500 XP"}, {Type::LlamaRocket, 7, "32 s"},
                 {Type::Magnet, 0, "+0 s"},     {Type::Magnet, 3, "+3 s"}};
    for (const auto& c : cases)
        EXPECT_EQ(MenuShop::UpgradeEffectText(c.type, c.level), c.text)
            << static_cast<int>(c.type) << " " << c.level;
}

TEST_F(ShopScreenTest, ConsumablesCostTheirPriceOrNothing) {
    // One coin short of the 2,000 price, so the first press has to change neither the coins nor
    // the stock.
    SaveData::SetCoins(1999);
    Build();
    Open();
    EXPECT_EQ(TextOf(shop->superboostCostText), "2,000");
    EXPECT_EQ(TextOf(shop->mysteryBoxCostText), "750");
    Press(shop->superboostBuyButton);
    EXPECT_EQ(SaveData::SuperBoost(), 0);
    EXPECT_EQ(SaveData::Coins(), 1999);
    // 4,000 coins pay for both presses with nothing left over, which shows that the score
    // multiplier costs 2,000 as well.
    SaveData::SetCoins(4000);
    Press(shop->superboostBuyButton);
    Press(shop->scoreMultiplierBuyButton);
    EXPECT_EQ(SaveData::SuperBoost(), 1);
    EXPECT_EQ(SaveData::ScoreMultiplier(), 1);
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_EQ(TextOf(shop->superboostAmountText), "x<size=150%>1");
}

} // namespace
} // namespace fq
