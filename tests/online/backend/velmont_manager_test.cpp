// The backend manager over a canned server: the first start (name, registration, both lists),
// a registration reply that names no user, gifts turned into inbox messages, the weekly best
// that decides whether a time is posted and the week it goes to, and a start without network that waits for
// it.
#include "canned_server.h"
#include "engine/core/clock.h"
#include "online/backend/velmont.h"
#include "online/backend/velmont_manager.h"
#include "progression/inbox/inbox_data.h"
#include "state/save_data.h"
#include "state/secret_store.h"
#include "state/state_fixture.h"

#include <gtest/gtest.h>
#include <map>

namespace fq {
namespace {

// Plays whole sessions of VelmontManager against the canned server, with a simulated clock and
// with secrets kept in a map that tests can look into. The fixture fills in the services, connects
// them and then asks for the manager. A test sets replies, calls the manager, pumps frames until a
// request or a state appears, and compares what the server saw with what SaveData and InboxData
// hold. The manager, the token, the address and the saved data are reached through statics, so the
// fixture sets them up and its destructor takes its own objects out again.
class MemorySecrets final : public SecretStore {
public:
    // A missing key gives nullopt while a stored empty text comes back as empty text. The map
    // looks up by std::string, so the view is copied first.
    std::optional<std::string> Get(std::string_view key) const override {
        const auto it = values.find(std::string(key));
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void Set(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }
    void Delete(std::string_view key) override { values.erase(std::string(key)); }
    std::map<std::string, std::string> values;
};

// Only event 3 has the weekly slug. Its week, 5 to 12 January, contains the fixture's clock, and
// its one default entry is the row "d" of the leaderboard test.
constexpr const char* kWeeklyEvents =
    R"({"events":[{"id":2,"slug":"other"},{"id":3,"slug":"skydiving-weekly","start_date":"2026-01-05T00:00:00Z",
        "end_date":"2026-01-12T00:00:00Z","default_entries":[{"user_id":"d","user_data":"Dee;3","score":99}]}]})";

struct ManagerTest : test::StateFixture {
    test::CannedServer server;
    test::PumpedEngine pump;
    // Noon on 6 January lies inside the week of kWeeklyEvents; the test of an ended week moves on
    // from here.
    eng::SimulatedClock clock{eng::MakeCalendarTime(2026, 1, 6, 12, 0)};
    MemorySecrets secrets;
    VelmontServices services;
    std::vector<std::string> notifications;
    VelmontManager* manager = nullptr;

    ManagerTest() {
        SaveData::SetSecretStore(&secrets);
        SaveData::ResetWFSaveClasses();
        InboxData::SetClock(&clock);
        InboxData::Unload();
        services.engine = &pump.engine;
        services.http = &pump.http;
        services.clock = &clock;
        services.apiUrl = server.Url();
        services.version = "1.0.0";
        services.packageId = "com.example.game";
        // Goes out behind the player's name: "braveTiger512" at this level is sent as
        // "braveTiger512;4".
        services.shownLevel = [] { return 4; };
        services.notify = [this](const std::string& title, const std::string&) {
            notifications.push_back(title);
        };
        VelmontManager::Connect(&services);
        // The token belongs to Velmont and not to the manager, so it is emptied here and in the
        // destructor; otherwise one test's token would travel with the next test's requests.
        Velmont::SetAccessToken("");
        Velmont::SetApiURL(server.Url());
        manager = VelmontManager::Instance();
        // Posts of the name are refused by default, and the start has to go on to both lists all
        // the same. A route without a reply, such as registration in tests that set none, is
        // answered with 404.
        server.Reply("POST /users/data", {401, "{}", {}});
        server.Reply("GET /inbox", {200, R"({"gifts":[],"offers":[]})", {}});
        server.Reply("GET /events", {200, kWeeklyEvents, {}});
        server.Reply("POST /events/3", {200, "{}", {}});
    }
    ~ManagerTest() override {
        VelmontManager::Connect(nullptr);
        // One frame runs after the disconnect while the engine, the clock and the server are still
        // alive. Tests that restart the manager also run a frame before they ask for the new one.
        pump.engine.Frame(0.01f);
        Velmont::SetAccessToken("");
        InboxData::Unload();
        InboxData::SetClock(nullptr);
        SaveData::SetSecretStore(nullptr);
    }
    // Fetches the events directly, without Create or a registration. A failed ASSERT in here
    // leaves only this helper, and the calling test goes on.
    void LoadEvents() {
        manager->ReloadEvents({});
        ASSERT_TRUE(pump.PumpUntil([&] { return manager->HasLoadedEvents(); }));
    }
    size_t Requests() const { return server.Seen().size(); }
};

