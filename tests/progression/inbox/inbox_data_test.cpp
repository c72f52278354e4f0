// The inbox store on a fresh preference store: reading damaged records, the date order, texts
// that hold the separators, claims of every kind (each paid once and written at once, bad ones
// paying nothing) and gifts from the backend's mailbox.
#include "engine/core/clock.h"
#include "progression/inbox/inbox_data.h"
#include "state/state_fixture.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

// Drives the inbox's stored text, its message list and its claims against a clock fixed at 09:00
// on 5 March 2024. The inbox is reached through static calls, so the constructor gives it this
// test's clock and unloads it, and the destructor undoes both. Tests either store raw text with
// Stored or add messages with AddData, then read them through InboxSaveData. Claims pay into the
// fixture's own item records and XP through the pointers gathered in payees. The saved coins,
// gems, tokens and popups are then compared.
struct InboxTest : test::StateFixture {
    GameData run;
    XPData xp{characters, hoverboards, weapons, &run, xpHooks};
    InboxPayees payees{&characters, &weapons, &hoverboards, &parachutes, &xp};
    eng::SimulatedClock clock{eng::MakeCalendarTime(2024, 3, 5, 9, 0)};
    int xpPaid = 0;
    // Declared after xp and xpPaid because members are destroyed in reverse order: the
    // subscription ends before the sum it writes to and the source it listens to are gone.
    eng::Subscription xpListener =
        xp.XPUpdated().Subscribe([this](int amount, const std::string&, auto, auto) { xpPaid += amount; });

    InboxTest() {
        InboxData::SetClock(&clock);
        InboxData::Unload();
    }
    ~InboxTest() override {
        InboxData::Unload();
        // The clock is a member and dies right after this body, so the inbox must let go of the
        // pointer here.
        InboxData::SetClock(nullptr);
    }
    void Stored(const std::string& text) {
        store.SetString(InboxData::kSaveKey, text);
        // Dropping the loaded messages makes the next InboxSaveData call parse the text just
        // stored.
        InboxData::Unload();
    }
};

TEST_F(InboxTest, DamagedRecordsAreRepairedOrSkippedAndTheRestLoads) {
    // Five records and one empty piece go in and three messages come out. The unknown message
    // type, the record with too few fields and the empty piece between the two semicolons are
    // skipped without stopping the rest.
    Stored("ServerReward|Gift|Text|01/01/2024|Banana|7|False;"
           "ServerReward|Gift|Text|01/01/2024|Gems|x|maybe;"
           "Nonsense|Gift|Text|01/01/2024|Gems|3|False;"
           "ServerReward|Short|01/01/2024;;"
           "EventInvite|Event Invite|Come|01/01/2024|Coins|0|TRUE;");
    const auto& messages = InboxData::InboxSaveData();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].rewardType, RewardType::Coins);
    // An unknown reward type turns the whole reward into 500 coins; the 7 stored beside it is not
    // kept.
    EXPECT_EQ(messages[0].rewardAmount, 500);
    EXPECT_FALSE(messages[0].claimed);
    EXPECT_EQ(messages[1].rewardType, RewardType::Gems);
    // With a known type only the amount is repaired: the unreadable "x" becomes 1 gem.
    EXPECT_EQ(messages[1].rewardAmount, 1);
    // A flag that is neither true nor false counts as claimed, so a damaged record cannot be paid
    // again. "TRUE" in the last record shows that letter case does not matter.
    EXPECT_TRUE(messages[1].claimed);
    EXPECT_EQ(messages[2].type, InboxItemType::EventInvite);
    EXPECT_TRUE(messages[2].claimed);
    EXPECT_EQ(InboxData::UnclaimedCount(), 1);
}

TEST_F(InboxTest, MessagesAreOrderedByTheirDateNewestFirst) {
    // Dates are day/month/year and must be compared as dates. As plain text "31/01/2024" would
    // come before "01/02/2024", yet 1 February is newer than 31 January, so B leads A. The
    // unreadable date of D sorts last.
    Stored("ServerReward|A|t|31/01/2024|Coins|1|False;"
           "ServerReward|B|t|01/02/2024|Coins|2|False;"
           "ServerReward|C|t|15/12/2023|Coins|3|False;"
           "ServerReward|D|t|not a date|Coins|4|False;");
    std::string order;
    for (const auto& m : InboxData::InboxSaveData())
        order += m.title;
    EXPECT_EQ(order, "BACD");
}

TEST_F(InboxTest, SeparatorsInTextsAreReplacedSoEveryMessageReadsBackWhole) {
    // A semicolon ends a record and a bar ends a field, so either one inside a text would split
    // the message. They are stored as a comma and a slash.
    InboxData::AddData(InboxItemType::ServerReward, "Hi; you|there", "a;b|c", RewardType::Gems, 5);
    InboxData::AddData(InboxItemType::ServerReward, "<color=#ff0000>Red", "plain", RewardType::Coins, 10);
    // Without this the checks would see the messages still in memory and not what was written and
    // parsed again.
    InboxData::Unload();
    const auto& messages = InboxData::InboxSaveData();
    ASSERT_EQ(messages.size(), 2u);
    // Both messages carry the same day, and the one added last stands first.
    EXPECT_EQ(messages[0].title, "<color=#ff0000>Red") << "kept as written; the screen shows it literally";
    EXPECT_EQ(messages[1].title, "Hi, you/there");
    EXPECT_EQ(messages[1].subText, "a,b/c");
    EXPECT_EQ(messages[1].mailDate, "05/03/2024");
    EXPECT_EQ(messages[1].rewardAmount, 5);
}

