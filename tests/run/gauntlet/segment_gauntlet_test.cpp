// Every segment of the game's level catalogue played by the bot in the real run, at the slowest
// speed at which it can come up and the fastest at which it can be run (the speed climbs on
// between the segment's draw and its end), and a runner left alone dies soon.
//
// A segment is played once for each theme it is listed in, first on the track after a plain
// lead-in, and fails when the runner stumbles or dies before it has left the segment's last
// tile. The segments known to fail are listed below with the reason; the test fails on any other
// failure and on a listed one that now passes. FQ_GAUNTLET_STRICT=1 ignores the list, and
// FQ_GAUNTLET_ONLY=<name> plays only the segments whose name contains <name>.
//
// A portal section is reached through the run's own portal gate, and a flight over the theme's
// mega ramp (in the army base, which has none, behind the super boost); the run's catalogue then
// holds that one section or flight in its list. A portal section fails too when the runner was
// never over its ground or did not leave by its exit portal. The run's timer opens no portal gate
// in the army base; its sections are reached through a gate asked for directly.
//
// The joins: every main segment of a theme is played with the one after it that leaves the join
// the least room, at the fastest speed the run can have at the join.

#include "../levels/catalogue_joins.h"
#include "player/bot/run_bot.h"
#include "run/levels/level_content_loader.h"
#include "run/levels/unpacked_level_data.h"
#include "run/levels/wf_segment.h"
#include "run_gauntlet.h"
#include "state/game_constants.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace fq {
namespace {

const std::filesystem::path kAssets = FQ_ASSETS_DIR;
const std::filesystem::path kLevels = FQ_CONTENT_LEVELS;

enum class Pace { Slowest, Fastest };

// Failures known today, as "<theme>/<pace>/<segment>"; kWhy says why (the bot's play, as far as
// it is understood). None at present.
const std::set<std::string> kKnownFailures = {};
// Why the bot fails them, by segment.
const std::map<std::string, std::string> kWhy = {};

UnpackedLevelData& Level() {
    static UnpackedLevelData level;
    static const bool loaded = [] {
        LoadLevelContent(kLevels / "tempeditorfile_tiles.json", kLevels / "tempeditorfile_segments.json",
                         level);
        return true;
    }();
    (void)loaded;
    return level;
}

bool IsPortalSection(enCellSubTheme sub) {
    return sub == enCellSubTheme::RacingPortal || sub == enCellSubTheme::ShootingPortal;
}

// The army base has no mega ramp: its flights follow the super boost.
gauntlet::Approach ApproachOf(enCellTheme theme, enCellSubTheme sub) {
    if (IsPortalSection(sub))
        return gauntlet::Approach::Portal;
    if (sub == enCellSubTheme::GliderOrBoost)
        return theme == enCellTheme::ArmyBase ? gauntlet::Approach::Boost : gauntlet::Approach::Glide;
    return gauntlet::Approach::Direct;
}

// The bands in which the chooser can draw the segment: those that list it, and those whose own
// list of its sub-theme is empty when band 0 lists it (the chooser falls back on band 0).
std::set<int> BandsOf(const std::shared_ptr<WFSegment>& segment, enCellTheme theme) {
    UnpackedLevelData& level = Level();
    const auto has = [&](int band) {
        const SegmentList& list = level.List(theme, segment->subTheme, band);
        return std::find(list.begin(), list.end(), segment) != list.end();
    };
    std::set<int> bands;
    for (int band = 0; band < kSpawnSpeedCount; ++band)
        if (has(band) || (level.List(theme, segment->subTheme, band).empty() && has(0)))
            bands.insert(band);
    return bands;
}

// The top speed of the bands the segment is drawn in.
float DrawnAtMost(const std::set<int>& bands) {
    return kSpawnSpeeds[static_cast<size_t>(*bands.rbegin())];
}

// The slowest speed the segment is drawn at, or the fastest it can be run at: drawn some cells
// before the runner meets it, while the speed climbs on.
float SpeedOf(const WFSegment& segment, const std::set<int>& bands, Pace pace) {
    if (pace == Pace::Fastest)
        return catalogue::FastestRunSpeed(segment, DrawnAtMost(bands));
    const int lowest = *bands.begin();
    // A band takes the speeds above the band below it.
    return lowest == 0 ? RunSpeedRange{}.MinSpeed : kSpawnSpeeds[static_cast<size_t>(lowest - 1)] + 0.001f;
}

struct Group {
    enCellTheme theme;
    Pace pace;
};

void PrintTo(const Group& group, std::ostream* out) {
    *out << eng::EnumName(group.theme)
         << (group.pace == Pace::Slowest ? " at the slowest speed" : " at the fastest speed");
}

std::string GroupName(const ::testing::TestParamInfo<Group>& info) {
    return std::string(eng::EnumName(info.param.theme)) +
           (info.param.pace == Pace::Slowest ? "AtTheSlowestSpeed" : "AtTheFastestSpeed");
}

class SegmentGauntlet : public ::testing::TestWithParam<Group> {};

TEST_P(SegmentGauntlet, TheBotGetsThroughEverySegmentUnharmed) {
    ASSERT_TRUE(std::filesystem::exists(kAssets)) << "build the assets first";
    const Group group = GetParam();
    const char* only = std::getenv("FQ_GAUNTLET_ONLY");
    const bool strict = std::getenv("FQ_GAUNTLET_STRICT") != nullptr;
    const std::string themeName(eng::EnumName(group.theme));
    const std::string paceName = group.pace == Pace::Slowest ? "slowest" : "fastest";

    // The theme's segments, each once, in the order of the sorted view.
    std::vector<std::shared_ptr<WFSegment>> segments;
    for (const auto& sub : eng::NamesOf<enCellSubTheme>().Entries())
        for (int band = 0; band < kSpawnSpeedCount; ++band)
            for (const auto& segment : Level().List(group.theme, sub.value, band)) {
                if (std::find(segments.begin(), segments.end(), segment) != segments.end())
                    continue;
                if (only == nullptr || segment->Name.find(only) != std::string::npos)
                    segments.push_back(segment);
            }
    ASSERT_FALSE(segments.empty());

    gauntlet::Gauntlet gauntlet(kAssets, Level());
    const auto started = std::chrono::steady_clock::now();
    int passed = 0;
    std::vector<std::string> failures, knownSeen, stale;
    for (const auto& segment : segments) {
        const float speed = group.theme == enCellTheme::Tutorial
                                ? RunSpeedRange{}.MinSpeed
                                : SpeedOf(*segment, BandsOf(segment, group.theme), group.pace);
        const gauntlet::Outcome out =
            gauntlet.PlaySegment(segment, group.theme, speed, ApproachOf(group.theme, segment->subTheme));
        const bool ok = out.reached && out.finished && !out.harmed;
        const std::string key = themeName + "/" + paceName + "/" + segment->Name;
        const bool known = !strict && kKnownFailures.count(key) > 0;
        const std::string line =
            fmt::format("{} ({}, {:.3f} cells/s): {}", segment->Name, eng::EnumName(segment->subTheme), speed,
                        ok ? fmt::format("through, {:.1f} s into the run", out.seconds) : out.what);
        std::printf("  %s\n", line.c_str());
        if (ok) {
            ++passed;
            if (known)
                stale.push_back(key);
        } else if (known) {
            const auto why = kWhy.find(segment->Name);
            knownSeen.push_back(line + (why != kWhy.end() ? "\n      why: " + why->second : ""));
        } else {
            failures.push_back(line);
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s at the %s speed: %d of %zu segments through unharmed, %zu known failures, in %.1f s\n",
                themeName.c_str(), paceName.c_str(), passed, segments.size(), knownSeen.size(), wall);
    for (const std::string& k : knownSeen)
        std::printf("  known failure: %s\n", k.c_str());
    for (const std::string& f : failures)
        ADD_FAILURE() << f;
    for (const std::string& s : stale)
        ADD_FAILURE() << s << " now gets through: take it off the list of known failures";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SegmentGauntlet,
                         ::testing::Values(Group{enCellTheme::Suburb, Pace::Slowest},
                                           Group{enCellTheme::Suburb, Pace::Fastest},
                                           Group{enCellTheme::Forest, Pace::Slowest},
                                           Group{enCellTheme::Forest, Pace::Fastest},
                                           Group{enCellTheme::ArmyBase, Pace::Slowest},
                                           Group{enCellTheme::ArmyBase, Pace::Fastest},
                                           Group{enCellTheme::Tutorial, Pace::Slowest}),
                         GroupName);

// Every main segment followed by those that leave its join the least room (the first one's last
// move ending late, the next one's first coming early): the tightest of those that open with a
// jump, with a slide and with a lane to change to, each at the fastest speed the run can have at
// the join.
// FQ_GAUNTLET_ALL_JOINS=1 plays every segment with every other of its theme instead.
// One test a theme, so that the three can run side by side.
class SegmentJoins : public testing::TestWithParam<enCellTheme> {};

TEST_P(SegmentJoins, TheBotGetsThroughEverySegmentAndItsTightestFollowers) {
    ASSERT_TRUE(std::filesystem::exists(kAssets)) << "build the assets first";
    const char* only = std::getenv("FQ_GAUNTLET_ONLY");
    const bool all = std::getenv("FQ_GAUNTLET_ALL_JOINS") != nullptr;
    gauntlet::Gauntlet gauntlet(kAssets, Level());
    const enCellTheme theme = GetParam();
    const std::string themeName(eng::EnumName(theme));
    std::vector<std::shared_ptr<WFSegment>> segments;
    for (int band = 0; band < kSpawnSpeedCount; ++band)
        for (const auto& segment : Level().List(theme, enCellSubTheme::MainTheme, band))
            if (std::find(segments.begin(), segments.end(), segment) == segments.end())
                segments.push_back(segment);
    ASSERT_FALSE(segments.empty()) << themeName;
    const auto drawnAt = [&](const std::shared_ptr<WFSegment>& s) { return DrawnAtMost(BandsOf(s, theme)); };
    int played = 0, through = 0;
    float tightest = 1e9f;
    std::string tightestPair;
    for (const auto& first : segments) {
        if (only != nullptr && first->Name.find(only) == std::string::npos)
            continue;
        std::map<catalogue::Move, std::pair<float, std::shared_ptr<WFSegment>>> tightestOpening;
        std::vector<std::pair<float, std::shared_ptr<WFSegment>>> followers;
        for (const auto& next : segments) {
            const float slack = catalogue::JoinSlack(*first, drawnAt(first), *next, drawnAt(next));
            const catalogue::Move opens =
                catalogue::FreeEndsOf(*next, catalogue::JoinSpeed(*first, drawnAt(first), drawnAt(next)))
                    .first;
            auto [it, added] = tightestOpening.try_emplace(opens, slack, next);
            if (!added && slack < it->second.first)
                it->second = {slack, next};
            if (all)
                followers.emplace_back(slack, next);
        }
        if (!all)
            for (const auto& [opens, follower] : tightestOpening)
                followers.push_back(follower);
        for (const auto& [least, second] : followers) {
            // The speed held; a boost pad of the first one speeds the run up by itself.
            const float speed = std::min(catalogue::FastestRunSpeed(*first, drawnAt(first)),
                                         catalogue::FastestStartSpeed(drawnAt(second)));
            const gauntlet::Outcome out = gauntlet.PlaySegments({first, second}, theme, speed);
            const bool ok = out.reached && out.finished && !out.harmed;
            const std::string pair =
                fmt::format("{} then {} at {:.2f} cells/s ({:.1f} units beyond half a second)", first->Name,
                            second->Name, speed, least);
            std::printf("  %s: %s\n", pair.c_str(), ok ? "through" : out.what.c_str());
            ++played;
            through += ok;
            if (least < tightest)
                tightest = least, tightestPair = pair;
            EXPECT_TRUE(ok) << themeName << ": " << pair << ": " << out.what;
        }
    }
    std::printf("%s: %d of %d joins through unharmed; the tightest: %s\n", themeName.c_str(), through, played,
                tightestPair.c_str());
}

INSTANTIATE_TEST_SUITE_P(Themes, SegmentJoins,
                         ::testing::Values(enCellTheme::Suburb, enCellTheme::Forest, enCellTheme::ArmyBase),
                         [](const testing::TestParamInfo<enCellTheme>& theme) {
                             return std::string(eng::EnumName(theme.param));
                         });

// The medals of every racing and shooting section, against the real runner played three ways.
// In a race, good play takes every boost pad and keeps off the slow pads, fair play minds no pad
// and takes the boosts that lie in the lanes the rows leave it in, poor play rides round the
// boosts and over the slow pads. In a gallery, good play goes after every robot (the gun aims
// down the runner's own lane), fair play after every other one, poor play after none and fells
// only those in its way. Good play is to win gold, fair play silver and poor play bronze. The
// robot base's sections are measured too, though no gate opens there in a run.
TEST(PortalMedals, GoodFairAndPoorPlayWinGoldSilverAndBronze) {
    ASSERT_TRUE(std::filesystem::exists(kAssets)) << "build the assets first";
    const char* only = std::getenv("FQ_GAUNTLET_ONLY");
    struct Way {
        const char* name;
        RunBot::SectionPlay play;
        int stars;
    };
    const Way ways[] = {{"good", {300, -300, 1.0f, 300}, 3},
                        {"fair", {0, 0, 0.5f, 300}, 2},
                        {"poor", {-600, 300, 0.5f, 0}, 1}};
    gauntlet::Gauntlet gauntlet(kAssets, Level());
    for (const enCellTheme theme : {enCellTheme::Suburb, enCellTheme::Forest, enCellTheme::ArmyBase}) {
        std::vector<std::shared_ptr<WFSegment>> sections;
        for (const enCellSubTheme sub : {enCellSubTheme::RacingPortal, enCellSubTheme::ShootingPortal})
            for (int band = 0; band < kSpawnSpeedCount; ++band)
                for (const auto& segment : Level().List(theme, sub, band))
                    if (std::find(sections.begin(), sections.end(), segment) == sections.end() &&
                        (only == nullptr || segment->Name.find(only) != std::string::npos))
                        sections.push_back(segment);
        for (const auto& section : sections) {
            ASSERT_EQ(section->medalData.size(), 3u) << section->Name;
            const bool racing = section->subTheme == enCellSubTheme::RacingPortal;
            for (const Way& way : ways) {
                const gauntlet::Outcome out = gauntlet.PlaySegment(section, theme, RunSpeedRange{}.MinSpeed,
                                                                   gauntlet::Approach::Portal, way.play);
                const std::vector<float>& m = section->medalData;
                int stars = 0;
                if (racing)
                    stars = out.raceSeconds <= m[0]   ? 3
                            : out.raceSeconds <= m[1] ? 2
                            : out.raceSeconds <= m[2] ? 1
                                                      : 0;
                else
                    stars = static_cast<float>(out.kills) >= m[0]   ? 3
                            : static_cast<float>(out.kills) >= m[1] ? 2
                            : static_cast<float>(out.kills) >= m[2] ? 1
                                                                    : 0;
                const std::string line = fmt::format(
                    "{} {}, {} play: {} (medals {}, {}, {}): {} stars{}", eng::EnumName(theme), section->Name,
                    way.name,
                    racing ? fmt::format("{:.2f} s", out.raceSeconds) : fmt::format("{} robots", out.kills),
                    m[0], m[1], m[2], stars, out.finished ? "" : "; " + out.what);
                std::printf("  %s\n", line.c_str());
                EXPECT_TRUE(out.finished) << line;
                EXPECT_EQ(stars, way.stars) << line;
            }
        }
    }
}

// A portal gate that comes due during a mega ramp's flight comes after the flight, whole, and the
// flight comes down lower than the track began, while a portal section is built from the origin:
// the runner entering it from down there must still come onto its ground, meet what stands on it
// and leave by its exit portal.
TEST(PortalAfterDrop, TheRunnerComesOntoTheSectionAndLeavesByItsExit) {
    ASSERT_TRUE(std::filesystem::exists(kAssets)) << "build the assets first";
    gauntlet::Gauntlet gauntlet(kAssets, Level());
    for (const enCellTheme theme : {enCellTheme::Suburb, enCellTheme::Forest})
        for (const enCellSubTheme sub : {enCellSubTheme::RacingPortal, enCellSubTheme::ShootingPortal}) {
            const SegmentList& list = Level().List(theme, sub, 0);
            ASSERT_FALSE(list.empty()) << eng::EnumName(theme) << " " << eng::EnumName(sub);
            const gauntlet::Outcome out = gauntlet.PlaySegment(list.front(), theme, RunSpeedRange{}.MinSpeed,
                                                               gauntlet::Approach::PortalAfterDrop);
            EXPECT_TRUE(out.finished)
                << eng::EnumName(theme) << " " << list.front()->Name << ": " << out.what;
        }
}

TEST(NoInput, ARunnerLeftAloneDiesWithinThirtySeconds) {
    ASSERT_TRUE(std::filesystem::exists(kAssets)) << "build the assets first";
    gauntlet::Gauntlet gauntlet(kAssets, Level());
    for (const enCellTheme theme : {enCellTheme::Suburb, enCellTheme::Forest, enCellTheme::ArmyBase}) {
        SCOPED_TRACE(eng::EnumName(theme));
        const float seconds = gauntlet.SecondsToDieWithoutInput(theme, 30);
        EXPECT_GT(seconds, 0.0f) << "still alive after 30 s";
        std::printf("%s: died after %.1f s\n", std::string(eng::EnumName(theme)).c_str(), seconds);
    }
}

} // namespace
} // namespace fq