TEST_F(ManagerTest, FirstStartNamesThePlayerRegistersAndFetchesBothLists) {
    server.Reply("POST /users/register", {200, R"({"user_id":"u-1","access_token":"tok-1"})", {}});
    manager->Create();
    // The server counts a request when it arrives, so the inbox condition shows that the list was
    // asked for, not that its answer was handled.
    ASSERT_TRUE(
        pump.PumpUntil([&] { return manager->HasLoadedEvents() && server.Count("GET", "/inbox") == 1; }));

    // The name and registration go out together (the name first, without a token); the two lists
    // follow with it, and the name again with the token.
    ASSERT_TRUE(pump.PumpUntil([&] { return server.Count("POST", "/users/data") == 2; }));
    const std::vector<test::SeenRequest> seen = server.Seen();
    // Two posts of the name, one registration, one inbox and one list of events.
    ASSERT_EQ(seen.size(), 5u);
    // Returns the first request to the path, so for "/users/data" it is the post made before there
    // was a token. A miss records a failure and returns an empty request.
    const auto find = [&seen](const std::string& path) {
        for (const test::SeenRequest& r : seen)
            if (r.path == path)
                return r;
        ADD_FAILURE() << "no " << path;
        return test::SeenRequest{};
    };
    const std::string name = SaveData::VelmontUserName();
    EXPECT_FALSE(name.empty());
    const test::SeenRequest data = find("/users/data");
    EXPECT_EQ(data.form.at("data"), name + ";4");
    EXPECT_EQ(data.authorization, "");
    const test::SeenRequest registration = find("/users/register");
    EXPECT_EQ(registration.form.at("language_code"), "GB");
    EXPECT_EQ(registration.form.at("version"), "1.0.0");
    EXPECT_EQ(registration.form.at("package"), "com.example.game");
    EXPECT_EQ(registration.form.count("fcm_token"), 0u);
    int namesWithToken = 0;
    for (const test::SeenRequest& r : seen)
        if (r.path == "/users/data" && r.authorization == "Bearer tok-1" && r.form.at("data") == name + ";4")
            ++namesWithToken;
    EXPECT_EQ(namesWithToken, 1) << "the name is sent again once there is a token";
    EXPECT_EQ(find("/inbox").authorization, "Bearer tok-1");
    EXPECT_EQ(find("/events").authorization, "Bearer tok-1");

    EXPECT_EQ(SaveData::VelmontUserId(), "u-1");
    // The token goes to the secret store and must not also appear in the ordinary store, while the
    // user id is read from SaveData.
    EXPECT_EQ(secrets.values.at("VelmontAccessToken"), "tok-1");
    EXPECT_FALSE(store.HasKey("VelmontAccessToken"));
    EXPECT_TRUE(manager->HasCreated());
    EXPECT_EQ(manager->GetEventEndDate(GameData::EventTypeEnum::SkyDiving),
              eng::DateTime::FromParts(2026, 1, 12));
    // No event of this kind was listed, and its end date is then Max.
    EXPECT_EQ(manager->GetEventEndDate(GameData::EventTypeEnum::Shootout), eng::DateTime::Max());

    // A later start reuses the stored identity.
    manager->Create();
    // A few frames give a second registration the chance to go out, if Create were to start one.
    pump.Frames(5, 0.01f);
    EXPECT_EQ(server.Count("POST", "/users/register"), 1u);

    // A wipe of the player's data forgets it: the next start registers again, and nothing goes
    // to the old account before that.
    const size_t beforeWipe = server.Seen().size();
    SaveData::DeleteAllData();
    // Deleting the saved data does not reset the running manager. Forget and a frame come before
    // Instance, which then gives a manager that has not been created yet.
    VelmontManager::Forget();
    pump.engine.Frame(0.01f);
    manager = VelmontManager::Instance();
    EXPECT_FALSE(manager->HasCreated());
    manager->Create();
    ASSERT_TRUE(pump.PumpUntil([&] { return server.Count("POST", "/users/register") == 2; }));
    const std::vector<test::SeenRequest> after = server.Seen();
    // Looks only at requests after the wipe and stops at the new registration, because those
    // behind it may carry the new token.
    for (size_t i = beforeWipe; i < after.size() && after[i].path != "/users/register"; ++i)
        EXPECT_EQ(after[i].authorization, "") << after[i].path;
}