TEST_F(InboxTest, EachKindOfGiftPaysOnceAndTheClaimIsWrittenAtOnce) {
    // A balance above zero shows that the gift is added to it: 3 held plus 7 given makes the 10
    // expected below.
    SaveData::SetEventTokens(3);
    InboxData::AddData(InboxItemType::ServerReward, "t", "", RewardType::Tokens, 7);
    InboxData::AddData(InboxItemType::ServerReward, "x", "", RewardType::XP, 250);
    InboxData::AddData(InboxItemType::ServerReward, "g", "", RewardType::Gems, 40);
    InboxData::AddData(InboxItemType::ServerReward, "c", "", RewardType::Coins, 1000);
    // The list runs newest first, so index 0 is the coins and index 3 the tokens. A claim leaves
    // the message in its place, which keeps the index valid for the second attempt.
    for (size_t i = 0; i < 4; ++i) {
        const int saves = store.saves;
        EXPECT_TRUE(InboxData::Claim(i, payees));
        // Compared with "greater" because one claim may write more than once; what matters is that
        // a write happens before Claim returns.
        EXPECT_GT(store.saves, saves) << "message " << i;
        EXPECT_FALSE(InboxData::Claim(i, payees)) << "paid twice: " << i;
    }
    EXPECT_EQ(SaveData::Coins(), 1000);
    EXPECT_EQ(SaveData::Gems(), 40);
    EXPECT_EQ(xpPaid, 250);
    EXPECT_EQ(SaveData::EventTokens(), 10);
    // An unclaimed message is stored with the word "False", so its absence from the whole text
    // proves that all four claims reached the store.
    EXPECT_EQ(store.GetString(InboxData::kSaveKey).find("False"), std::string::npos);
}

TEST_F(InboxTest, ItemGiftsUnlockTheirItemByIdAndAParachuteCostsNoTokens) {
    // With no tokens held, a parachute gift that charged its price would show as a failed claim or
    // a changed balance.
    SaveData::SetEventTokens(0);
    InboxData::AddData(InboxItemType::ServerReward, "p", "", RewardType::Parachutes, 4);
    InboxData::AddData(InboxItemType::ServerReward, "h", "", RewardType::Hoverboards, 3);
    InboxData::AddData(InboxItemType::ServerReward, "w", "", RewardType::Guns, 2);
    // For item gifts the amount field holds the item's ID, not a count: this is character 5.
    InboxData::AddData(InboxItemType::ServerReward, "c", "", RewardType::Characters, 5);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(InboxData::Claim(i, payees));
    EXPECT_TRUE(characters.GetDataForID(5)->IsUnlocked());
    EXPECT_TRUE(weapons.GetDataForID(2)->IsUnlocked());
    EXPECT_TRUE(hoverboards.GetDataForID(3)->IsUnlocked());
    EXPECT_TRUE(parachutes.GetDataForID(4)->IsUnlocked());
    EXPECT_EQ(SaveData::EventTokens(), 0);
    // Claims ran from index 0, so the popups come in the reverse of the order in which the gifts
    // were added: character, weapon, hoverboard, parachute.
    const std::vector<test::Popup> shown = {{ItemMenuType::Character, 5, true, false},
                                            {ItemMenuType::Weapon, 2, true, false},
                                            {ItemMenuType::Hoverboard, 3, true, false},
                                            {ItemMenuType::Parachute, 4, true, false}};
    EXPECT_EQ(recorder.popups, shown);
}

TEST_F(InboxTest, UnknownItemsAndNegativeAmountsGrantNothingAndStayUnclaimed) {
    // For the four item kinds the number is an ID that names no item; for the four currencies it
    // is a negative amount, which would take from the player if it were paid.
    const struct {
        RewardType type;
        int amount;
    } bad[] = {{RewardType::Characters, 99}, {RewardType::Guns, -1},    {RewardType::Hoverboards, 18},
               {RewardType::Parachutes, 11}, {RewardType::Coins, -500}, {RewardType::Gems, -1},
               {RewardType::XP, -10},        {RewardType::Tokens, -3}};
    for (const auto& b : bad) {
        InboxData::AddData(InboxItemType::ServerReward, "bad", "", b.type, b.amount);
        // The newest message is at index 0, so each pass tests the one it has just added while the
        // earlier bad ones stay behind it.
        EXPECT_FALSE(InboxData::CanClaim(InboxData::InboxSaveData()[0], payees));
        EXPECT_FALSE(InboxData::Claim(0, payees));
        EXPECT_FALSE(InboxData::InboxSaveData()[0].claimed);
    }
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_EQ(SaveData::Gems(), 0);
    EXPECT_EQ(xpPaid, 0);
    EXPECT_TRUE(recorder.popups.empty());
}

} // namespace
} // namespace fq
