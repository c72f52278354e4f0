// The other wrappers: secrets, consent, analytics and remote values, game services, sales.

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/file_io.h"
#include "engine/io/key_value_store.h"
#include "platform/local_analytics.h"
#include "platform/local_consent.h"
#include "platform/local_game_services.h"
#include "platform/local_remote_values.h"
#include "platform/main_thread_queue.h"
#include "platform/temp_folder.h"
#include "services/platform/file_secret_store.h"
#include "services/platform/gdpr_consent.h"
#include "services/platform/sale_manager.h"
#include "services/platform/wf_consent_management.h"
#include "services/platform/wf_firebase.h"
#include "services/platform/wf_game_services.h"
#include "state/save_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fq {
namespace {

TEST(FileSecretStore, KeptInAPrivateFileReadBackAndNeverLogged) {
    // The file lives in a temporary folder made for this test, so no earlier run can leave a token
    // behind and the first Get has to come back empty.
    platformtest::TempFolder dir;
    const auto file = dir.path / "secrets.json";
    std::vector<std::string> logged;
    // Listening starts before a store exists, so lines written while constructing, saving, reading
    // and deleting are all collected for the check at the end.
    auto listen = eng::Log::Written().Subscribe([&](const eng::LogMessage& m) { logged.push_back(m.text); });
    {
        // The inner block ends this store's life before the file is examined. What the second
        // store returns can then only have come from disk.
        FileSecretStore store(file);
        EXPECT_FALSE(store.Get("token"));
        store.Set("token", "s3cr3t-value");
    }
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask 0777 drops the file-type bits of st_mode and leaves the permissions; 0600 is read
    // and write for the owner and nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    FileSecretStore again(file);
    EXPECT_EQ(again.Get("token"), "s3cr3t-value");
    again.Delete("token");
    // A third store reads the file afresh, which shows that Delete reached the disk and not just
    // the memory of the store it was called on.
    EXPECT_FALSE(FileSecretStore(file).Get("token"));
    for (const std::string& line : logged)
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
}

TEST(FileSecretStore, AReadableCopyIsClosedAndADamagedOneSetAside) {
    platformtest::TempFolder dir;
    const auto file = dir.path / "secrets.json";
    ASSERT_TRUE(eng::WriteFileAtomically(file, "{\"token\": \"abc\"}").Ok());
    ::chmod(file.c_str(), 0644);
    // The copy was made readable by everyone with 0644. Its value is still accepted, and the mode
    // checked below has gone back to 0600, so reading through a store also tightens the file.
    EXPECT_EQ(FileSecretStore(file).Get("token"), "abc");
    struct stat info {};
    ::stat(file.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The JSON stops after the colon, so it can't be parsed. The store then acts as if it were
    // empty and keeps the bad file under a numbered name instead of discarding it.
    ASSERT_TRUE(eng::WriteFileAtomically(file, "{\"token\": ").Ok());
    EXPECT_FALSE(FileSecretStore(file).Get("token"));
    EXPECT_TRUE(std::filesystem::exists(dir.path / "secrets.json.damaged-1"));
}

TEST(FileSecretStore, ClearingAllDataWipesTheAccessToken) {
    platformtest::TempFolder dir;
    eng::MemoryKeyValueStore prefs;
    FileSecretStore secrets(dir.path / "secrets.json");
    SaveData::Init(prefs);
    SaveData::SetSecretStore(&secrets);
    SaveData::SetVelmontAccessToken("bearer-abc");
    // With a secret store set, the token goes there and must not appear in the ordinary
    // preferences as well.
    EXPECT_FALSE(prefs.HasKey("VelmontAccessToken"));
    EXPECT_EQ(FileSecretStore(dir.path / "secrets.json").Get("VelmontAccessToken"), "bearer-abc");
    SaveData::DeleteAllData();
    // As above, a new store is built on the same path so that the answer comes from the file and
    // not from memory held by `secrets`.
    EXPECT_FALSE(FileSecretStore(dir.path / "secrets.json").Get("VelmontAccessToken"));
    // SaveData is used through static calls and was handed the address of the local `secrets`, so
    // the pointer is cleared before that object goes out of scope.
    SaveData::SetSecretStore(nullptr);
}

TEST(GDPRConsent, FlagsAreTrueOnlyForOneAndTheAgeDefaultsToThirteen) {
    eng::MemoryKeyValueStore store;
    GDPRConsent consent(store);
    // The flag is a stored integer and only exactly 1 reads as true; 2 and -1 do not count, as
    // they would in a plain non-zero test. One consent object serves all four rows, so each read
    // must see the value just stored.
    for (const auto& [stored, read] : {std::pair{0, false}, {1, true}, {2, false}, {-1, false}}) {
        store.SetInt("ShowPersonalisedAds", stored);
        EXPECT_EQ(consent.ShowPersonalisedAds(), read) << stored;
    }
    AgeVerification age(store);
    EXPECT_FALSE(age.HasSelectedAge());
    // With no age chosen the player is not treated as underage; the line below shows that 12 is.
    EXPECT_FALSE(age.IsUnderage());
    int updated = 0;
    auto sub = age.ageUpdated.Subscribe([&](int a) { updated = a; });
    // Subscribers are told before SelectAge returns, so `updated` can be checked at once without a
    // tick.
    age.SelectAge(12);
    EXPECT_TRUE(age.IsUnderage());
    EXPECT_EQ(updated, 12);
}

TEST(WFConsentManagement, TwoRequestsShowOneFormAndItsCloseReachesEveryListener) {
    eng::MemoryKeyValueStore store;
    LocalConsent platform(store, ConsentAnswer::Ask);
    GDPRConsent gdpr(store);
    WFConsentManagement consent(platform, gdpr);
    // Each listener appends its own letter, so one string shows who was called, how often and in
    // which order.
    std::string order;
    auto a = consent.AddListenerOnConsentDismissed([&] { order += "a"; });
    auto b = consent.AddListenerOnConsentDismissed([&] { order += "b"; });
    platform.Tick();
    EXPECT_TRUE(gdpr.IsInEU());
    EXPECT_FALSE(consent.CanRequestAds());
    ASSERT_TRUE(consent.ShouldShowConsentForm());
    consent.ShowConsentForm();
    // The second request arrives while the form is open. A single Choose closes it, and the result
    // is "ab" and not "abab", so the repeated request adds neither a second form nor a second
    // round of calls.
    consent.ShowConsentForm();
    EXPECT_TRUE(consent.ConsentFormShowing());
    platform.Choose(true);
    EXPECT_EQ(order, "ab");
    EXPECT_FALSE(consent.ConsentFormShowing());
    EXPECT_TRUE(consent.CanRequestAds());
    // The answer given on the form also ends up in the GDPR flags, which is where the
    // personalised-advert setting is read.
    EXPECT_TRUE(gdpr.ShowPersonalisedAds());
}

// The game's data object in miniature.
struct TestRemoteData final : WFRemoteConfigDataBase {
    // Position matters: the tests ask for values by index into this list, so 0 is SpeedBands, 2 is
    // AdCooldown and 3 is Title. The defaults sit in a map sorted by name and can't supply that
    // order.
    std::vector<std::string> keys{"SpeedBands", "UseNewDeathMenu", "AdCooldown", "Title"};
    std::map<std::string, RemoteConfigDefault> defaults{{"SpeedBands", std::string("100,250,600")},
                                                        {"UseNewDeathMenu", true},
                                                        {"AdCooldown", int64_t{60}},
                                                        {"Title", std::string("Fern")}};
    int reloads = 0;
    const std::vector<std::string>& ConfigKeys() const override { return keys; }
    const std::map<std::string, RemoteConfigDefault>& ConfigDefaults() const override { return defaults; }
    void ReloadData() override { ++reloads; }
};

// Members are destroyed in reverse order, so `firebase`, declared last, goes before the services,
// clock and data it was given. `dir` comes first because the analytics and the remote values take
// paths inside it.
struct FirebaseTest : ::testing::Test {
    platformtest::TempFolder dir;
    LocalAnalytics analytics{dir.path};
    LocalRemoteValues remote{dir.path / "remote_config.json"};
    eng::MemoryKeyValueStore prefs;
    // A fixed start of noon on 10 March 2026 makes the dates written by the hardware event
    // predictable.
    eng::SimulatedClock clock{eng::MakeCalendarTime(2026, 3, 10, 12)};
    eng::Random random{7};
    TestRemoteData data;
    std::unique_ptr<WFFirebaseInterface> firebase;

    // Builds the wrapper but leaves Create and Tick to the test, because several tests check what
    // happens between those steps. A second call replaces only the wrapper; preferences, clock and
    // recorded events carry over, much like restarting the app.
    void Make() {
        firebase = std::make_unique<WFFirebaseInterface>(
            WFFirebaseInterface::Services{analytics, remote, prefs, clock, random}, WFFirebaseData{},
            DeviceFacts{"x86_64", "llvmpipe", 8000, 540, 960});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const AnalyticsRecord& r : analytics.Recent())
            out.push_back(r.name);
        return out;
    }
};

TEST_F(FirebaseTest, EventsBeforeSetUpWaitAndGoFirstPageViewsAreDropped) {
    Make();
    // Logged before Create, the two events are held back and sent later in their original order.
    // The page view between them is lost, which is why the only screen_view in the list below
    // comes from the later "Hub" call.
    firebase->Analytics().LogEvent("IsPotato", "memory", int64_t{2000});
    firebase->Analytics().LogPageView("Preloader");
    firebase->Analytics().LogEarnCurrency("Coins", 50);
    firebase->Create(data);
    // Create alone sends nothing; the tick that follows completes the set-up and releases the
    // queue.
    EXPECT_TRUE(analytics.Recent().empty());
    firebase->Tick();
    ASSERT_TRUE(firebase->SetUp());
    firebase->Analytics().LogPageView("Hub");
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"IsPotato", "earn_virtual_currency", "DeviceInfo", "screen_view"}));
    // Index 2 is DeviceInfo, sent after the two waiting events. Its fourth parameter joins the 540
    // and 960 given to DeviceFacts in Make.
    const AnalyticsRecord& device = analytics.Recent()[2];
    EXPECT_EQ(std::get<std::string>(device.params[3].value), "540x960");
}