TEST_F(ManagerTest, ARegistrationReplyWithoutIdOrTokenRegistersNothing) {
    // The replies lack the token, the id and both in turn; status 200 alone must not count as a
    // registration.
    for (const char* reply : {R"({"user_id":"u-1"})", R"({"access_token":"tok"})", "{}"}) {
        // Every round needs a start without an identity and with a new manager, since one that has
        // already been created would not show what this reply does.
        SaveData::SetVelmontUserId("");
        VelmontManager::Connect(nullptr);
        pump.engine.Frame(0.01f);
        VelmontManager::Connect(&services);
        manager = VelmontManager::Instance();
        server.Reply("POST /users/register", {200, reply, {}});
        manager->Create();
        // HasCreated tells that the start has run its course, not that it succeeded: it turns true
        // here without any user.
        ASSERT_TRUE(pump.PumpUntil([&] { return manager->HasCreated(); }));
        pump.Frames(5, 0.01f);
        EXPECT_EQ(SaveData::VelmontUserId(), "") << reply;
        // A key that is absent and a key that holds empty text both count as having no token.
        EXPECT_FALSE(secrets.values.count("VelmontAccessToken") &&
                     !secrets.values["VelmontAccessToken"].empty());
    }
    // Checked after the loop, so it covers all three rounds: without an identity neither list is
    // asked for.
    EXPECT_EQ(server.Count("GET", "/events"), 0u);
    EXPECT_EQ(server.Count("GET", "/inbox"), 0u);
}

TEST_F(ManagerTest, EventsThatDidNotComeAtTheStartAreAskedForAgainWhenWanted) {
    // The start's registration fails: nothing is fetched, and asking again registers first.
    server.Reply("POST /users/register", {500, "{}", {}});
    manager->Create();
    ASSERT_TRUE(pump.PumpUntil([&] { return manager->HasCreated(); }));
    server.Reply("POST /users/register", {200, R"({"user_id":"u-1","access_token":"tok-1"})", {}});
    // This time the registration succeeds and the list fails, so the next retry has an identity
    // but no events.
    server.Reply("GET /events", {503, "{}", {}});
    manager->RetryEvents();
    manager->RetryEvents(); // one start at a time
    ASSERT_TRUE(pump.PumpUntil([&] { return server.Count("GET", "/events") == 1; }));
    // The wait above ends when the request arrives. Settling lets the 503 reach the manager, so
    // that the next retry does not find a fetch still on its way.
    pump.Settle();
    // One failed registration at the start and one for the two retries together.
    EXPECT_EQ(server.Count("POST", "/users/register"), 2u);
    EXPECT_EQ(SaveData::VelmontUserId(), "u-1");
    EXPECT_FALSE(manager->HasLoadedEvents());

    // The list fails in its turn: asking again fetches the list alone, once while it is on its way.
    server.Reply("GET /events", {200, kWeeklyEvents, {}});
    manager->RetryEvents();
    manager->RetryEvents();
    ASSERT_TRUE(pump.PumpUntil([&] { return manager->HasLoadedEvents(); }));
    // The failed fetch and a single new one, although RetryEvents was called twice.
    EXPECT_EQ(server.Count("GET", "/events"), 2u);
    EXPECT_EQ(server.Count("POST", "/users/register"), 2u);
    manager->RetryEvents(); // loaded: nothing more
    // Gives a needless request time to reach the server before the count is compared.
    pump.Settle();
    EXPECT_EQ(server.Count("GET", "/events"), 2u);
}

