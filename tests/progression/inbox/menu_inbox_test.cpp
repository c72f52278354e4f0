// The inbox screen in the whole game, headless: rows follow deletions, an invitation reads as
// read once opened and closed, and gift texts are shown as written, never as markup.
#include "app/application.h"
#include "app/onboarded_game.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main.h"
#include "platform/temp_folder.h"
#include "progression/inbox/inbox_data.h"
#include "progression/inbox/menu_inbox.h"
#include "services/msgbox/wf_msgbox.h"
#include "state/save_data.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

// Plays the inbox screen inside a started game: messages are added to the store, the screen is
// opened, and its buttons are clicked as a player would. Step lets game time pass so that the
// screen can follow each click. Results are read from both sides, from the rows and panels shown
// and from the stored messages and balances. Because the store is newest first, a row's index is
// counted from the message added last.
struct InboxScreenTest : ::testing::Test, apptest::OnboardedGame {
    void SetUp() override {
        StartGame();
        if (HasFatalFailure())
            return;
    }
    // The messages are held in static state that outlives the game object, so they are dropped
    // before the next test starts its own game.
    void TearDown() override { InboxData::Unload(); }
    MenuInbox& Inbox() { return *NMenuManager::Manager()->inboxMenu.Get(); }
    // Skips references that are empty and rows that are switched off, so an index into the result
    // is the position the player sees.
    std::vector<InboxItem*> ShownRows() {
        std::vector<InboxItem*> rows;
        for (const auto& r : Inbox().itemsList)
            if (InboxItem* row = r.Get(); row && row->GetObject().ActiveSelf())
                rows.push_back(row);
        return rows;
    }
    // Messages a test wants in the first view must be added before this call; the panel is
    // expected to be up after half a second.
    void Open() {
        NMenuManager::Manager()->DisplayInboxMenu();
        Step(0.5f);
        ASSERT_TRUE(Inbox().IsPanelShowing());
    }
};

TEST_F(InboxScreenTest, DeletingTheThirdOfFiveFromItsOpenViewLeavesFourRowsInOrder) {
    // Each new message goes to the front, so adding E first and A last makes the list read A, B,
    // C, D, E.
    for (const char* title : {"E", "D", "C", "B", "A"})
        InboxData::AddData(InboxItemType::ServerReward, title, "", RewardType::Coins, 10);
    // Index 2 is C. Empty payees are enough here, since a coin gift goes to the saved balance and
    // needs no item records.
    InboxData::Claim(2, {}); // claimed: deleted without asking
    Open();
    ASSERT_EQ(ShownRows().size(), 5u);
    ShownRows()[2]->openMailButton->Click();
    Step(0.1f);
    ASSERT_TRUE(Inbox().openMailItem->ActiveSelf());
    Inbox().deleteOpenedItemButton->Click();
    Step(0.1f);
    // Deleting from the open view must also lead back to the list, or the player would be left
    // looking at a message that is gone.
    EXPECT_TRUE(Inbox().inboxList->ActiveSelf());
    std::string titles;
    for (InboxItem* row : ShownRows())
        titles += row->titleText->Value();
    // The rows and the store are checked separately: a row left over or shifted would change this
    // text even when the store holds the right four messages.
    EXPECT_EQ(titles, "ABDE");
    EXPECT_EQ(InboxData::InboxSaveData().size(), 4u);
}

