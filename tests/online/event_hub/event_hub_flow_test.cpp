// The event hub in the whole game, headless: the main menu's event button, the carousel, the
// leaderboard's rows and its loading state, the offline path and the daily invitation.
#include "app/application.h"
#include "engine/engine.h"
#include "engine/io/http_client.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/darkening_probe.h"
#include "menus/hub/menu_main2_new.h"
#include "online/backend/velmont_manager.h"
#include "online/events/event_hub_rules.h"
#include "online/events/event_no_internet_popup.h"
#include "online/events/event_widgets.h"
#include "online/events/menu_event_hub.h"
#include "online/skydive/skydive_ai.h"
#include "platform/temp_folder.h"
#include "player/input/input_manager.h"
#include "progression/inbox/inbox_data.h"
#include "state/game_data.h"
#include "state/save_data.h"
#include "velmont/server.h"

#include <arpa/inet.h>
#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fq {
namespace {

// A port that takes connections and never answers them: a silent server.
struct SilentPort {
    int fd = -1;
    // Nothing ever calls accept. The kernel completes the handshake for connections in the
    // backlog, so a client connects and sends its request, then waits for a reply that does not
    // come.
    bool Listen(int port) {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        // The port was in use by the backend a moment ago. Without SO_REUSEADDR, connections of
        // that server still lingering in the kernel could make bind fail.
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // True only when both bind and listen succeed. The descriptor stays in fd either way, so
        // the destructor closes it after a failure too.
        return bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(fd, 8) == 0;
    }
    ~SilentPort() {
        if (fd >= 0)
            close(fd);
    }
};

// Each test gets its own folder, backend and options, but SetUp does not create the application: a
// test may change the options first and then call Start. Members are destroyed in reverse order,
// so the folder outlives the server and the application that keep files in it.
struct EventHubApp : ::testing::Test {
    platformtest::TempFolder folder;
    std::unique_ptr<velmont::Server> server;
    // Atomic because the server reads it through its clock callback while a test may move it
    // forward. It has to agree with options.now, or game and backend would disagree about the
    // current week.
    std::atomic<int64_t> serverNow{1798534800}; // the game's calendar below: 2026-12-29 09:00 UTC
    std::unique_ptr<Application> app;
    AppOptions options;

    void SetUp() override {
        // The game talks to a backend of its own on a loopback port.
        velmont::ServerSettings settings;
        settings.database = folder.path / "server.db";
        // The server asks for the time through this callback, so adding to serverNow moves the
        // backend's calendar without any waiting. It captures the fixture, which therefore has to
        // outlive the server.
        settings.now = [this] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(serverNow.load()));
        };
        server = std::make_unique<velmont::Server>(settings);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        // The port is read only after Start has succeeded, since the settings name none and the
        // server has it once it listens.
        options.backendUrl = "http://127.0.0.1:" + std::to_string(server->Port());
        options.dataDir = (folder.path / "data").string();
        options.display = Display::None;
        options.silent = true;
        options.seed = 5;
        options.memoryMb = 4096;
        options.now = eng::DateTime::FromParts(2026, 12, 29, 9, 0, 0);
        options.prefsFile = (folder.path / "prefs.json").string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any application can read it. CompletedEventOnboarding keeps the
        // first-visit hint away; the hint's own test writes the file again without it.
        std::ofstream(options.prefsFile)
            << R"({"CompletedTutorial": 1, "OnboardingStage": 14, "FirstPlay": 1, "NumberOfRuns": 3,
                  "CompletedEventOnboarding": 1})";
    }
    // Can be called more than once in a test: the old application is destroyed before the next one
    // is created from the options as they are then, which is how the tests play a restart.
    void Start() {
        app.reset();
        std::string error;
        app = Application::Create(options, error);
        ASSERT_TRUE(app) << error;
        // At most 600 frames, or ten seconds of game time, so a game that never reaches the main
        // menu fails at the assertion below and does not hang the run.
        for (int i = 0; i < 600 && !(Active() == "main" && NMenuManager::Manager()); ++i)
            app->Frame(1.0f / 60.0f);
        ASSERT_EQ(Active(), "main");
        Step(4.0f); // the preloader
        // Running out of frames here is not a failure. The test that starts with the backend down
        // relies on that and checks for itself that no events came.
        for (int i = 0; i < 600 && !VelmontManager::Instance()->HasLoadedEvents(); ++i)
            app->Frame(1.0f / 60.0f);
    }
    // The application goes first, while its backend still answers. The server pointer is null if a
    // test dropped the server and ended before making a new one.
    void TearDown() override {
        app.reset();
        if (server)
            server->Stop();
    }
    std::string Active() {
        eng::Scene* scene = app->Engine().Scenes().Active();
        return scene ? scene->Name() : "";
    }
    // Advances the game in fixed frames of a sixtieth of a second, so timings do not depend on the
    // machine: Step(0.2f) is about 12 frames, however long they take to run.
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
            app->Frame(1.0f / 60.0f);
    }
    NMenuManager& Manager() { return *NMenuManager::Manager(); }
    MenuEventHub& Hub() { return *Manager().eventsHubMenu.Get(); }
    std::string Top() {
        IMenu* top = Manager().Top();
        return top ? top->ScreenName() : "";
    }
    // A failed ASSERT returns from this helper only, not from the test that called it. The test is
    // marked as failed but goes on with its next line.
    static void Click(const eng::Ref<eng::ui::Button>& button) {
        ASSERT_TRUE(button.Get());
        button->Click();
    }
    void OpenHub() {
        Click(Manager().menuMain2New->eventsHubButton);
        Step(2.0f); // the reveal
        ASSERT_EQ(Top(), "MenuEventHub");
    }
    // A missing object counts as not shown, so an EXPECT_FALSE on this also passes when the
    // reference is empty.
    static bool Shows(const eng::Ref<eng::Object>& object) { return object && object->ActiveInHierarchy(); }
    int Invites() {
        int n = 0;
        for (const InboxData::Data& message : InboxData::InboxSaveData())
            n += message.type == InboxItemType::EventInvite;
        return n;
    }
};

