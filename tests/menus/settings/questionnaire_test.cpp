// The country questionnaire and the age gate in the running game: when the questionnaire is
// due, its bounded country lookup, the countdown and both exits paying the reward; the age gate's
// slider and its confirmation.
#include "engine/ui/widgets/slider.h"
#include "menus/death/menu_death.h"
#include "menus/death/menu_death_new.h"
#include "menus/questionnaire/menu_age_verification.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "menus/questionnaire/questionnaire_option.h"
#include "menus/questionnaire/region_names.h"
#include "menus/settings/menu_options.h"
#include "menus/settings/settings_app.h"
#include "services/platform/gdpr_consent.h"
#include "services/platform/wf_admob.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fq::settingstest {
namespace {

struct QuestionnaireTest : SettingsApp {
    int rewards = 0;

    void StartDue() {
        // The remote file has to be written before Start(), which hands it to the new game; the
        // consent and the watched count need the running game and so follow it.
        Remote(R"({"QuestionnaireEnabled": "true"})");
        Start();
        World().gdpr->SetShowPersonalisedAds(true);
        SaveData::SetRewardedAdvertsWatched(1);
    }
    MenuQuestionnaire& Q() { return *MenuQuestionnaire::Instance(); }
    // Show() opens the questionnaire without asking ShouldShowQuestionnaire(): the loops below
    // open it again although their first pass has marked it as shown.
    void ShowIt() {
        Q().Show([this] { ++rewards; });
    }
    std::string Row(int index) { return TextOf(Q().options[static_cast<size_t>(index)]->optionNameText); }
};

TEST_F(QuestionnaireTest, IsDueOnlyWithEveryConditionMet) {
    StartDue();
    EXPECT_TRUE(Q().ShouldShowQuestionnaire());
    // Each entry breaks one condition and the loop then restores all four, so every pass starts
    // from a due questionnaire and tests one cause alone.
    const std::function<void()> breakers[] = {
        [&] { World().gdpr->SetShowPersonalisedAds(false); },
        [&] { SaveData::SetRewardedAdvertsWatched(0); },
        [&] { World().settings.systemLanguage = "fr_FR.UTF-8"; },
        [&] { SaveData::SetShownQuestionnaire(true); },
    };
    for (size_t i = 0; i < std::size(breakers); ++i) {
        SCOPED_TRACE(i);
        breakers[i]();
        EXPECT_FALSE(Q().ShouldShowQuestionnaire());
        World().gdpr->SetShowPersonalisedAds(true);
        SaveData::SetRewardedAdvertsWatched(1);
        World().settings.systemLanguage = "English";
        SaveData::SetShownQuestionnaire(false);
    }
    // The switch comes from the remote file given at start, so turning it off takes a new file and
    // a new game. Consent and the watched count are set again so that the switch is the one thing
    // left against it.
    Remote(R"({"QuestionnaireEnabled": "false"})");
    Start();
    World().gdpr->SetShowPersonalisedAds(true);
    SaveData::SetRewardedAdvertsWatched(1);
    EXPECT_FALSE(Q().ShouldShowQuestionnaire());
}

TEST_F(QuestionnaireTest, WithNoLookupHostItFallsBackAtOnceAndCountsDownToTheCloseButton) {
    StartDue();
    World().settings.countryLookupHost.clear();
    ShowIt();
    EXPECT_TRUE(SaveData::ShownQuestionnaire());
    EXPECT_TRUE(Q().IsPanelShowing());
    Step(0.05f);
    EXPECT_TRUE(Shows(Q().panel));
    EXPECT_EQ(Row(0), "United States of America");
    EXPECT_EQ(Row(3), "India");
    EXPECT_EQ(Row(4), "Other / Prefer not to say");
    EXPECT_TRUE(SaveData::IsoCountryCode().empty());
    EXPECT_EQ(TextOf(Q().timerText), "30 seconds remaining");
    EXPECT_FALSE(ButtonShows(Q().closeButton));

    Q().CloseOnClick(); // refused during the countdown
    EXPECT_EQ(rewards, 0);
    // About 19.9 s are left after this step and the text says 20, so the seconds are not cut down
    // to the whole number below.
    Step(10.0f);
    EXPECT_EQ(TextOf(Q().timerText), "20 seconds remaining");
    Step(20.5f);
    EXPECT_TRUE(ButtonShows(Q().closeButton));
    Click(Q().closeButton);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Q().IsPanelShowing());
    EXPECT_EQ(Events("Questionnaire"),
              (std::vector<std::vector<std::string>>{{"Action=Started"}, {"Action=Closed"}}));
}