TEST_F(ManagerTest, GiftsBecomeInboxMessagesByTheirFirstItem) {
    struct Case {
        std::string type, slug;
        int qty;
        std::string title;
        RewardType reward;
        int amount;
    };
    // The amount depends on the reward: the character's id (11 for Bananaman), the parachute's
    // number (slug "3" gives 3) or the quantity of gems. A kind may come as its name or its
    // number, so "4" means Gems, but "gems" in lower case matches nothing. An unknown character
    // becomes 1000 coins under the gift's own title; an unknown kind becomes 1000 coins titled
    // "Free Gift".
    const Case cases[] = {
        {"Characters", "Bananaman", 1, "Gift", RewardType::Characters, 11},
        {"Characters", "Nobody", 1, "Gift", RewardType::Coins, 1000},
        {"Characters", "999", 1, "Gift", RewardType::Coins, 1000}, // a number that names no character
        {"Parachutes", "3", 1, "Gift", RewardType::Parachutes, 3},
        {"Gems", "", 50, "Gift", RewardType::Gems, 50},
        {"4", "", 20, "Gift", RewardType::Gems, 20},
        {"gems", "", 50, "Free Gift", RewardType::Coins, 1000},
        {"12", "", 50, "Free Gift", RewardType::Coins, 1000}, // no such reward kind
    };
    std::vector<GiftResource> gifts;
    for (const Case& c : cases) {
        GiftResource gift;
        gift.title = "Gift";
        gift.body = "For you";
        GiftItemResource item;
        item.type = c.type;
        item.slug = c.slug;
        item.qty = c.qty;
        // The item is in the gift twice, yet one message with a single amount is expected: 50
        // gems, not 100 and not two messages.
        gift.items = {item, item};
        gifts.push_back(gift);
    }
    gifts.push_back(GiftResource{}); // nothing to give: no message
    // Calls the completion handler directly, as if the list had come from the server, so no frames
    // have to be pumped.
    manager->VelmontListGiftsComplete(&gifts, nullptr, nullptr);

    const auto& messages = InboxData::InboxSaveData();
    ASSERT_EQ(messages.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // With eight messages, case 0 was added first and stands last, at index 8 - 1 - 0 = 7.
        const InboxData::Data& message = messages[std::size(cases) - 1 - i]; // each new one goes first
        SCOPED_TRACE(c.type + " " + c.slug);
        EXPECT_EQ(message.type, InboxItemType::ServerReward);
        EXPECT_EQ(message.title, c.title);
        EXPECT_EQ(message.rewardType, c.reward);
        EXPECT_EQ(message.rewardAmount, c.amount);
    }
    // One notification for the whole batch, not one for each message.
    EXPECT_EQ(notifications, std::vector<std::string>{"New Mail!"});

    const std::vector<GiftResource> none;
    manager->VelmontListGiftsComplete(&none, nullptr, nullptr);
    RequestError failed = RequestError::ServerError("Invalid JSON");
    manager->VelmontListGiftsComplete(nullptr, nullptr, &failed);
    // Neither an empty list nor a failed request announces new mail.
    EXPECT_EQ(notifications.size(), 1u);
}