TEST_F(EventHubApp, TheEventButtonOpensTheHubOnSkydivingAndTheCarouselWraps) {
    Start();
    OpenHub();
    MenuEventHub& hub = Hub();
    EXPECT_EQ(hub.CentreEvent()->eventType, GameData::EventTypeEnum::SkyDiving);
    EXPECT_TRUE(Shows(hub.centreActiveEventHolder));
    EXPECT_FALSE(Shows(hub.centreFrontCover)) << "revealed";
    ASSERT_EQ(hub.navDotsList.size(), 5u);

    // The hub opens at index 1, so count steps to the right must end at 1 again. With five events
    // the path is 1, 2, 3, 4, 0, 1.
    const int count = static_cast<int>(hub.eventDataList.size());
    for (int i = 0; i < count; ++i) {
        Click(hub.navigateRightButton);
        // If this second press were taken as well, each round would move two cards and the final
        // index would no longer prove the wrap.
        Click(hub.navigateRightButton); // ignored: one scroll at a time
        // Long enough for the scroll to finish; a press that comes while it still runs is dropped,
        // as the line above relies on.
        Step(1.2f);
    }
    EXPECT_EQ(hub.scrollIndex, 1) << "a full turn to the right comes back";
    // Two steps left from index 1 go to 0 and then to count - 1.
    for (int i = 0; i < 2; ++i) {
        Click(hub.navigateLeftButton);
        Step(1.2f);
    }
    EXPECT_EQ(hub.scrollIndex, count - 1) << "left from the first wraps to the last";
    // Checks every dot, not just the lit one, so a dot left on from an earlier position fails too.
    for (size_t i = 0; i < hub.navDotsList.size(); ++i)
        EXPECT_EQ(Shows(hub.navDotsList[i]->activeDot), static_cast<int>(i) == count - 1) << i;

    ASSERT_TRUE(InputManager::Instance());
    InputManager::Instance()->OnTouchSwipe(Swipe::SwipeDirection::Right);
    Step(1.2f);
    EXPECT_EQ(hub.scrollIndex, count - 2) << "a swipe to the right shows the previous event";

    // A coming-soon card offers notify-me once.
    for (int i = 0; i < count && (hub.CentreEvent()->eventType == GameData::EventTypeEnum::None ||
                                  hub.CentreEvent()->eventType == GameData::EventTypeEnum::SkyDiving);
         ++i) {
        // Steps on until the centre is neither skydiving nor the card that is no event. One full
        // turn is the limit, so a list without a coming-soon event ends the loop and fails below.
        Click(hub.navigateRightButton);
        Step(1.2f);
    }
    EXPECT_TRUE(Shows(hub.centreComingSoonEventHolder));
    ASSERT_TRUE(hub.notifyMeButton->GetObject().ActiveInHierarchy());
    Click(hub.notifyMeButton);
    EXPECT_TRUE(hub.CentreEvent()->HasClickedNotify());
    EXPECT_FALSE(hub.notifyMeButton->GetObject().ActiveInHierarchy());
}