TEST_F(QuestionnaireTest, TheEndOfRunVideoButtonsOfferItInTheVideosPlaceAndPayOnClose) {
    struct Case {
        const char* name;
        std::function<void(NMenuManager&)> click;
        std::function<bool(const GameData&)> claimed;
    };
    const Case cases[] = {
        {"double coins", [](NMenuManager& m) { m.deathMenu->DoubleCoinsOnClick(); },
         [](const GameData& g) { return g.ClaimedDoubleCoinsThisRun; }},
        {"new double coins", [](NMenuManager& m) { m.menuDeathNew->DoubleCoinOnClick(); },
         [](const GameData& g) { return g.ClaimedDoubleCoinsThisRun; }},
        {"new double XP", [](NMenuManager& m) { m.menuDeathNew->DoubleXpOnClick(); },
         [](const GameData& g) { return g.ClaimedDoubleXpThisRun; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartDue();
        World().settings.countryLookupHost.clear();
        ASSERT_TRUE(Manager().deathMenu && Manager().menuDeathNew);
        c.click(Manager());
        EXPECT_TRUE(Q().IsPanelShowing());
        EXPECT_FALSE(World().adverts->Rewarded().Attempting()); // no video requested
        Step(31.0f);
        EXPECT_FALSE(c.claimed(*World().game));
        Click(Q().closeButton);
        EXPECT_TRUE(c.claimed(*World().game));
        // StartDue() set the count to 1, and the payment through the questionnaire adds one.
        EXPECT_EQ(SaveData::RewardedAdvertsWatched(), 2);
        // Once per installation: the next press asks for the video.
        c.click(Manager());
        EXPECT_FALSE(Q().IsPanelShowing());
        // The cases share one data folder, so the shown mark is cleared and saved here; otherwise
        // the next game would load it and the questionnaire would not be due.
        SaveData::SetShownQuestionnaire(false);
        SaveData::SaveAll();
    }
}

TEST_F(QuestionnaireTest, ALookupThatNeverAnswersTimesOutToTheFallback) {
    // A server that accepts and then says nothing.
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    // The zeroed address leaves the port at 0, which lets the kernel pick a free one;
    // getsockname() then reads it back for the lookup host below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The kernel completes connections for a listening socket on its own, so the lookup can
    // connect and wait though accept() is never called.
    ASSERT_EQ(::listen(server, 4), 0);
    socklen_t length = sizeof address;
    ::getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);

    StartDue();
    World().settings.countryLookupHost = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // Long enough that the first steps never reach it on a busy machine or under the sanitizers.
    Q().lookupTimeout = 3.0;
    ShowIt();
    Step(0.2f);
    EXPECT_FALSE(Q().downloadedRegionInfo);
    EXPECT_FALSE(Shows(Q().panel));
    EXPECT_TRUE(Shows(Q().advertBlocker));
    // The sleep lets real time pass along with the game time of the frames. A thousand passes give
    // at least 10 s of the one and about 16.7 s of the other, well past the 3 s limit. The server
    // is closed only after the loop, so that a dropped connection cannot end the lookup early.
    for (int frame = 0; frame < 1000 && !Q().downloadedRegionInfo; ++frame) {
        ::usleep(10000);
        app->Frame(1.0f / 60.0f);
    }
    ::close(server);
    // The flag is set after a timeout too: it tells that the lookup is over, not that a country
    // was found.
    ASSERT_TRUE(Q().downloadedRegionInfo);
    Step(0.05f);
    EXPECT_TRUE(Shows(Q().panel));
    EXPECT_EQ(Row(3), "India");
    EXPECT_TRUE(SaveData::IsoCountryCode().empty());
}

// Replies as the lookup hands them over: what is kept, what row 3 reads and what it submits as.
TEST_F(QuestionnaireTest, OnlyAKnownTwoLetterCodeIsKept) {
    struct Case {
        bool succeeded;
        std::string body, saved, row3, answer;
    };
    const Case cases[] = {
        {true, "GB", "GB", "United Kingdom", "UnitedKingdom"},
        {true, " gb\n", "GB", "United Kingdom", "UnitedKingdom"},
        {true, "US", "US", "India", "India"}, // already offered
        {true, "XX", "", "India", "India"},
        {true, "xx", "", "India", "India"},
        {true, "<html>Bad gateway</html>", "", "India", "India"},
        {true, "ZZ", "", "India", "India"},
        {false, "GB", "", "India", "India"},
    };
    StartDue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Cleared so that a code kept by the case before cannot pass for this one's.
        SaveData::SetIsoCountryCode("");
        // The reply is handed over directly, with no network. " gb\n" is trimmed and put in
        // capitals to give GB, which row 3 then shows as United Kingdom. US is saved too, but row
        // 0 already offers it, so row 3 stays India.
        Q().TakeLookupReply(c.succeeded, c.body);
        EXPECT_EQ(SaveData::IsoCountryCode(), c.saved);
        // The saved code is what the next questionnaire starts from; with none it looks again
        // and, with no host, falls back.
        ShowIt();
        Step(0.05f);
        EXPECT_EQ(Row(3), c.row3);
        Q().options[3]->SelectOnClick();
        Click(Q().submitButton);
        // The answer sent is not the row's text: United Kingdom goes out as UnitedKingdom, and
        // United States of America as UnitedStates.
        EXPECT_EQ(Events("Questionnaire").back(),
                  (std::vector<std::string>{"Action=Answered", "value=" + c.answer}));
    }
}

