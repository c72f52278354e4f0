/*
 * Checks how remote configuration values are read: registered defaults apply until a fetch has
 * succeeded, and a fetched text that cannot be used gives way to its default. The fixture's config
 * reads from a map that tests fill directly or through Fetch. Scalars are looked up in that map on
 * each call, whereas lists and JSON documents are kept once read until ReloadData, so changing the
 * map alone affects just the former. The closing test covers the lenient JSON reader that the
 * document values depend on.
 */
#include "engine/io/lenient_json.h"
#include "state/remote_config/remote_config_data.h"
#include "state/remote_config/remote_config_source.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <tuple>

namespace fq {
namespace {

// The source is declared before the config because members are built in declaration order and
// destroyed in reverse, so the pointer handed to the config is valid throughout its life.
struct RemoteConfigFixture : ::testing::Test {
    MapRemoteConfigSource source;
    WFRemoteConfigData config{&source};

    // Assigning the map replaces it whole, so keys from an earlier call disappear and read as
    // defaults again. The reload comes last so that lists kept from the previous values are
    // dropped.
    void Fetch(std::initializer_list<std::pair<const std::string, std::string>> values) {
        source.values = values;
        source.fetched = true;
        config.ReloadData();
    }
};

TEST_F(RemoteConfigFixture, DefaultsAreServedUntilAFetchHasSucceeded) {
    // Values present but not yet activated do not count.
    source.values = {{"PortalTimer", "5"}, {"LootCost", "1,2"}};
    EXPECT_EQ(config.PortalTimer(), 300);
    EXPECT_EQ(config.EpicChestGemCost(), 50);
    EXPECT_EQ(config.LegendaryChestGemCost(), 200);
    EXPECT_EQ(config.InstaBuyButtonType(), 3);
    EXPECT_TRUE(config.EnableDanceMoves());
    EXPECT_FALSE(config.InterstitialsDisabled());
    EXPECT_EQ(config.LatestReleaseVersion(), "0.0.1");
    EXPECT_EQ(config.MissionXPRewards(), (std::vector<int>{100, 250, 600}));
    EXPECT_EQ(config.SupplyDropSpawnData(), (std::vector<int>{300, 180, 20, 30, 20}));
    EXPECT_EQ(config.SupplyDropCommonRewardLegendaryChestMax(), 60);
    // The four default chances add up to 100: 66 + 26.49 + 7.5 + 0.01.
    EXPECT_EQ(config.MysteryBoxRarityChances(), (std::vector<float>{66.0f, 26.49f, 7.5f, 0.01f}));
    EXPECT_EQ(config.StartingEnvironment(), (std::vector<std::string>{"S", "W", "R"}));
    EXPECT_EQ(config.NotificationTime(), (std::pair<int, int>{8, 45}));
    EXPECT_FLOAT_EQ(config.SpeedIncreaseStartingSpeed(), 0.4f);
    EXPECT_FLOAT_EQ(config.SpeedIncreaseMaxSpeed(), 0.8f);
    EXPECT_EQ(config.SpeedIncreaseSteps(),
              (std::vector<SpeedIncreaseStep>{{0.0f, 0.0015f}, {80.0f, 0.028f}}));
    EXPECT_TRUE(config.LobbyInviteEnabled());
    EXPECT_FLOAT_EQ(config.LobbyInviteSecondsBetween(), 500.0f);
    EXPECT_EQ(config.LobbyInviteEventType(), GameData::EventTypeEnum::SkyDiving);
    EXPECT_FLOAT_EQ(config.LobbyInviteResponseTime(), 10.0f);

    const auto& offers = config.SpecialOfferData();
    // The size is asserted rather than expected because the lines below index up to the fourth
    // day.
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_EQ(offers[0], (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(offers[1].size(), 1u);
    EXPECT_EQ(offers[2].size(), 1u);
    EXPECT_EQ(offers[3], (std::vector<std::string>{"6", "7", "8"}));
}

// Pins the registered table by count, position and type, so an entry added, moved or given another
// type shows up here.
TEST(RemoteConfigTable, KeysAndDefaultsAsRegistered) {
    WFRemoteConfigData config;
    EXPECT_EQ(config.ConfigKeys().size(), 49u);
    EXPECT_EQ(config.ConfigKeys().at(34), "InterstitalsDisabled");
    EXPECT_EQ(config.ConfigKeys().at(48), "QuestionnaireEnabled");
    const auto defaults = config.ConfigDefaults();
    // Defaults are looked up by key, so a key registered twice would leave fewer than 49 entries.
    EXPECT_EQ(defaults.size(), 49u);
    // std::get throws if the entry holds another alternative, so this checks the registered type
    // along with the value.
    EXPECT_EQ(std::get<int32_t>(defaults.at("AdCooldown")), 60);
    EXPECT_EQ(std::get<bool>(defaults.at("SpecialOffers_OnOff")), true);
    EXPECT_EQ(std::get<std::string>(defaults.at("LootGems")), "100,10,15");
    // A source-less object (no service at all) serves the defaults too.
    EXPECT_EQ(config.PortalTimer(), 300);
}

TEST_F(RemoteConfigFixture, FetchedScalarsFollowAtOnceAndMalformedOnesGiveTheDefault) {
    struct Case {
        const char* key;
        const char* text;
        int expected; // PortalTimer
    };
    // The entire text must be a 32-bit integer once surrounding blanks are trimmed: " -7 " is
    // accepted, but "12.5" is not cut to 12. The largest int passes, and 99999999999 gives the
    // default of 300 rather than being clamped.
    const Case cases[] = {
        {"PortalTimer", "120", 120},
        {"PortalTimer", " -7 ", -7},
        {"PortalTimer", "abc", 300},
        {"PortalTimer", "", 300},
        {"PortalTimer", "12.5", 300},
        {"PortalTimer", "99999999999", 300},
        {"PortalTimer", "2147483647", 2147483647},
    };
    source.fetched = true;
    for (const Case& c : cases) {
        // No reload is needed between cases because scalars are not kept.
        source.values = {{c.key, c.text}};
        EXPECT_EQ(config.PortalTimer(), c.expected) << '"' << c.text << '"';
    }

    struct BoolCase {
        const char* text;
        bool expected; // CheatBoxEnabled, default false; DanceMoves, default true
    };
    // CheatBoxEnabled defaults to false, so these rows cannot tell a rejected text from a parsed
    // false; the loop below repeats the bad texts on a key that defaults to true.
    const BoolCase bools[] = {{"true", true}, {"True", true}, {"1", true}, {"false", false},
                              {"yes", false}, {"", false},    {"2", false}};
    for (const BoolCase& c : bools) {
        source.values = {{"CheatBoxEnabled", c.text}};
        EXPECT_EQ(config.CheatBoxEnabled(), c.expected) << '"' << c.text << '"';
    }
    for (const char* bad : {"yes", "", "2", "on"}) {
        source.values = {{"DanceMoves", bad}};
        EXPECT_TRUE(config.EnableDanceMoves()) << '"' << bad << '"';
    }
    // A key the fetch did not carry keeps its default.
    source.values = {};
    EXPECT_EQ(config.MenuTutorialVersion(), 1);
}

// A list is taken as a whole or not at all: one unreadable, empty or overflowing element, or too
// few of them, brings back the complete default instead of a mixture.
TEST_F(RemoteConfigFixture, MalformedOrShortListsGiveTheDefault) {
    struct Case {
        const char* text;
        std::vector<int> expected;
    };
    // LootCost needs two elements, and more are kept, so "1,2,3" stays three long. "50,x" does not
    // become 50 plus a default second price; it gives 50 and 200, the same as "50" alone.
    const Case cases[] = {
        {"70,300", {70, 300}}, {" 7 , -8 ", {7, -8}}, {"1,2,3", {1, 2, 3}},
        {"50", {50, 200}},     {"50,x", {50, 200}},   {"50,,200", {50, 200}},
        {"", {50, 200}},       {"5.5,6", {50, 200}},  {"1,99999999999", {50, 200}},
    };
    for (const Case& c : cases) {
        Fetch({{"LootCost", c.text}});
        EXPECT_EQ(config.SupplyDropCost(), c.expected) << '"' << c.text << '"';
    }

    // Crate-card lists need all nine elements.
    Fetch({{"LootEpic", "1,2,3,4,5,6,7,8"}, {"LootRare", "9,8,7,6,5,4,3,2,1"}});
    // The epic list is one element short, so 5 comes from its default; the rare list has nine, and
    // 1 is its own last element.
    EXPECT_EQ(config.SupplyDropEpicRewardLegendaryChestMax(), 5);
    EXPECT_EQ(config.SupplyDropRareRewardLegendaryChestMax(), 1);

    Fetch({{"MysteryBoxRarityChances", "50,25.5,24"}, {"XPVideo_Ranges", "1,2,3,4,5,6"}});
    // Three chances were sent where four are needed, so the size and the second value are those of
    // the default.
    EXPECT_EQ(config.MysteryBoxRarityChances().size(), 4u);
    EXPECT_FLOAT_EQ(config.MysteryBoxRarityChances()[1], 26.49f);
    EXPECT_EQ(config.XpVideoRanges(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // An empty day or group stays where it was sent (the shop gives it the default pack); only a
    // blank value as a whole gives the default rotation.
    Fetch({{"SpecialOfferData", "9:10,,11::12"}, {"StartingEnvironment", "W,"}});
    // Commas separate days and colons separate the entries within a day, so ",," yields a day
    // holding one empty entry and "::" an empty entry in the middle.
    EXPECT_EQ(config.SpecialOfferData(),
              (std::vector<std::vector<std::string>>{{"9", "10"}, {""}, {"11", "", "12"}}));
    // Unlike the offers, this list does not tolerate an empty entry: the trailing comma in "W,"
    // discards the valid "W" as well.
    EXPECT_EQ(config.StartingEnvironment(), (std::vector<std::string>{"S", "W", "R"}));
    Fetch({{"SpecialOfferData", "9:10,11"}, {"StartingEnvironment", "W"}});
    EXPECT_EQ(config.SpecialOfferData(), (std::vector<std::vector<std::string>>{{"9", "10"}, {"11"}}));
    EXPECT_EQ(config.StartingEnvironment(), (std::vector<std::string>{"W"}));
    Fetch({{"SpecialOfferData", " "}});
    EXPECT_EQ(config.SpecialOfferData().size(), 4u);

    Fetch({{"MysteryBoxRarityChances", "50,25.5,24,0.5"}, {"NotificationTime", "9"}});
    EXPECT_FLOAT_EQ(config.MysteryBoxRarityChances()[1], 25.5f);
    // An hour without minutes is not completed with the default's minutes; the whole pair goes
    // back to 8:45.
    EXPECT_EQ(config.NotificationTime(), (std::pair<int, int>{8, 45}));
}

TEST_F(RemoteConfigFixture, ListsAreKeptUntilReloadAndReloadIsAnnounced) {
    // Declared before the subscription, whose handler increments it by reference.
    int reloads = 0;
    auto sub = config.Reloaded().Subscribe([&] { ++reloads; });
    source.fetched = true;
    source.values = {{"MissionXP", "1,2,3"}, {"AdCooldown", "5"}};
    EXPECT_EQ(config.MissionXPRewards(), (std::vector<int>{1, 2, 3}));
    // Both values change underneath the config without a reload: the list already read stays at 1,
    // 2, 3, while the cooldown moves to 9 at once.
    source.values = {{"MissionXP", "4,5,6"}, {"AdCooldown", "9"}};
    EXPECT_EQ(config.MissionXPRewards(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(config.InterstitialAdCooldown(), 9);
    config.ReloadData();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(config.MissionXPRewards(), (std::vector<int>{4, 5, 6}));
}

TEST_F(RemoteConfigFixture, SpeedDocumentWithoutQuotesReadsAsTheQuotedDefault) {
    Fetch({{"SpeedIncrease",
            "{starting:0.4,max: 0.8,steps:[{time:0,increase:0.0015},{time:80,increase:0.028}]}"},
           {"LobbyInvite",
            "{enabled: false, secondsBetween: 20, eventType: SkyDiving, responseTimeSeconds: 3}"}});
    // The document above has no quotes around its member names, yet it must give the same numbers
    // as the default does.
    EXPECT_FLOAT_EQ(config.SpeedIncreaseStartingSpeed(), 0.4f);
    EXPECT_FLOAT_EQ(config.SpeedIncreaseMaxSpeed(), 0.8f);
    EXPECT_EQ(config.SpeedIncreaseSteps(),
              (std::vector<SpeedIncreaseStep>{{0.0f, 0.0015f}, {80.0f, 0.028f}}));
    EXPECT_FALSE(config.LobbyInviteEnabled());
    EXPECT_FLOAT_EQ(config.LobbyInviteSecondsBetween(), 20.0f);
    EXPECT_EQ(config.LobbyInviteEventType(),
              GameData::EventTypeEnum::None); // the comparison is case-sensitive
    EXPECT_FLOAT_EQ(config.LobbyInviteResponseTime(), 3.0f);

    // Missing members do not share one rule: the event type becomes None, although the default
    // document names SkyDiving, while the seconds take the default's 500.
    Fetch({{"LobbyInvite", "{enabled: true}"}});
    EXPECT_EQ(config.LobbyInviteEventType(), GameData::EventTypeEnum::None);
    EXPECT_FLOAT_EQ(config.LobbyInviteSecondsBetween(), 500.0f); // missing member: the default's
}

// A runner at zero or below goes nowhere or backwards, one at 1e30 off the track and the score.
TEST_F(RemoteConfigFixture, SpeedsNoRunnerCanRunAtGiveTheDefaults) {
    // Each speed is judged by itself first, so a bad one takes its default and leaves the other
    // alone. The maximum is then lifted to the starting speed if it lies below: 0.7 with 0.5 gives
    // 0.7 for both. High but usable speeds such as 8 pass unchanged.
    const std::tuple<const char*, float, float> cases[] = {
        {"{starting:0.5,max:-1}", 0.5f, 0.8f},  {"{starting:-1,max:0.9}", 0.4f, 0.9f},
        {"{starting:0,max:0}", 0.4f, 0.8f},     {"{starting:1e30,max:1e30}", 0.4f, 0.8f},
        {"{starting:0.7,max:0.5}", 0.7f, 0.7f}, {"{starting:8,max:8}", 8.0f, 8.0f},
    };
    for (const auto& [text, starting, max] : cases) {
        Fetch({{"SpeedIncrease", text}});
        EXPECT_FLOAT_EQ(config.SpeedIncreaseStartingSpeed(), starting) << text;
        EXPECT_FLOAT_EQ(config.SpeedIncreaseMaxSpeed(), max) << text;
    }
}

TEST_F(RemoteConfigFixture, StepsRefreshOnlyAfterTheDocumentIsReadAgain) {
    Fetch({{"SpeedIncrease", "{starting:0.5,max:0.9,steps:[{time:0,increase:0.01}]}"}});
    // This read also makes the config keep the one-step list that the next part relies on.
    ASSERT_EQ(config.SpeedIncreaseSteps().size(), 1u);
    source.values = {
        {"SpeedIncrease", "{starting:0.6,max:1,steps:[{time:0,increase:0.02},{time:10,increase:0.03}]}"}};
    config.ReloadData();
    // The order of these three checks is the point: the reload leaves the steps in place, and
    // reading the starting speed parses the new document and refreshes them. With the speed read
    // first, this line would already see two steps.
    EXPECT_EQ(config.SpeedIncreaseSteps().size(), 1u);
    EXPECT_FLOAT_EQ(config.SpeedIncreaseStartingSpeed(), 0.6f);
    EXPECT_EQ(config.SpeedIncreaseSteps().size(), 2u);
}

TEST_F(RemoteConfigFixture, BrokenSpeedDocumentsGiveTheDefaults) {
    // The texts fail at different depths: nothing at all, an unclosed object, a root that is not
    // an object, a member of the wrong kind, and steps that are not a list.
    const char* broken[] = {"", "{starting:0.5", "[1,2]", "{starting:fast,max:0.9,steps:[{time:0}]}",
                            "{starting:0.5,max:0.9,steps:4}"};
    for (const char* text : broken) {
        Fetch({{"SpeedIncrease", text}});
        // Two is the number of steps in the default, whereas none of these texts holds a usable
        // list of that length.
        EXPECT_EQ(config.SpeedIncreaseSteps().size(), 2u) << text;
        const float starting = config.SpeedIncreaseStartingSpeed();
        // Both values are allowed because the last text is readable apart from its steps, so its
        // own 0.5 may stand while other texts give 0.4.
        EXPECT_TRUE(starting == 0.4f || starting == 0.5f) << text;
    }
    // A bad member costs just itself: the starting speed takes the default, and the maximum of 0.9
    // is kept.
    Fetch({{"SpeedIncrease", "{starting:fast,max:0.9}"}});
    EXPECT_FLOAT_EQ(config.SpeedIncreaseStartingSpeed(), 0.4f);
    EXPECT_FLOAT_EQ(config.SpeedIncreaseMaxSpeed(), 0.9f);
}

// Remote values read through the engine's lenient reader: what they rely on of it.
std::optional<nlohmann::json> ParseLenientJson(std::string_view text) {
    nlohmann::json out;
    // A failed parse becomes an empty optional, so a partly filled document cannot reach the
    // checks.
    if (!eng::ParseLenientJson(text, out))
        return std::nullopt;
    return out;
}

TEST(LenientJson, BareWordsNumbersAndNesting) {
    // An unquoted value runs to the next comma or bracket, keeping inner blanks and losing outer
    // ones, as in "hello world"; quotes are needed to hold a comma. Numbers, true and null keep
    // their JSON types.
    auto doc = ParseLenientJson(R"( {a: hello world , "b": "x,y", c: [1, -2.5, true, null], d: {e: 1e3}} )");
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["a"], "hello world");
    EXPECT_EQ((*doc)["b"], "x,y");
    EXPECT_EQ((*doc)["c"][0], 1);
    EXPECT_DOUBLE_EQ((*doc)["c"][1].get<double>(), -2.5);
    EXPECT_EQ((*doc)["c"][2], true);
    EXPECT_TRUE((*doc)["c"][3].is_null());
    EXPECT_DOUBLE_EQ((*doc)["d"]["e"].get<double>(), 1000.0);
    // Leniency stops at quoting: trailing or doubled commas, missing values, unclosed text and
    // anything after the document are still refused.
    for (const char* bad : {"", "{", "{a:}", "{a:1,}", "[1,,2]", "{a:1} x", "\"open"})
        EXPECT_FALSE(ParseLenientJson(bad)) << bad;
    // Deep nesting has to come back as an ordinary failure, without exhausting the stack.
    EXPECT_FALSE(ParseLenientJson(std::string(1000, '[')));
}

} // namespace
} // namespace fq