TEST_F(FirebaseTest, TheDeviceEventGoesOnceInThirtyDays) {
    // The moves add up, so the runs fall on days 0, 29 and 59: 10 March, 8 April and 8 May. The
    // first sends, the second is 29 days later and does not, and the third is past the thirty days
    // and does, giving two events.
    for (const double days : {0.0, 29.0, 30.0}) {
        clock.Move(days * 86400.0);
        Make();
        firebase->Create(data);
        firebase->Tick();
    }
    int sent = 0;
    for (const auto& name : Names())
        sent += name == "DeviceInfo";
    EXPECT_EQ(sent, 2);
    // The date is stored as day:month:year without leading zeros, here the day of the third run.
    EXPECT_EQ(prefs.GetString("WFFirebaseLastHardwareEvent"), "8:5:2026");
    int d, m, y;
    // A date with fewer than three parts is refused, while a part that is not a number is let
    // through with a fallback; for the day that is 1.
    EXPECT_FALSE(ParseHardwareEventDate("8:5", d, m, y));
    ASSERT_TRUE(ParseHardwareEventDate("x:5:2026", d, m, y));
    EXPECT_EQ(d, 1);
}

TEST_F(FirebaseTest, ValuesAreDefaultsUntilFetchedThenTheFileWins) {
    // The keys are unquoted, and the value of Title carries its own pair of quotes inside the
    // string. Both must be accepted, and the inner quotes are gone when the value is read as
    // Quill.
    ASSERT_TRUE(eng::WriteFileAtomically(dir.path / "remote_config.json",
                                         "{AdCooldown: 90, Title: \"\\\"Quill\\\"\"}")
                    .Ok());
    Make();
    firebase->Create(data);
    const RemoteConfigDataFile bands = firebase->RemoteConfig().GetValue(0);
    EXPECT_EQ(bands.StringValue(), "100,250,600");
    // A text that isn't a single number reads as 0, and one that isn't a boolean as false; neither
    // is an error for the caller.
    EXPECT_EQ(bands.LongValue(), 0);
    EXPECT_FALSE(bands.BooleanValue());
    // A boolean default turns into text with a capital letter, so comparing it with "true" would
    // fail.
    EXPECT_EQ(firebase->RemoteConfig().GetValue(1).StringValue(), "True");
    EXPECT_TRUE(firebase->RemoteConfig().GetValue(1).BooleanValue());
    EXPECT_EQ(firebase->RemoteConfig().GetValue(2).LongValue(), 60);

    // The fetch completes in this tick, not in Create. The data object is then told to reload
    // exactly once, and the same indexes start giving the file's values.
    firebase->Tick();
    EXPECT_TRUE(firebase->RemoteConfig().HasFetched());
    EXPECT_EQ(data.reloads, 1);
    EXPECT_EQ(firebase->RemoteConfig().GetValue(2).LongValue(), 90);
    EXPECT_DOUBLE_EQ(firebase->RemoteConfig().GetValue(2).DoubleValue(), 90.0);
    EXPECT_EQ(firebase->RemoteConfig().GetValue(3).StringValue(), "Quill");
    EXPECT_EQ(firebase->RemoteConfig().GetValue(0).StringValue(), "100,250,600") << "not in the file";
    // There are only four keys, so index 9 is out of range; it gives an empty value instead of
    // failing.
    EXPECT_EQ(firebase->RemoteConfig().GetValue(9).StringValue(), "");
}