TEST_F(EventHubApp, TheCardThatIsNoEventTakesNoNotifyMe) {
    Start();
    OpenHub();
    MenuEventHub& hub = Hub();
    // Left of the first event lies the card that is no event; the coming-soon card before it
    // leaves its notify-me button under the cover.
    for (int i = 0; i < 8 && hub.CentreEvent()->eventType != GameData::EventTypeEnum::None; ++i) {
        Click(hub.navigateLeftButton);
        Step(1.2f);
    }
    ASSERT_EQ(hub.CentreEvent()->eventType, GameData::EventTypeEnum::None);
    ASSERT_TRUE(Shows(hub.centreFrontCover));
    // This is the state under test: the cover shows and the button beneath it is still active.
    // Were the button hidden, the click below would prove nothing.
    ASSERT_TRUE(hub.notifyMeButton->GetObject().ActiveInHierarchy());
    // Click presses the button directly, without a touch that the cover could catch, so it is the
    // handler itself that has to ignore the None card.
    Click(hub.notifyMeButton);
    EXPECT_FALSE(hub.CentreEvent()->HasClickedNotify());
    EXPECT_TRUE(hub.notifyMeButton->GetObject().ActiveInHierarchy());
}

TEST_F(EventHubApp, TheFirstVisitsHintHoldsTheCarouselAndItsPlayStartsTheTutorialRace) {
    // Replaces the prefs from SetUp and has to come before Start. CompletedEventOnboarding is left
    // out, which makes this the first visit and brings up the hint.
    std::ofstream(options.prefsFile) << R"({"CompletedTutorial": 1, "OnboardingStage": 14, "FirstPlay": 1,
                                           "NumberOfRuns": 3, "XP": 5000})";
    Start();
    OpenHub();
    MenuEventHub& hub = Hub();
    ASSERT_TRUE(hub.TutorialShowing());
    // The hint and the event it is about stand above the darkening over the rest of the hub.
    const MenuTopBar& bar = *hub.topBar.Get();
    ASSERT_TRUE(bar.IsTutorialDarkenActive());
    eng::Object& centre = hub.centreCardTransform->GetObject();
    // These three must be lifted above the darkening; the shop and close buttons checked
    // afterwards must stay below it.
    for (eng::Object* lit :
         {&hub.eventHubTutorialPlayButton->GetObject(), &centre, &hub.centreEventTitleText->GetObject()})
        EXPECT_TRUE(test::AboveTheDarkening(bar, *lit)) << lit->Name();
    EXPECT_FALSE(test::AboveTheDarkening(bar, hub.eventShopButton->GetObject()));
    EXPECT_FALSE(test::AboveTheDarkening(bar, hub.closeButton->GetObject()));
    InputManager::Instance()->OnTouchSwipe(Swipe::SwipeDirection::Left);
    Step(1.2f);
    EXPECT_EQ(hub.scrollIndex, 1) << "no swiping while the hint shows";
    Click(hub.navigateRightButton); // shaded, not covered: still pressable
    Step(1.2f);
    EXPECT_EQ(hub.scrollIndex, 1) << "the arrows hold too";
    // The flag is static and may hold a value from earlier, so it is cleared to make sure that the
    // true seen below comes from this click.
    SkydiveAI::isTutorialEvent = false;
    Click(hub.eventHubTutorialPlayButton);
    EXPECT_TRUE(SaveData::CompletedEventOnboarding());
    EXPECT_TRUE(SkydiveAI::isTutorialEvent);
    EXPECT_EQ(Manager().World().game->EventType, GameData::EventTypeEnum::SkyDiving);
    EXPECT_FALSE(hub.TutorialShowing());
    // Static state outlives the fixture, so it is put back for the tests that run after this one
    // in the same process.
    SkydiveAI::isTutorialEvent = false;
}