TEST_F(ManagerTest, OnlyATimeThatBeatsTheWeeksBestIsPosted) {
    LoadEvents();
    // The stored reset equals the end of the loaded week, which ties the best of 62.5 to the
    // current board. With another date the best would not count.
    SaveData::SetVelmontLastSkydivingReset(eng::DateTime::FromParts(2026, 1, 12));
    SaveData::SetVelmontLastSkydivingHighscore(62.5f);
    const auto posts = [&] { return server.Count("POST", "/events/3"); };

    // Lower times are better. An equal 62.5 and a slower 70 stay here, Shootout has no event to
    // post to, and only 61 goes out.
    manager->SubmitEventScore(GameData::EventTypeEnum::SkyDiving, 62.5f);
    manager->SubmitEventScore(GameData::EventTypeEnum::SkyDiving, 70.0f);
    manager->SubmitEventScore(GameData::EventTypeEnum::Shootout, 1.0f);
    manager->SubmitEventScore(GameData::EventTypeEnum::SkyDiving, 61.0f);
    ASSERT_TRUE(pump.PumpUntil([&] { return posts() == 1; }));
    // Waits for all answers, so that a second, unwanted post would be seen by the count below.
    pump.Settle();
    EXPECT_EQ(posts(), 1u);
    EXPECT_EQ(server.Seen().back().form.at("score"), "61");
    EXPECT_FLOAT_EQ(SaveData::VelmontLastSkydivingHighscore(), 61.0f);

    // The next week's board: its first time goes out whatever it is.
    server.Reply(
        "GET /events",
        {200,
         R"({"events":[{"id":3,"slug":"skydiving-weekly","start_date":"2026-01-12T00:00:00Z","end_date":"2026-01-19T00:00:00Z"}]})",
         {}});
    bool reloaded = false;
    // HasLoadedEvents is already true from the first load, so only the callback can tell when the
    // new list is in.
    manager->ReloadEvents([&] { reloaded = true; });
    ASSERT_TRUE(pump.PumpUntil([&] { return reloaded; }));
    // 70 is slower than the stored 61, but the board's end has moved from 12 to 19 January and the
    // old best no longer applies.
    manager->SubmitEventScore(GameData::EventTypeEnum::SkyDiving, 70.0f);
    ASSERT_TRUE(pump.PumpUntil([&] { return posts() == 2; }));
    EXPECT_EQ(SaveData::VelmontLastSkydivingReset(), eng::DateTime::FromParts(2026, 1, 19));
    EXPECT_FLOAT_EQ(SaveData::VelmontLastSkydivingHighscore(), 70.0f);
}

TEST_F(ManagerTest, ATimeTheBoardRefusedIsNoBestToBeat) {
    LoadEvents();
    SaveData::SetVelmontLastSkydivingReset(eng::DateTime::FromParts(2026, 1, 12));
    SaveData::SetVelmontLastSkydivingHighscore(62.5f);
    const auto posts = [&] { return server.Count("POST", "/events/3"); };
    server.Reply("POST /events/3", {500, R"({"message":"down"})", {}});
    manager->SubmitEventScore(GameData::EventTypeEnum::SkyDiving, 61.0f);
    // The refusal has to leave 62.5 as the best. If 61 stayed, the 61.5 below would lose to it and
    // not be posted.
    ASSERT_TRUE(pump.PumpUntil([&] { return SaveData::VelmontLastSkydivingHighscore() == 62.5f; }));
    EXPECT_EQ(posts(), 1u);

    // The next race's time beats the board's best, not the lost one: it goes out.
    server.Reply("POST /events/3", {200, "{}", {}});
    manager->SubmitEventScore(GameData::EventTypeEnum::SkyDiving, 61.5f);
    ASSERT_TRUE(pump.PumpUntil([&] { return posts() == 2; }));
    pump.Settle();
    EXPECT_EQ(server.Seen().back().form.at("score"), "61.5");
    EXPECT_FLOAT_EQ(SaveData::VelmontLastSkydivingHighscore(), 61.5f);
}

TEST_F(ManagerTest, ATimeRacedBeforeAnyEventsCameWaitsForThem) {
    server.Reply("POST /users/register", {200, R"({"user_id":"u-1","access_token":"tok-1"})", {}});
    server.Reply("GET /events", {503, "{}", {}});
    manager->Create();
    ASSERT_TRUE(pump.PumpUntil([&] { return server.Count("GET", "/events") == 1; }));
    // The count above rises before the 503 is handled; settling makes sure that the start's fetch
    // is over when the times are submitted.
    pump.Settle();
    ASSERT_FALSE(manager->HasLoadedEvents());

    server.Reply("GET /events", {200, kWeeklyEvents, {}});
    // Submitting without events is what asks for them again, so the working reply has to be set
    // before this call.
    manager->SubmitEventScore(GameData::EventTypeEnum::SkyDiving, 64.0f);
    manager->SubmitEventScore(GameData::EventTypeEnum::SkyDiving, 61.0f); // the better one goes
    ASSERT_TRUE(pump.PumpUntil([&] { return server.Count("POST", "/events/3") == 1; }));
    pump.Settle();
    EXPECT_EQ(server.Count("POST", "/events/3"), 1u);
    EXPECT_EQ(server.Seen().back().form.at("score"), "61");
    // The start's failed fetch and one more that serves both waiting times.
    EXPECT_EQ(server.Count("GET", "/events"), 2u);
}

