// The event lobby, shop and result screen in the whole game, headless: the lobby filling to 25
// and leaving on a lost connection, the shop's balance, and the result paying once per race.
#include "app/onboarded_game.h"
#include "app/services/game_services.h"
#include "engine/core/culture.h"
#include "engine/engine.h"
#include "engine/io/http_client.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "online/events/ai_data_generator.h"
#include "online/events/menu_event_complete.h"
#include "online/events/menu_event_hub.h"
#include "online/events/menu_event_lobby.h"
#include "online/events/menu_event_shop.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace fq {
namespace {

// Runs the game without a window and reaches the event screens through the menu manager, as the
// player's navigation would. The accessors dereference what they look up, so StartGame has to come
// first in each test. Much of what is checked lives outside the fixture in shared state: the save
// data, the generated roster and the result screen's static finishers, place and reward ledger.
// Tests set that state, open a screen, let time pass with Step and read back the widgets and
// balances.
struct EventRaceScreensTest : ::testing::Test, apptest::OnboardedGame {
    NMenuManager& Manager() { return *NMenuManager::Manager(); }
    GameData& Game() { return app->Services().Game(); }
    MenuEventLobby& Lobby() { return *Manager().eventsLobbyMenu.Get(); }
    MenuEventShop& Shop() { return *Manager().eventsShopMenu.Get(); }
    MenuEventComplete& Result() { return *Manager().eventCompleteMenu.Get(); }
    // The last name is the screen on top. With no screens the empty string makes a comparison
    // fail, where back() on an empty vector would be undefined.
    std::string Top() {
        const std::vector<std::string> names = Manager().ScreenNames();
        return names.empty() ? "" : names.back();
    }
    std::string Status() { return Lobby().lobbyInfoText->Value(); }
};

TEST_F(EventRaceScreensTest, TheLobbyFillsAndThinsTo25ThenCountsDownIntoTheRace) {
    StartGame(true);
    Game().EventType = GameData::EventTypeEnum::SkyDiving;
    Manager().DisplayEventsLobby();
    ASSERT_EQ(Top(), "MenuEventLobby");
    EXPECT_EQ(Status(), "Finding Lobby...");
    EXPECT_TRUE(Manager().wasInEventLobby);

    std::set<std::string> statuses;
    bool sawLeave = false;
    // The limit of 1800 frames turns a lobby that does not fill into a failed assertion below
    // instead of an endless loop.
    for (int frame = 0; frame < 60 * 30 && Status() != "Lobby full... 25/25"; ++frame) {
        app->Frame(kFrame);
        statuses.insert(Status());
        const auto& line = Lobby().playerInfo1;
        // A line with data but without EnteredLobby announces somebody leaving. It is sampled
        // after every frame because later news may replace it before the lobby is full.
        if (line.Data && !line.EnteredLobby) {
            sawLeave = true;
            EXPECT_NE(line.playerInfoText->Value().find(" Left"), std::string::npos);
        }
        // The status counts the roster and the player, never beyond 25.
        if (Status().rfind("Searching for players... ", 0) == 0) {
            EXPECT_EQ(Status(),
                      "Searching for players... " + std::to_string(Lobby().PlayersInLobby()) + "/25");
        }
    }
    ASSERT_EQ(Status(), "Lobby full... 25/25");
    // The player is not in this list, so 24 others make the 25. The list may be longer than that,
    // but not shorter.
    EXPECT_GE(AIDataGenerator::GetPlayerDataList().size(), 24u);
    EXPECT_TRUE(sawLeave) << "with this seed somebody leaves on the way";
    for (const auto& place : Lobby().lobbyPlayers)
        EXPECT_TRUE(place.Data.has_value()) << "every character place is taken";

    Step(1.0f);
    EXPECT_TRUE(Lobby().startingObject->ActiveSelf());
    EXPECT_FALSE(Lobby().closeButton->GetObject().ActiveSelf()) << "no leaving during the countdown";
    // Calls the handler itself, as a back key could arrive while the close button is hidden. The
    // lobby has to ignore it during the countdown.
    Lobby().OnBackButtonPressed();
    EXPECT_EQ(Top(), "MenuEventLobby");
    Step(3.2f);
    EXPECT_NE(Top(), "MenuEventLobby") << "the countdown hands over to the hub";
    // Pending looks at the debt without taking it, so the payment is still there for the result
    // screen.
    EXPECT_TRUE(MenuEventComplete::rewardLedger.Pending()) << "the race's result is owed once";
}

// The lobby checks the connection about once a second and counts down from three attempts. A
// failed check takes one, a good check sets the count back to 3, and the lobby ends when none are
// left. The count belongs to the menu and outlives a closing, which the reopening below relies on.
TEST_F(EventRaceScreensTest, ThreeFailedChecksInARowEndTheLobbyAndOneSuccessRestoresThem) {
    StartGame(true);
    Game().EventType = GameData::EventTypeEnum::SkyDiving;
    Manager().DisplayEventsLobby();
    app->Http().SetNetworkEnabled(false);
    // The extra tenth puts the test just past a check. The steps of one second that follow keep
    // this offset, so each of them covers exactly one more check.
    Step(1.1f);
    EXPECT_FALSE(Lobby().hasInternet);
    EXPECT_EQ(Lobby().internetCheckAttempts, 2);
    Step(1.0f);
    EXPECT_EQ(Lobby().internetCheckAttempts, 1);
    EXPECT_EQ(Top(), "MenuEventLobby");
    app->Http().SetNetworkEnabled(true);
    Step(1.0f);
    EXPECT_EQ(Lobby().internetCheckAttempts, 3) << "a good check restores the attempts";
    EXPECT_TRUE(Lobby().hasInternet);

    app->Http().SetNetworkEnabled(false);
    // Covers three failing checks, taking the count from 3 through 2 and 1 to 0.
    Step(3.1f);
    EXPECT_NE(Top(), "MenuEventLobby");
    // Ending the lobby also has to clear the event type, the roster and the manager's flag, or the
    // menus would still believe an event is under way.
    EXPECT_EQ(Game().EventType, GameData::EventTypeEnum::None);
    EXPECT_TRUE(AIDataGenerator::GetPlayerDataList().empty());
    EXPECT_FALSE(Manager().wasInEventLobby);

    // Reopened with the attempts spent, the first failed check ends it again.
    Manager().DisplayEventsLobby();
    Step(1.1f);
    EXPECT_NE(Top(), "MenuEventLobby");

    // Online again; coming back from the background ends the lobby all the same.
    app->Http().SetNetworkEnabled(true);
    Manager().DisplayEventsLobby();
    Step(1.1f);
    EXPECT_EQ(Lobby().internetCheckAttempts, 3);
    // With the attempts back at 3 and the lobby still open, what closes it next can only be the
    // pause and not the connection.
    ASSERT_EQ(Top(), "MenuEventLobby");
    Manager().OnApplicationPause(true);
    Manager().OnApplicationPause(false);
    EXPECT_NE(Top(), "MenuEventLobby");
    EXPECT_TRUE(AIDataGenerator::GetPlayerDataList().empty());
}

// Arms the ledger once, opens the result, leaves for the shop and comes back, then exercises both
// reward videos. Balances are compared with a value read beforehand, so the test does not depend
// on what the save starts with.
TEST_F(EventRaceScreensTest, TheResultPaysOnceWithAShopVisitBetweenAndTheVideoDoublesOnce) {
    StartGame(true);
    // Has to come before the result is displayed, since the ledger pays nothing unless a race has
    // armed it.
    MenuEventComplete::ArmRewardsForNewRace(Manager().eventCompleteMenu.Get()->world);
    MenuEventComplete::firstPlace = {"<color=#ff0000>Rival</color>", 44, 2, 61.25f, false};
    MenuEventComplete::secondPlace = {"SwiftOtter123", 12, 3, 62.5f, false};
    MenuEventComplete::thirdPlace = {"BoldFalcon007", 99, 4, 63.0f, false};
    MenuEventComplete::playerFinishPosition = 7;
    Game().SkydivingFinishTime = 119.9999f;
    Game().CoinsCollectedOnRun = 240;
    const int coins = SaveData::Coins();

    // Seventh place pays its prize beside the race's own coins; the XP shown is the prize's, as
    // this race gained none of its own.
    ASSERT_TRUE(Manager().eventsHubMenu);
    // The list is indexed from zero, so seventh place is entry 6. Reading the prize from the hub
    // keeps the expected amounts in step with its table.
    const MenuEventHub::Rewards prize = Manager().eventsHubMenu->GetEventRewardsList().at(6);
    const int earned = 240 + prize.coinRewards;
    const std::string earnedText = "+" + eng::culture::FormatThousands(earned);
    Manager().DisplayEventsCompleteMenu();
    ASSERT_EQ(Top(), "MenuEventComplete");
    EXPECT_EQ(SaveData::Coins(), coins + earned);
    EXPECT_EQ(Result().coinsEarnedText->Value(), earnedText);
    EXPECT_EQ(Result().xpEarnedText->Value(), "+" + eng::culture::FormatThousands(prize.xpRewards))
        << "only this race's XP";

    // The token counter's shop, and back: nothing more is paid.
    Result().EventTokensOnClick();
    ASSERT_EQ(Top(), "MenuEventShop");
    // Going back brings the result up a second time. The ledger is already used, so the balance
    // must stay, yet the text must still show what was earned.
    Shop().backButton->Click();
    ASSERT_EQ(Top(), "MenuEventComplete");
    EXPECT_EQ(SaveData::Coins(), coins + earned);
    EXPECT_EQ(Result().coinsEarnedText->Value(), earnedText);

    // The prize carries tokens, so its video doubles the tokens, once.
    ASSERT_GT(prize.tokenRewards, 0);
    // One video is offered at a time: the tokens' when the prize has tokens, the coins' otherwise.
    EXPECT_FALSE(Result().coinsPromoButton->GetObject().ActiveSelf());
    ASSERT_TRUE(Result().tokensPromoButton->GetObject().ActiveSelf());
    // This balance already includes the prize, so doubling adds the prize's tokens one more time.
    const int tokens = SaveData::EventTokens();
    Result().tokensPromoButton->Click();
    // Long enough for the advert to finish and hand over its reward, which the balance below
    // depends on.
    Step(6.0f);
    EXPECT_EQ(SaveData::EventTokens(), tokens + prize.tokenRewards);
    EXPECT_FALSE(Result().tokensPromoButton->GetObject().ActiveSelf());
    // Repeats the video's callback by hand, with its button already hidden. Neither the tokens nor
    // the count of watched adverts may move.
    Result().OnTokensPromoWatched();
    EXPECT_EQ(SaveData::EventTokens(), tokens + prize.tokenRewards) << "the video doubles once";
    EXPECT_EQ(SaveData::RewardedAdvertsWatched(), 1);

    // A prize without tokens offers the coins' video, which doubles the coins once.
    const int before = SaveData::Coins();
    // Pays straight away, although the ledger was used up above. The zero means no tokens, and the
    // 300 coins join the 240 collected on the run to make 540. One payment here and one from the
    // video give the 2 * 540 below.
    Result().ClaimReward({0, 300, 200});
    EXPECT_EQ(Result().coinsEarnedText->Value(), "+540");
    EXPECT_FALSE(Result().tokensPromoButton->GetObject().ActiveSelf());
    ASSERT_TRUE(Result().coinsPromoButton->GetObject().ActiveSelf());
    Result().coinsPromoButton->Click();
    Step(6.0f);
    EXPECT_EQ(SaveData::Coins(), before + 2 * 540);
    // As with the tokens, a second callback must find the doubling already used.
    Result().OnCoinsPromoWatched();
    EXPECT_EQ(SaveData::Coins(), before + 2 * 540) << "the video doubles once";
}

// Shows the result for each kind of place with the same three finishers. The player replaces
// whoever is stored for its step and nobody is shifted: at place 1 Rival disappears and
// SwiftOtter123 stays second. The markup in Rival's name must come out as typed.
TEST_F(EventRaceScreensTest, ThePlacesPutThePlayerOnItsStepOrBesideThePodiumWithNamesAsTheyAre) {
    StartGame(true);
    MenuEventComplete::firstPlace = {"<b>Rival</b>", 44, 2, 61.25f, false};
    MenuEventComplete::secondPlace = {"SwiftOtter123", 12, 3, 59.9996f, false};
    MenuEventComplete::thirdPlace = {"BoldFalcon007", 99, 4, 75.5f, false};
    Game().SkydivingFinishTime = 90.0f;
    struct Case {
        int place;
        const char* firstStep;
        const char* secondStep;
        const char* thirdStep;
    };
    const Case cases[] = {
        {1, "ME", "SwiftOtter123", "BoldFalcon007"},
        {2, "<b>Rival</b>", "ME", "BoldFalcon007"},
        {3, "<b>Rival</b>", "SwiftOtter123", "ME"},
        {17, "<b>Rival</b>", "SwiftOtter123", "BoldFalcon007"},
    };
    for (const Case& c : cases) {
        MenuEventComplete::playerFinishPosition = c.place;
        Manager().DisplayEventsCompleteMenu();
        const bool winner = c.place <= 3;
        EXPECT_EQ(Result().winnerHolder->ActiveSelf(), winner) << c.place;
        EXPECT_EQ(Result().loserHolder->ActiveSelf(), !winner) << c.place;
        // The winner and loser layouts each have their own three podium items, so the set that is
        // read has to match the holder that is active.
        MenuEventComplete::PodiumItem& first = winner ? Result().winnerFirstPlace : Result().loserFirstPlace;
        MenuEventComplete::PodiumItem& second =
            winner ? Result().winnerSecondPlace : Result().loserSecondPlace;
        MenuEventComplete::PodiumItem& third = winner ? Result().winnerThirdPlace : Result().loserThirdPlace;
        EXPECT_EQ(first.nameText->Value(), c.firstStep) << c.place;
        EXPECT_EQ(second.nameText->Value(), c.secondStep) << c.place;
        EXPECT_EQ(third.nameText->Value(), c.thirdStep) << c.place;
        for (MenuEventComplete::PodiumItem* item : {&first, &second, &third})
            if (item->nameText->Value() != "ME") {
                // A literal text is drawn character by character, so the tags in a name cannot
                // change how it looks.
                EXPECT_TRUE(item->nameText->Literal()) << "other players' names are never markup";
            }
        if (!winner) {
            // Place 17 is the one case outside the podium, which is why the number can be fixed
            // here.
            EXPECT_EQ(Result().loserPositionText->Value(), "17");
            EXPECT_EQ(Result().loserYourPlace.nameText->Value(), "ME");
            EXPECT_EQ(Result().loserYourPlace.timeText->Value(), "01:30.000");
            // The stored time is 59.9996. Rounding to milliseconds has to carry into the minutes,
            // giving 01:00.000 and not 00:60.000.
            EXPECT_EQ(second.timeText->Value(), "01:00.000");
            EXPECT_EQ(third.timeText->Value(), "01:15.500");
        }
        // No two podium characters, nor the player's, are the same.
        const std::set<int> ids{MenuEventComplete::firstPlace.characterId,
                                MenuEventComplete::secondPlace.characterId,
                                MenuEventComplete::thirdPlace.characterId, SaveData::CharacterSelected()};
        // A set drops duplicates, so a size of 4 means the four ids differ.
        EXPECT_EQ(ids.size(), 4u);
        // Clears the screens so that the next case opens the result anew with its own place.
        Manager().ClearToMainMenu(true, false);
    }
}

// Each purchase is tried with a balance that isolates one reason for its outcome: enough tokens,
// too few, no gems, or an item that is already owned.
TEST_F(EventRaceScreensTest, TheShopSellsWhatItsTokensCoverAndRefusesTheRest) {
    StartGame(true);
    SaveData::SetEventTokens(500);
    Manager().DisplayEventsShop();
    ASSERT_EQ(Top(), "MenuEventShop");
    EXPECT_EQ(Shop().eventTokensText->Value(), "500");
    // The crate takes the whole 500 and leads straight to the opening screen, so the stack is
    // cleared before the shop is used again.
    Shop().legendaryCrateBuyButton->Click();
    EXPECT_EQ(SaveData::EventTokens(), 0);
    EXPECT_EQ(Top(), "MenuSupplyDropOpening");
    Manager().ClearToMainMenu(true, false);

    Manager().DisplayEventsShop();
    // The balance changes while the shop is open, so the handler has to judge by the current
    // tokens and not by those it opened with.
    SaveData::SetEventTokens(49);
    const int boosts = SaveData::SkydivingBoosts();
    Shop().XPBuyOnClick();
    EXPECT_EQ(SaveData::EventTokens(), 49) << "refused";
    SaveData::SetGems(0);
    Shop().BoostBuyOnClick();
    EXPECT_EQ(SaveData::SkydivingBoosts(), boosts);
    // The video grants its boost without touching a balance, so it works with no gems, right after
    // the purchase was refused.
    Shop().BoostVideoWatched();
    EXPECT_EQ(SaveData::SkydivingBoosts(), boosts + 1);
    EXPECT_EQ(Shop().boosterAmountText->Value(), "Current Amount: " + std::to_string(boosts + 1));

    // The epic parachute of today's rotation, bought: its slot shows the blocker from then on and
    // a second press takes nothing.
    SaveData::SetEventTokens(1000);
    // Which parachute this is depends on today's date, so the test names none and expects only
    // that it is not yet unlocked.
    ASSERT_TRUE(Shop().epicParachuteBuyButton->GetObject().ActiveSelf());
    Shop().EpicParachuteBuyOnClick();
    EXPECT_EQ(SaveData::EventTokens(), 0);
    // Tokens are refilled so that the second press could be afforded. What refuses it is then the
    // unlocked parachute and not an empty balance.
    SaveData::SetEventTokens(1000);
    Shop().EpicParachuteBuyOnClick();
    EXPECT_EQ(SaveData::EventTokens(), 1000) << "already unlocked";
    // The slots are read after a reopening, which shows that the blocker comes from the save. The
    // rare slot must remain on sale.
    Manager().ClearToMainMenu(true, false);
    Manager().DisplayEventsShop();
    EXPECT_TRUE(Shop().epicParachuteBuyBlocker->ActiveSelf());
    EXPECT_FALSE(Shop().epicParachuteBuyButton->GetObject().ActiveSelf());
    EXPECT_TRUE(Shop().rareParachuteBuyButton->GetObject().ActiveSelf());
}

} // namespace
} // namespace fq