TEST_F(EventHubApp, LeaderboardRowsShowOutsideNamesLiterallyAndColourByIndex) {
    Start();
    OpenHub();
    MenuEventHub& hub = Hub();
    // Must be set before the rows are filled in, since a row is recognised as the player's own by
    // comparing its id with this one.
    SaveData::SetVelmontUserId("me-123");
    hub.LeaderboardsOnClick();
    // Rows are handed over directly, out of order, in place of a backend reply. Sorted, they are
    // Bob with 65 s, Eve with 70.2 s, the player with 80 s and last the row without a time.
    hub.PopulateLeaderboardList({{"a", "<b>Eve</b>;12", 70.2f},
                                 {"b", "", 0.0f},
                                 {"me-123", "Someone Else;40", 80.0f},
                                 {"c", "Bob:7", 65.0f}});
    EXPECT_FALSE(hub.animating);
    EXPECT_FALSE(Shows(hub.leaderboardLoadingObject));
    EXPECT_TRUE(Shows(hub.leaderboardScrollHolder));
    ASSERT_EQ(hub.pooledLeaderboardItems.size(), 4u);
    auto row = [&](size_t i) -> EventLeaderboardItem& { return *hub.pooledLeaderboardItems[i].Get(); };
    EXPECT_EQ(row(0).userNameText->Value(), "Bob");
    EXPECT_EQ(row(0).userLevelText->Value(), "7");
    EXPECT_EQ(row(0).userTimeText->Value(), "01:05.000");
    EXPECT_EQ(row(1).userNameText->Value(), "<b>Eve</b>");
    EXPECT_TRUE(row(1).userNameText->Literal()) << "another player's name is never read for markup";
    // The id matches the player's, so the name and level sent with the row are passed over and ME
    // is shown.
    EXPECT_EQ(row(2).userNameText->Value(), "ME");
    // The player's own row is plain white, which is why index 2 is missing from the alternating
    // colours checked below.
    EXPECT_EQ(row(2).backgroundImage->color, 0xFFFFFFFFu);
    EXPECT_EQ(row(2).positionText->Value(), "#3");
    EXPECT_FALSE(row(3).userNameText->Value().empty()) << "a row without a name gets a made-up one";
    EXPECT_EQ(row(3).userTimeText->Value(), "--:--.--");
    EXPECT_EQ(row(0).backgroundImage->color, EventRowColour(0));
    EXPECT_EQ(row(1).backgroundImage->color, EventRowColour(1));
    EXPECT_EQ(row(3).backgroundImage->color, EventRowColour(3));

    // Back closes the panel, not the hub.
    Manager().Top()->OnBackButtonPressed();
    EXPECT_EQ(Top(), "MenuEventHub");
    EXPECT_FALSE(Shows(hub.centreLeaderboardsHolder));
}

TEST_F(EventHubApp, TheWeeksBoardArrivesFromTheBackendWithItsCountdown) {
    Start();
    OpenHub();
    MenuEventHub& hub = Hub();
    Click(hub.leaderboardsOpenButton);
    EXPECT_TRUE(hub.animating) << "loading";
    // The reply comes over a real socket, so frames are run until the loading state ends, 600 at
    // most.
    for (int i = 0; i < 600 && hub.animating; ++i)
        app->Frame(1.0f / 60.0f);
    EXPECT_FALSE(hub.animating);
    EXPECT_FALSE(Shows(hub.leaderboardLoadingObject));
    Step(1.5f);
    // rfind with position 0 can match only at the very start, so this is a test for the prefix;
    // the rest depends on the time left.
    EXPECT_EQ(hub.leaderboardsEndTimerText->Value().rfind("Ends in ", 0), 0u)
        << hub.leaderboardsEndTimerText->Value();
}

TEST_F(EventHubApp, WhenTheWeekEndsUnderTheOpenBoardTheNewWeeksRowsReplaceTheOld) {
    Start();
    // Gives this week's board exactly one row, which must be gone after the week has changed. The
    // second of frames that follows lets the request reach the backend before the board is opened.
    VelmontManager::Instance()->SubmitEventScore(GameData::EventTypeEnum::SkyDiving, 40.0f);
    Step(1.0f);
    OpenHub();
    MenuEventHub& hub = Hub();
    Click(hub.leaderboardsOpenButton);
    for (int i = 0; i < 600 && hub.animating; ++i)
        app->Frame(1.0f / 60.0f);
    ASSERT_EQ(hub.pooledLeaderboardItems.size(), 1u) << "this week's time";
    const eng::DateTime weekEnd = hub.eventEndDate;

    constexpr int64_t kWeek = 7 * 24 * 3600;
    // Both clocks have to move by the same 604,800 seconds: the server's decides which week's rows
    // it returns, the game's decides when the countdown runs out.
    serverNow += kWeek;
    app->Calendar()->Move(static_cast<double>(kWeek));
    Step(4.0f);
    EXPECT_FALSE(hub.animating);
    // Nobody has a time in the new week, so a board that was really fetched again is empty.
    EXPECT_TRUE(hub.pooledLeaderboardItems.empty()) << "the old week's time still shows";
    EXPECT_EQ(hub.eventEndDate.milliseconds - weekEnd.milliseconds, kWeek * 1000) << "the countdown's end";
}