TEST_F(ManagerTest, ATimeAfterTheWeeksEndGoesToTheNewWeeksBoard) {
    LoadEvents();
    SaveData::SetVelmontLastSkydivingReset(eng::DateTime::FromParts(2026, 1, 12));
    SaveData::SetVelmontLastSkydivingHighscore(62.5f);
    // Seven days take the clock from noon on 6 January to noon on 13 January, past the end of the
    // loaded week and inside the next one.
    clock.Advance(7 * 24 * 3600.0);
    server.Reply(
        "GET /events",
        {200,
         R"({"events":[{"id":4,"slug":"skydiving-weekly","start_date":"2026-01-12T00:00:00Z","end_date":"2026-01-19T00:00:00Z"}]})",
         {}});
    server.Reply("POST /events/4", {200, "{}", {}});
    // The manager still holds the old list and has to fetch the new one first. 70 goes out
    // although 62.5 is stored, because that best belongs to the week that ended.
    manager->SubmitEventScore(GameData::EventTypeEnum::SkyDiving, 70.0f);
    ASSERT_TRUE(pump.PumpUntil([&] { return server.Count("POST", "/events/4") == 1; }));
    EXPECT_EQ(server.Count("POST", "/events/3"), 0u) << "posted to the ended week";
    EXPECT_EQ(server.Seen().back().form.at("score"), "70");
    EXPECT_EQ(SaveData::VelmontLastSkydivingReset(), eng::DateTime::FromParts(2026, 1, 19));
}

TEST_F(ManagerTest, TheLeaderboardPutsTheDefaultEntriesFirstAndKeepsThemOnAFailure) {
    LoadEvents();
    server.Reply("GET /events/3",
                 {200, R"({"leaderboard":[{"user_id":"a","user_data":"Ann;9","score":55.5}]})", {}});
    std::vector<std::string> ids;
    bool called = false;
    const auto collect = [&](const std::vector<LeaderboardEntryResource>& rows) {
        called = true;
        // The same vector serves three calls, so rows of an earlier one must not remain.
        ids.clear();
        for (const auto& row : rows)
            ids.push_back(row.userId);
    };
    manager->LoadEventLeaderboard(GameData::EventTypeEnum::SkyDiving, collect);
    ASSERT_TRUE(pump.PumpUntil([&] { return called; }));
    // "d" comes from the event's default entries and stands first with 99, although "a" has the
    // lower 55.5: the rows are joined, not sorted by score.
    EXPECT_EQ(ids, (std::vector<std::string>{"d", "a"}));

    called = false;
    server.Reply("GET /events/3", {500, "{}", {}});
    manager->LoadEventLeaderboard(GameData::EventTypeEnum::SkyDiving, collect);
    ASSERT_TRUE(pump.PumpUntil([&] { return called; }));
    EXPECT_EQ(ids, std::vector<std::string>{"d"});

    called = false;
    manager->LoadEventLeaderboard(GameData::EventTypeEnum::TimeAttack, collect);
    // No frame is pumped before this check, so the callback has to run inside the call itself.
    EXPECT_TRUE(called); // at once, empty
    EXPECT_TRUE(ids.empty());
}

TEST_F(ManagerTest, OfflineAtStartItTriesAgainEveryThreeSeconds) {
    SaveData::SetVelmontUserName("braveTiger512");
    server.Reply("POST /users/register", {200, R"({"user_id":"u-2","access_token":"tok-2"})", {}});
    // Switched off before Create, so the start's very first look already finds no network.
    pump.http.SetNetworkEnabled(false);
    manager->Create();
    pump.Frames(140, 0.05f); // 7 seconds
    pump.http.SetNetworkEnabled(true);
    pump.Frames(38, 0.05f); // 8.9 seconds: the check at 9 has not come yet
    // The network has been back for 1.9 seconds of game time, but nothing may go out between two
    // checks.
    EXPECT_EQ(Requests(), 0u);
    // Four more frames bring the game time to 9.1 seconds, just past the check at 9. The
    // registration then needs real time to be answered, hence the wait that follows.
    pump.Frames(4, 0.05f);
    ASSERT_TRUE(pump.PumpUntil([&] { return SaveData::VelmontUserId() == "u-2"; }));
}

} // namespace
} // namespace fq