TEST_F(QuestionnaireTest, SubmittingPaysOnceAndSendsThePickOrOther) {
    StartDue();
    SaveData::SetIsoCountryCode("FR");
    // Picks are row numbers from 0, and -1 submits without a pick, which is sent as Other just as
    // row 4 is. With FR saved, France stands in row 2.
    for (const auto& [pick, answer] :
         {std::pair{-1, "Other"}, std::pair{0, "UnitedStates"}, std::pair{1, "Brazil"},
          std::pair{2, "France"}, std::pair{4, "Other"}}) {
        SCOPED_TRACE(answer);
        rewards = 0;
        ShowIt();
        Step(0.05f);
        // An alpha of 51 in 255 is 20 percent. The dimmed button still submits, as the pass with
        // -1 shows.
        EXPECT_EQ(Q().submitButtonText->color, eng::PackRgba(255, 255, 255, 51)) << "dimmed until a pick";
        if (pick >= 0) {
            Q().options[static_cast<size_t>(pick)]->SelectOnClick();
            EXPECT_EQ(Q().submitButtonText->color, eng::PackRgba(255, 255, 255));
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(Shows(Q().options[static_cast<size_t>(i)]->selectedCheckbox), i == pick) << i;
        }
        Click(Q().submitButton);
        Click(Q().submitButton); // a second press after closing pays nothing more
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(Events("Questionnaire").back()[1], std::string("value=") + answer);
    }
}

TEST(RegionNames, KnowsCodesInEitherCaseAndNothingElse) {
    EXPECT_EQ(FindRegion("gb")->englishName, "United Kingdom");
    EXPECT_EQ(FindRegion("IN")->englishName, "India");
    EXPECT_EQ(FindRegion("ZW")->code, "ZW");
    // FindRegion() does not trim or shorten its input: a wrong length, a digit, a space inside or
    // an unknown pair of letters finds nothing.
    for (const char* bad : {"", "G", "GBR", "XX", "1A", "g b"})
        EXPECT_FALSE(FindRegion(bad)) << bad;
}

TEST(AgeForSliderValue, RoundsHalfToEvenWithinNineAndAHundred) {
    // 0.125 stands for 12.5 and rounds to the even 12, while 0.135 stands for 13.5 and rounds to
    // 14. 0.05 would give 5 and is raised to the minimum of 9.
    for (const auto& [value, age] :
         {std::pair{0.0f, 9}, std::pair{0.05f, 9}, std::pair{0.125f, 12}, std::pair{0.135f, 14},
          std::pair{0.5f, 50}, std::pair{0.99f, 99}, std::pair{1.0f, 100}})
        EXPECT_EQ(AgeForSliderValue(value), age) << value;
}

TEST_F(QuestionnaireTest, TheAgeGateWaitsForAPickThenLeavesForTheScreenBelow) {
    Start();
    Manager().DisplaySettingsMenu();
    MenuAgeVerification& gate = *Manager().ageVerificationMenu;
    Manager().PushMenu(&gate);
    EXPECT_EQ(TextOf(gate.currentYearText), "--");
    EXPECT_FALSE(ButtonShows(gate.okButton));
    EXPECT_TRUE(Shows(gate.invalidOkButton));
    // Called directly because the OK button is hidden: the gate itself also has to refuse while
    // there is no pick.
    gate.OkOnClick();
    EXPECT_EQ(Top(), "MenuAgeVerification") << "no age picked yet";
    gate.OnBackButtonPressed();
    EXPECT_EQ(Top(), "MenuAgeVerification");

    gate.ageSlider->SetValue(1.0f);
    EXPECT_EQ(TextOf(gate.currentYearText), "100+");
    gate.ageSlider->SetValue(0.5f);
    EXPECT_EQ(TextOf(gate.currentYearText), "50");
    EXPECT_TRUE(ButtonShows(gate.okButton));
    EXPECT_FALSE(Shows(gate.invalidOkButton));
    Click(gate.okButton);
    EXPECT_EQ(Top(), "MenuOptions");
    EXPECT_TRUE(Manager().menuSettings->IsPanelShowing());

    // Shown again, the gate starts over: the reset is no pick.
    Manager().PushMenu(&gate);
    EXPECT_EQ(TextOf(gate.currentYearText), "--");
    EXPECT_FALSE(gate.ageSelected.has_value());
}

} // namespace
} // namespace fq::settingstest