TEST_F(InboxScreenTest, AnInvitationOpenedAndClosedReadsAsRead) {
    InboxData::AddData(InboxItemType::EventInvite, "Event Invite", "You've been invited to play skydiving",
                       RewardType::Coins, 0);
    Open();
    ShownRows()[0]->openMailButton->Click();
    Step(0.1f);
    // An invitation has nothing to pay, so its open view offers accept in place of claim.
    EXPECT_TRUE(Inbox().acceptOpenedItemButton->GetObject().ActiveSelf());
    EXPECT_FALSE(Inbox().claimOpenedItemButton->GetObject().ActiveSelf());
    Inbox().OnBackButtonPressed();
    Step(0.1f);
    // For an invitation the claimed flag serves as its read mark. Closing it sets the flag, which
    // also takes it out of the unclaimed count.
    EXPECT_TRUE(InboxData::InboxSaveData()[0].claimed);
    EXPECT_TRUE(ShownRows()[0]->readHolder->ActiveSelf());
    EXPECT_EQ(InboxData::UnclaimedCount(), 0);
}

TEST_F(InboxScreenTest, GiftTextsShowAsWrittenAndAClaimPaysOnce) {
    InboxData::AddData(InboxItemType::ServerReward, "<color=#ff0000>Free</color>", "<size=300%>Big",
                       RewardType::Coins, 750);
    Open();
    ShownRows()[0]->openMailButton->Click();
    Step(0.1f);
    // A literal label draws the tags as plain characters. Value alone would not prove this, as it
    // returns the same string either way.
    EXPECT_TRUE(Inbox().openedItemTitleText->Literal());
    EXPECT_EQ(Inbox().openedItemTitleText->Value(), "<color=#ff0000>Free</color>");
    EXPECT_TRUE(Inbox().openedItemBodyText->Literal());
    // The player may already own coins, so the payment is measured as a difference.
    const int coins = SaveData::Coins();
    Inbox().claimOpenedItemButton->Click();
    // Calls the handler directly, past whatever the button does after its first click. The total
    // must rise by 750 and not by 1500.
    Inbox().ClaimItemOnClick();
    EXPECT_EQ(SaveData::Coins(), coins + 750);
    EXPECT_TRUE(Inbox().openItemCollected->ActiveSelf());
}

// Gifts arrive while the player reads a message or answers the delete question: the claim and the
// deletion still reach the message the player chose.
TEST_F(InboxScreenTest, GiftsArrivingWhileAMessageIsOpenLeaveTheChoiceOnThatMessage) {
    InboxData::AddData(InboxItemType::ServerReward, "Gems", "", RewardType::Gems, 5);
    InboxData::AddData(InboxItemType::ServerReward, "Coins", "", RewardType::Coins, 300);
    Open();
    ShownRows()[1]->openMailButton->Click(); // "Gems"
    Step(0.1f);
    // The new gift takes index 0 and pushes "Gems" from 1 to 2. A claim that remembered index 1
    // would now pay the 300 coins, which is why both balances are checked.
    InboxData::AddData(InboxItemType::ServerReward, "New gift", "", RewardType::Coins, 1000);
    const int coins = SaveData::Coins(), gems = SaveData::Gems();
    Inbox().claimOpenedItemButton->Click();
    EXPECT_EQ(SaveData::Gems(), gems + 5);
    EXPECT_EQ(SaveData::Coins(), coins);
    Inbox().OnBackButtonPressed();
    Step(0.1f);

    // The list now reads New gift, Coins, Gems, so row 1 is a different message from the one
    // opened above.
    ShownRows()[1]->deleteButton->Click(); // "Coins", unclaimed: asks first
    Step(0.1f);
    // While the question is open "Coins" moves from index 1 to 2, and index 1 becomes "New gift".
    // Deleting by the old index would remove the wrong message.
    InboxData::AddData(InboxItemType::ServerReward, "Another", "", RewardType::Coins, 1);
    ASSERT_TRUE(WFMsgBox::IsShowingDialog());
    WFMsgBox::Instance()->ButtonYesOnClick();
    Step(0.1f);
    std::string titles;
    for (const InboxData::Data& message : InboxData::InboxSaveData())
        titles += message.title + ",";
    // Only "Coins" is gone. "Gems" stays although it was claimed, since claiming does not delete.
    EXPECT_EQ(titles, "Another,New gift,Gems,");
}

} // namespace
} // namespace fq