TEST_F(FirebaseTest, WithoutTheFileTheFetchStillCompletes) {
    Make();
    firebase->Create(data);
    firebase->Tick();
    // A file that isn't there counts as a finished fetch with nothing to override, so the reload
    // still happens. A damaged file is treated differently, as a failed fetch with no reload.
    EXPECT_TRUE(firebase->RemoteConfig().HasFetched());
    EXPECT_EQ(data.reloads, 1);
}

TEST_F(FirebaseTest, TheGameDropsItsCachedValuesOnTheMainThread) {
    MainThreadQueue mainThread;
    // Passing a queue changes who calls ReloadData: the tick only posts the call, and it runs when
    // the queue is emptied. HasFetched is therefore already true while `reloads` is still 0.
    firebase = std::make_unique<WFFirebaseInterface>(
        WFFirebaseInterface::Services{analytics, remote, prefs, clock, random, &mainThread}, WFFirebaseData{},
        DeviceFacts{});
    firebase->Create(data);
    firebase->Tick();
    EXPECT_TRUE(firebase->RemoteConfig().HasFetched());
    EXPECT_EQ(data.reloads, 0);
    EXPECT_EQ(mainThread.RunPending(), 1);
    EXPECT_EQ(data.reloads, 1);
}

TEST_F(FirebaseTest, ADamagedFileIsAFailedFetchThatKeepsTheDefaults) {
    ASSERT_TRUE(eng::WriteFileAtomically(dir.path / "remote_config.json", "{AdCooldown: ").Ok());
    Make();
    firebase->Create(data);
    firebase->Tick();
    EXPECT_FALSE(firebase->RemoteConfig().HasFetched());
    EXPECT_EQ(data.reloads, 0);
    EXPECT_EQ(firebase->RemoteConfig().GetValue(2).LongValue(), 60);
}