TEST_F(EventHubApp, ASilentServerDoesNotLockTheHub) {
    Start();
    OpenHub();
    MenuEventHub& hub = Hub();
    // The backend goes quiet: its port still takes connections but nothing answers.
    const int port = server->Port();
    server->Stop();
    SilentPort silent;
    ASSERT_TRUE(silent.Listen(port));
    Click(hub.leaderboardsOpenButton);
    EXPECT_TRUE(Shows(hub.centreLeaderboardsHolder));
    // One second past the hub's own limit for waiting, so it is the limit that ends the loading
    // state and not an answer.
    Step(MenuEventHub::kLeaderboardGiveUp + 1.0f);
    EXPECT_FALSE(hub.animating) << "the loading state ends";
    EXPECT_FALSE(Shows(hub.leaderboardLoadingObject));
    // The first back closes the leaderboard panel, the second leaves the hub.
    Manager().Top()->OnBackButtonPressed();
    Manager().Top()->OnBackButtonPressed();
    EXPECT_EQ(Top(), "MenuMain2New") << "the hub can be left";
}

TEST_F(EventHubApp, WithoutInternetTheHubStepsAsideAndThePopupSaysWhy) {
    Start();
    // Switched off only after Start has had the time to load the events, so what keeps the hub
    // shut here is the missing network, hence the default text.
    app->Http().SetNetworkEnabled(false);
    Click(Manager().menuMain2New->eventsHubButton);
    Step(0.2f);
    EXPECT_EQ(Top(), "MenuMain2New");
    EventNoInternetPopup* popup = EventNoInternetPopup::Instance();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->Showing());
    EXPECT_EQ(popup->noInternetText->Value(), EventNoInternetPopup::kDefaultText);
}

TEST_F(EventHubApp, ABackendThatWasDownAtTheStartIsAskedAgainWhenTheHubIsWanted) {
    // The backend is down while the game starts: the registration fails and no events come.
    velmont::ServerSettings settings;
    settings.database = folder.path / "server.db";
    // The later server takes over the same port and database. The port has to match because the
    // game keeps the address it was started with, and it must be read before the server is
    // destroyed.
    settings.port = server->Port();
    server->Stop();
    server.reset();
    // With no backend the wait for events runs through all of its 600 frames, and Start still
    // returns normally.
    Start();
    ASSERT_FALSE(VelmontManager::Instance()->HasLoadedEvents());
    Click(Manager().menuMain2New->eventsHubButton);
    Step(0.2f);
    EXPECT_EQ(Top(), "MenuMain2New");
    EventNoInternetPopup* popup = EventNoInternetPopup::Instance();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->noInternetText->Value(), "Events loading not yet completed. Please try again soon");
    Step(2.0f);
    popup->Hide();

    // It is back: trying again soon, as the popup says, finds the events.
    server = std::make_unique<velmont::Server>(settings);
    std::string error;
    ASSERT_TRUE(server->Start(error)) << error;
    // This press does not open the hub yet, as the events are still missing. It sets off a new
    // request, whose answer the loop below waits for; the press inside OpenHub then gets in.
    Click(Manager().menuMain2New->eventsHubButton);
    Step(0.2f);
    EXPECT_EQ(Top(), "MenuMain2New");
    for (int i = 0; i < 600 && !VelmontManager::Instance()->HasLoadedEvents(); ++i)
        app->Frame(1.0f / 60.0f);
    Step(2.0f);
    popup->Hide();
    OpenHub();
}

TEST_F(EventHubApp, TheInvitationArrivesOnceADay) {
    Start();
    EXPECT_EQ(Invites(), 1);
    // Later starts get no prefs file but keep the same data folder, so the second start is a
    // return to the same save.
    options.prefsFile.clear();
    Start();
    EXPECT_EQ(Invites(), 1) << "the same day";
    // Only about fifteen hours after the first start, yet past midnight: the calendar day decides,
    // not a span of 24 hours.
    options.now = eng::DateTime::FromParts(2026, 12, 30, 0, 5, 0);
    Start();
    EXPECT_EQ(Invites(), 2) << "the next day";
}

} // namespace
} // namespace fq