TEST_F(FirebaseTest, DelayedActionsAndTheReferenceId) {
    Make();
    int ran = 0;
    // Added before set-up, the action waits for the tick that completes it. Added afterwards, as
    // below, it runs inside AddDelayedAction itself, so callers must be ready for both.
    firebase->AddDelayedAction([&] { ++ran; });
    firebase->Create(data);
    EXPECT_EQ(ran, 0);
    firebase->Tick();
    EXPECT_EQ(ran, 1);
    firebase->AddDelayedAction([&] { ++ran; });
    EXPECT_EQ(ran, 2);
    const std::string id = firebase->GetUniqueReferenceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    // The id is made once and then kept: a second call has to return the same 32 characters.
    EXPECT_EQ(firebase->GetUniqueReferenceId(), id);
}

// Records what the manager reports.
struct RecordingServices final : WFGameServicesInterface {
    std::vector<std::pair<AchievementType, int64_t>> unlocked;
    // Declaring this overload hides any others of the same name in the base class, so the
    // using-declaration below brings them back into view.
    bool UnlockAchievement(AchievementType type, int64_t value) override {
        unlocked.emplace_back(type, value);
        return true;
    }
    using WFGameServicesInterface::UnlockAchievement;
};

TEST(AchievementManager, ChecksReportWhatTheirThresholdsReach) {
    using T = AchievementType;
    using List = std::vector<std::pair<T, int64_t>>;
    // Holding a pointer to the member function lets one table drive all the checks, as they share
    // the same signature.
    struct Case {
        const char* name;
        void (AchievementManager::*check)(int);
        int value;
        List expected;
    };
    // Thresholds are inclusive: 9999 coins report nothing and 10000 report one entry. Passing a
    // higher threshold reports the lower ones too, in rising order. Level achievements report 100
    // whatever the level, while coins, runs and distance report the threshold itself, so 1000 runs
    // give 100 and then 1000.
    const Case cases[] = {
        {"level 9", &AchievementManager::CheckLevelAchievementProgress, 9, {}},
        {"level 50",
         &AchievementManager::CheckLevelAchievementProgress,
         50,
         {{T::ReachLevel10, 100}, {T::ReachLevel50, 100}}},
        {"9999 coins", &AchievementManager::CheckCollectCoinsAchievementProgress, 9999, {}},
        {"10000 coins",
         &AchievementManager::CheckCollectCoinsAchievementProgress,
         10000,
         {{T::Collect10kCoins, 10000}}},
        {"1000 runs",
         &AchievementManager::CheckRunTimesAchievementProgress,
         1000,
         {{T::Run100Times, 100}, {T::Run1000Times, 1000}}},
        {"1000 m",
         &AchievementManager::CheckRunDistanceAchievementProgress,
         1000,
         {{T::Run1kMetresOneRun, 1000}}},
        {"5000 m",
         &AchievementManager::CheckRunDistanceAchievementProgress,
         5000,
         {{T::Run1kMetresOneRun, 1000}, {T::Run5kMetresOneRun, 5000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each row keeps the reports of earlier rows out of the comparison.
        RecordingServices services;
        AchievementManager manager(services);
        (manager.*c.check)(c.value);
        EXPECT_EQ(services.unlocked, c.expected);
    }
}

TEST(WFGameServicesLocal, NothingIsKeptBeforeSignInThenAchievementsAndScoresAre) {
    platformtest::TempFolder dir;
    LocalGameServices local(dir.path / "game_services.json");
    WFGameServicesLocal services(local);
    services.Create(Achievements(), Leaderboards());
    AchievementManager manager(services);
    manager.CheckLevelAchievementProgress(12);
    services.UpdateLeaderboard(Leaderboards()[0], 1200);
    EXPECT_TRUE(local.Achievements().empty());

    GameServicesSignedIn result = GameServicesSignedIn::NotSignedIn;
    services.SignIn(true, [&](GameServicesSignedIn s) { result = s; });
    // SignIn only starts the process; the state changes and the callback runs in the next tick of
    // the local service. Until then callers see StillSigningIn.
    EXPECT_EQ(services.IsSignedIn(), GameServicesSignedIn::StillSigningIn);
    local.Tick();
    EXPECT_EQ(result, GameServicesSignedIn::SignedIn);
    manager.CheckLevelAchievementProgress(12);
    services.UpdateLeaderboard(Leaderboards()[0], 1200);
    // The lower score comes second on purpose: the board keeps the best value, 1200, and not the
    // latest.
    services.UpdateLeaderboard(Leaderboards()[0], 800);
    // Level 12 passes the threshold of 10 but not the one of 50.
    EXPECT_TRUE(local.Unlocked("achievement_level_10"));
    EXPECT_FALSE(local.Unlocked("achievement_level_50"));
    EXPECT_EQ(local.Best("leaderboard_leaderboard"), 1200);
    std::string shown;
    const eng::Subscription watch =
        services.leaderboardShown.Subscribe([&](const WFLeaderboardID& board) { shown = board.name; });
    services.ShowLeaderboard(Leaderboards()[0]);
    EXPECT_EQ(shown, "leaderboard_leaderboard");

    // The base class can be used directly where there is no game service. It calls back inside
    // SignIn with NotSignedIn, so nobody is left waiting. The counter is needed because the check
    // inside the callback would prove nothing if the callback never ran.
    WFGameServicesInterface none;
    int calls = 0;
    none.SignIn(true, [&](GameServicesSignedIn s) {
        ++calls;
        EXPECT_EQ(s, GameServicesSignedIn::NotSignedIn);
    });
    EXPECT_EQ(calls, 1);
}

TEST(SaleManager, WeekendsAndCountdowns) {
    const eng::DateTime friday = eng::MakeCalendarTime(2026, 12, 25, 23); // a Friday
    ASSERT_EQ(friday.DayOfWeek(), eng::DayOfWeek::Friday);
    EXPECT_FALSE(SaleManager::IsSaleDay(friday));
    // At 23:00 on Friday the sale is one hour away, as it starts at midnight.
    EXPECT_EQ(SaleManager::TimeUntilNextSale(friday), "0 DAYS 01:00:00");
    const eng::DateTime saturday = eng::MakeCalendarTime(2026, 12, 26, 10, 30);
    EXPECT_TRUE(SaleManager::IsSaleDay(saturday));
    // During a sale the countdown aims at the following Saturday: from Saturday 10:30 that is 6
    // days and 13:30 hours. The end is midnight after Sunday, 1 day and 13:30 hours away.
    EXPECT_EQ(SaleManager::TimeUntilNextSale(saturday), "6 DAYS 13:30:00");
    EXPECT_EQ(SaleManager::TimeUntilSaleEnd(saturday), "1 DAYS 13:30:00");
    // Asked for the weekday it already is, Next moves on a full week and never returns the same
    // date.
    EXPECT_EQ(SaleManager::Next(saturday.Date(), eng::DayOfWeek::Saturday), saturday.Date().AddDays(7));
}

} // namespace
} // namespace fq
