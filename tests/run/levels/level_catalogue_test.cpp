// The game's level catalogue, as the game loads it: complete, in the level editor's own form, and
// fair to play.

#include "catalogue_geometry.h"
#include "catalogue_joins.h"
#include "engine/core/culture.h"
#include "engine/core/random.h"
#include "engine/io/file_io.h"
#include "run/levels/level_content_loader.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/log_capture.h"
#include "run/levels/segment_chooser.h"
#include "run/levels/unpacked_level_data.h"
#include "run/levels/wf_segment.h"
#include "run/levels/wf_tile.h"
#include "state/game_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fq {
namespace {

using catalogue::Move;
using T = ZRObstacleType;
using Json = nlohmann::ordered_json;

// The documents under the names the level editor saves them by, as the game reads them.
const std::filesystem::path kLevels = FQ_CONTENT_LEVELS;
const std::filesystem::path kTileFile = kLevels / "tempeditorfile_tiles.json";
const std::filesystem::path kSegmentFile = kLevels / "tempeditorfile_segments.json";

constexpr float kCell = 39.99f;        // cell length
constexpr float kTileHalf = 19.995f;   // a tile spans its centre ± this
constexpr float kLaneHalfWidth = 0.7f; // an obstacle stands in a lane when its middle is this near
constexpr float kMoveGapSeconds = 0.5f;
// Run speeds (cells a second) inside portal sections: a race runs at 0.6 and reaches 1.2 with a
// boost pad, the board's bonus and nitro together; a shooting section runs at 0.5.
constexpr float kRaceTopSpeed = 1.2f, kRaceBaseSpeed = 0.6f, kShootingSpeed = 0.5f;
constexpr float kBoostPadFactor = 1.25f; // a boost pad's speed-up outside portals

constexpr enCellTheme kMainThemes[] = {enCellTheme::ArmyBase, enCellTheme::Suburb, enCellTheme::Forest};

std::string Name(enCellTheme t) {
    return std::string(eng::EnumName(t));
}

struct Catalogue {
    UnpackedLevelData level;
    LevelContentReport report;
    std::vector<std::string> loadErrors;
    std::string tileText, segmentText;
    Json tiles, segments; // the documents as written, members in their order
    // Every segment, with the themes and bands the sorted view lists it in.
    struct Listed {
        std::shared_ptr<WFSegment> segment;
        std::set<enCellTheme> themes;
        std::set<int> bands;
    };
    std::vector<Listed> listed;

    const Listed* Find(std::string_view name) const {
        for (const Listed& l : listed)
            if (l.segment->Name == name)
                return &l;
        return nullptr;
    }
    // The segments of a theme and sub-theme listed in a band.
    const SegmentList& In(enCellTheme t, enCellSubTheme s, int band) { return level.List(t, s, band); }
    const Json& TileJson(std::string_view name) const {
        for (const Json& t : tiles["Tiles"])
            if (t["Name"] == name)
                return t;
        static const Json none;
        return none;
    }
};

Catalogue& Loaded() {
    static const std::unique_ptr<Catalogue> catalogue = [] {
        auto c = std::make_unique<Catalogue>();
        {
            ErrorCapture log;
            c->report = LoadLevelContent(kTileFile, kSegmentFile, c->level);
            c->loadErrors = log.errors;
        }
        eng::ReadFile(kTileFile, c->tileText);
        eng::ReadFile(kSegmentFile, c->segmentText);
        c->tiles = Json::parse(c->tileText, nullptr, false);
        c->segments = Json::parse(c->segmentText, nullptr, false);
        std::map<const WFSegment*, size_t> index;
        for (const auto& theme : eng::NamesOf<enCellTheme>().Entries())
            for (const auto& sub : eng::NamesOf<enCellSubTheme>().Entries())
                for (int band = 0; band < kSpawnSpeedCount; ++band)
                    for (const auto& segment : c->level.List(theme.value, sub.value, band)) {
                        auto [it, added] = index.emplace(segment.get(), c->listed.size());
                        if (added)
                            c->listed.push_back({segment, {}, {}});
                        c->listed[it->second].themes.insert(theme.value);
                        c->listed[it->second].bands.insert(band);
                    }
        return c;
    }();
    return *catalogue;
}

bool IsJunction(enCellType t) {
    return t == enCellType::Junction || t == enCellType::Junction_Turn_Right ||
           t == enCellType::Junction_Turn_Left;
}

// The top speed of the bands the segment is drawn in.
float FastestSpeed(const Catalogue::Listed& l) {
    float fastest = 0;
    for (int band : l.bands)
        fastest = std::max(fastest, kSpawnSpeeds[static_cast<size_t>(band)]);
    return fastest;
}

// The fastest the runner goes through the segment: it is drawn some cells before the runner
// reaches it, and the speed climbs on meanwhile.
float TopSpeed(const Catalogue::Listed& l) {
    switch (l.segment->subTheme) {
    case enCellSubTheme::RacingPortal:
        return kRaceTopSpeed;
    case enCellSubTheme::ShootingPortal:
        return kShootingSpeed;
    default:
        break;
    }
    for (const auto& tile : l.segment->Definitions)
        for (ZRObstacleDefinition o : tile->Obstacles)
            if (o.Type() == T::SPEED_BOOST || o.Type() == T::SPEED_BOOST_DOUBLE ||
                o.Type() == T::SPEED_BOOST_TRIPLE)
                return catalogue::FastestRunSpeed(*l.segment, FastestSpeed(l)) * kBoostPadFactor;
    return catalogue::FastestRunSpeed(*l.segment, FastestSpeed(l));
}

// The slowest the runner goes through the segment: the speed its lowest band is drawn above.
float SlowestSpeed(const Catalogue::Listed& l) {
    switch (l.segment->subTheme) {
    case enCellSubTheme::RacingPortal:
        return kRaceBaseSpeed;
    case enCellSubTheme::ShootingPortal:
        return kShootingSpeed;
    default:
        break;
    }
    const int lowest = l.bands.empty() ? 0 : *l.bands.begin();
    return lowest == 0 ? RunSpeedRange{}.MinSpeed : kSpawnSpeeds[static_cast<size_t>(lowest - 1)] + 0.001f;
}

// Where an obstacle reaches along z over its whole path, in its tile's frame.
struct Span {
    float front, back;
};
Span SpanOf(const ZRObstacleDefinition& o, float halfDepth) {
    Span s{1e9f, -1e9f};
    for (const eng::Vec3& n : o.PositionNodes) {
        s.front = std::min(s.front, n.z - halfDepth);
        s.back = std::max(s.back, n.z + halfDepth);
    }
    return s;
}

// A move the runner must make: the front of an obstacle it has to jump, slide or step round,
// along the whole segment (tile i starts at i cells).
struct RequiredMove {
    float z;
    std::string where;
};

// Obstacles that ask for a move, in order along the segment, and the pipe in the middle lane of
// the pipe straight. Left out: obstacles a switch opens, and what the runner meets on top of the
// ramp that carries it up to their roof.
std::vector<RequiredMove> RequiredMoves(const WFSegment& segment) {
    std::vector<RequiredMove> moves;
    for (size_t i = 0; i < segment.Definitions.size(); ++i) {
        const WFTile& tile = *segment.Definitions[i];
        for (ZRObstacleDefinition o : tile.Obstacles) {
            const auto g = catalogue::GeometryOf(o.Type());
            if (!g || g->move == Move::None || o.linkedObstacle || o.PositionNodes.empty())
                continue;
            const Span span = SpanOf(o, g->halfDepth);
            bool ridden = false;
            for (ZRObstacleDefinition q : tile.Obstacles) {
                const auto r = catalogue::GeometryOf(q.Type());
                const bool ramp =
                    q.Type() == T::RAMP_LOW || q.Type() == T::RAMP_MID || q.Type() == T::RAMP_HIGH;
                if (!r || !ramp || q.PositionNodes.empty())
                    continue;
                const bool sameLane = std::abs(q.PositionNodes[0].x - o.PositionNodes[0].x) < kLaneHalfWidth;
                if (sameLane && std::abs(SpanOf(q, r->halfDepth).back - span.front) <= 1.0f && g->top > 0 &&
                    g->top <= r->top + 0.01f)
                    ridden = true;
            }
            if (!ridden)
                moves.push_back({span.front + static_cast<float>(i) * kCell,
                                 fmt::format("\"{}\" {} at {:.2f}", tile.Name, o.TypeString(), span.front)});
        }
        if (catalogue::HasPipe(tile.Type, tile.variation))
            moves.push_back({catalogue::kPipeFront + static_cast<float>(i) * kCell,
                             fmt::format("\"{}\" the pipe at {:.2f}", tile.Name, catalogue::kPipeFront)});
    }
    std::sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) { return a.z < b.z; });
    // Obstacles met together (a row across the lanes) are answered by one move.
    std::vector<RequiredMove> rows;
    for (const RequiredMove& m : moves)
        if (rows.empty() || m.z - rows.back().z > 1.0f)
            rows.push_back(m);
    return rows;
}

float Number(const Json& text) {
    return eng::culture::ParseFloat(text.get<std::string>()).value_or(NAN);
}

// "x,y,z" as a vector.
eng::Vec3 VectorOf(const Json& text) {
    const std::string whole = text.get<std::string>();
    eng::Vec3 v{NAN};
    std::string_view rest = whole;
    for (int axis = 0; axis < 3; ++axis) {
        const size_t comma = rest.find(',');
        v[axis] = eng::culture::ParseFloat(rest.substr(0, comma)).value_or(NAN);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return v;
}

// The editor's coin set: `n` coins from the position, straight or arched, over the global coin
// length plus the set's own offsets.
std::vector<eng::Vec3> CoinSetPositions(const Json& set) {
    constexpr int kCoinsPerSet = 4;
    constexpr float kCoinLength = 8, kCoinHeightCurve = 0.8f;
    const eng::Vec3 p = VectorOf(set["Position"]);
    const float dx = Number(set["XOffset"]), dy = Number(set["YOffset"]), dz = Number(set["ZOffset"]);
    const int n =
        eng::culture::ParseInt(set["CoinNumOffset"].get<std::string>()).value_or(-1000) + kCoinsPerSet;
    const bool curved = set["Curved"] == "True";
    std::vector<eng::Vec3> out;
    if (n <= 0)
        return out;
    if (n == 1)
        return {p};
    const eng::Vec3 e = p + eng::Vec3{dx, dy, kCoinLength + dz};
    for (int i = 0; i < n; ++i) {
        const float t = std::clamp(static_cast<float>(i) * (1.0f / static_cast<float>(n - 1)), 0.0f, 1.0f);
        if (!curved) {
            out.push_back(p + (e - p) * t);
            continue;
        }
        const eng::Vec3 p1 = p + (e - p) * 0.33f + eng::Vec3{0, kCoinHeightCurve, 0};
        const eng::Vec3 p2 = p + (e - p) * 0.66f + eng::Vec3{0, kCoinHeightCurve + dy, 0};
        auto lerp = [t](eng::Vec3 a, eng::Vec3 b) { return a + (b - a) * t; };
        const eng::Vec3 a = lerp(p, p1), b = lerp(p1, p2), c = lerp(p2, e);
        out.push_back(lerp(lerp(a, b), lerp(b, c)));
    }
    return out;
}

// The stored "CoinLocations" are what the coin sets give, to the two decimals of the text.
void ExpectCoinsDerived(const Json& owner, const std::string& where) {
    std::vector<eng::Vec3> derived;
    for (const Json& set : owner["CoinSetData"])
        for (const eng::Vec3& v : CoinSetPositions(set))
            derived.push_back(v);
    const Json& stored = owner["CoinLocations"];
    ASSERT_EQ(stored.size(), derived.size()) << where;
    for (size_t i = 0; i < derived.size(); ++i) {
        EXPECT_LT(glm::length(VectorOf(stored[i]) - derived[i]), 0.011f) << where << " coin " << i;
    }
}

// "x,y,z", each with two decimals, as the editor writes a vector.
bool IsVectorText(const Json& value) {
    static const std::regex form(R"(-?\d+\.\d\d,-?\d+\.\d\d,-?\d+\.\d\d)");
    return value.is_string() && std::regex_match(value.get<std::string>(), form);
}

void ExpectVectorTexts(const Json& values, const std::string& where) {
    for (const Json& v : values)
        EXPECT_TRUE(IsVectorText(v)) << where << ": " << v.dump();
}

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

TEST(LevelCatalogue, LoadsWithoutAnError) {
    Catalogue& c = Loaded();
    EXPECT_TRUE(c.report.Ok());
    EXPECT_THAT(c.loadErrors, ::testing::IsEmpty());
    ASSERT_TRUE(c.tiles.is_object() && c.segments.is_object());
    EXPECT_EQ(c.report.tiles.records, static_cast<int>(c.tiles["Tiles"].size()));
    EXPECT_EQ(c.report.segments.records, static_cast<int>(c.segments["Segments"].size()));
    // Every segment is listed somewhere, and every tile is used.
    EXPECT_EQ(c.listed.size(), c.segments["Segments"].size());
    std::set<std::string> used;
    for (const auto& l : c.listed)
        for (const auto& t : l.segment->Definitions)
            used.insert(t->Name);
    EXPECT_EQ(used.size(), c.level.tilesDictionary.size());
}

// The documents are as the level editor writes them, so that it opens them and saves them
// again unchanged: its layout and member order, three path nodes per obstacle, and coin
// locations that its coin sets give.
TEST(LevelCatalogue, DocumentsAreInTheEditorsForm) {
    Catalogue& c = Loaded();
    ASSERT_TRUE(c.tiles.is_object() && c.segments.is_object());
    EXPECT_EQ(c.tileText, c.tiles.dump(2));
    EXPECT_EQ(c.segmentText, c.segments.dump(2));
    using V = std::vector<std::string>;
    EXPECT_EQ(Keys(c.tiles), (V{"FileName", "Version", "Tiles"}));
    EXPECT_EQ(c.tiles["FileName"], "TileDataFile");
    EXPECT_EQ(Keys(c.segments), (V{"FileName", "Version", "Level", "Segments"}));
    EXPECT_EQ(c.segments["FileName"], "SegmentDataFile");
    EXPECT_EQ(c.segments["Level"], "default");

    const V tileKeys{
        "Name",          "Type",        "typeVariation", "Powerups",    "Obstacles", "DynamicSwitches",
        "CoinLocations", "CoinSetData", "CoinCurveData", "CameraEffect"};
    const V obstacleKeys{"type",
                         "locationNodes",
                         "rotationNodes",
                         "CoinLocations",
                         "CoinSetData",
                         "scale",
                         "enableOnDistance",
                         "disableOnDistance",
                         "animateOnDistance",
                         "linkedObstacle",
                         "activationDistance",
                         "rotationActivationDistance",
                         "enableAnimateActivationDistance",
                         "wrapMode",
                         "speed",
                         "rotationSpeed",
                         "animation",
                         "hitSound",
                         "idleSound"};
    const V segmentKeys{"Name",     "ShouldTest",       "EditorDev",        "MaxPolyCount",
                        "location", "subLocation",      "medalData",        "portalDifficulty",
                        "Tiles",    "MinSpawnDistance", "MaxSpawnDistance", "TimeUntilNextAllowed"};
    for (const Json& tile : c.tiles["Tiles"]) {
        const std::string name = tile["Name"];
        EXPECT_EQ(Keys(tile), tileKeys) << name;
        ExpectCoinsDerived(tile, name);
        ExpectVectorTexts(tile["CoinLocations"], name);
        for (const Json& p : tile["Powerups"])
            ExpectVectorTexts(Json::array({p["location"]}), name);
        for (const Json& s : tile["DynamicSwitches"])
            ExpectVectorTexts(Json::array({s["locationNode"], s["rotationNode"]}), name);
        for (const Json& set : tile["CoinSetData"])
            ExpectVectorTexts(Json::array({set["Position"]}), name);
        for (const Json& curve : tile["CoinCurveData"])
            ExpectVectorTexts(Json::array({curve["Position"]}), name);
        for (const Json& p : tile["Powerups"])
            EXPECT_EQ(Keys(p), (V{"type", "chance", "location", "UseGlobalChance"})) << name;
        for (const Json& s : tile["DynamicSwitches"])
            EXPECT_EQ(Keys(s), (V{"linkedObstacleIndex", "locationNode", "rotationNode", "scale"})) << name;
        for (const Json& s : tile["CoinSetData"])
            EXPECT_EQ(Keys(s), (V{"Position", "Curved", "XOffset", "YOffset", "ZOffset", "CoinNumOffset"}))
                << name;
        for (const Json& s : tile["CoinCurveData"])
            EXPECT_EQ(Keys(s),
                      (V{"Position", "CurrentSpeed", "MinCoins", "MaxCoins", "JumpType", "FromCenter"}))
                << name;
        for (const Json& o : tile["Obstacles"]) {
            EXPECT_EQ(Keys(o), obstacleKeys) << name;
            EXPECT_EQ(o["locationNodes"].size(), 3u) << name;
            EXPECT_EQ(o["rotationNodes"].size(), 3u) << name;
            EXPECT_EQ(o["wrapMode"], "") << name;
            ExpectVectorTexts(o["locationNodes"], name);
            ExpectVectorTexts(o["rotationNodes"], name);
            ExpectVectorTexts(o["CoinLocations"], name);
            ExpectCoinsDerived(o, name + " " + o["type"].get<std::string>());
        }
    }
    for (const Json& s : c.segments["Segments"]) {
        EXPECT_EQ(Keys(s), segmentKeys) << s["Name"];
        EXPECT_EQ(s["TimeUntilNextAllowed"], "0") << s["Name"];
        EXPECT_EQ(s["EditorDev"], "False") << s["Name"];
    }
}

TEST(LevelCatalogue, EveryThemeHasItsSections) {
    Catalogue& c = Loaded();
    using S = enCellSubTheme;
    for (enCellTheme t : kMainThemes) {
        SCOPED_TRACE(Name(t));
        int main = 0;
        for (const auto& l : c.listed)
            main += l.themes.count(t) && l.segment->subTheme == S::MainTheme;
        EXPECT_GE(main, 30);
        // A run keeps to the first three bands for its first minutes and then to the last: each
        // band has a wide choice.
        for (int band = 0; band < kSpawnSpeedCount; ++band)
            EXPECT_GE(c.In(t, S::MainTheme, band).size(), 15u) << "band " << band;
        for (int band = 0; band < kSpawnSpeedCount; ++band) {
            SCOPED_TRACE(fmt::format("band {}", band));
            for (S s : {S::MainTheme, S::MainThemeExit, S::PortalEntrance, S::GliderOrBoost, S::RacingPortal,
                        S::ShootingPortal})
                EXPECT_FALSE(c.In(t, s, band).empty()) << eng::EnumName(s);
            // After a mega ramp comes its flight.
            if (!c.In(t, S::MegaRamp, band).empty()) {
                EXPECT_FALSE(c.In(t, S::GliderOrBoost, band).empty());
            }
        }
        // The chooser's last way out: a band-0 segment that never locks.
        const auto& band0 = c.In(t, S::MainTheme, 0);
        EXPECT_TRUE(std::any_of(band0.begin(), band0.end(),
                                [](const auto& s) { return s->TimeUntilNextAllowed == 0; }));
        // Junctions, both corners and, but in the army base (which has no mega ramp), a mega ramp.
        for (enCellType type : {enCellType::Junction, enCellType::Junction_Turn_Left,
                                enCellType::Junction_Turn_Right, enCellType::Exit, enCellType::Entrance}) {
            bool found = false;
            for (const auto& l : c.listed)
                for (const auto& tile : l.segment->Definitions)
                    found = found || (l.themes.count(t) && tile->Type == type);
            EXPECT_TRUE(found) << eng::EnumName(type);
        }
        EXPECT_EQ(c.In(t, S::MegaRamp, 0).empty(), t == enCellTheme::ArmyBase);
    }
    EXPECT_FALSE(c.In(enCellTheme::ArmyBase, S::MainThemeEntrance, 0).empty());
    // Even the lessons find an exit segment when an environment change comes up.
    EXPECT_FALSE(c.In(enCellTheme::Tutorial, S::MainThemeExit, 0).empty());
}

// A theme change starts at an exit tile, a portal gate and each section end at a portal, and a
// mega ramp ends the segment in the air.
TEST(LevelCatalogue, SectionsEndAsTheTrackExpects) {
    Catalogue& c = Loaded();
    using S = enCellSubTheme;
    for (const auto& l : c.listed) {
        const WFSegment& s = *l.segment;
        SCOPED_TRACE(s.Name);
        ASSERT_FALSE(s.Definitions.empty());
        const WFTile& last = *s.Definitions.back();
        auto hasPortal = [](const WFTile& tile) {
            return std::any_of(tile.Obstacles.begin(), tile.Obstacles.end(), [](ZRObstacleDefinition o) {
                return o.Type() == T::PORTAL_ALL_LANES || o.Type() == T::PORTAL_SINGLE_LANE;
            });
        };
        if (s.subTheme == S::MainThemeExit && l.themes.count(enCellTheme::Tutorial) == 0) {
            EXPECT_EQ(last.Type, enCellType::Exit);
        }
        if (s.subTheme == S::PortalEntrance || s.subTheme == S::RacingPortal ||
            s.subTheme == S::ShootingPortal) {
            EXPECT_TRUE(hasPortal(last));
        }
        if (s.subTheme == S::MegaRamp) {
            EXPECT_EQ(last.Type, enCellType::Mega_Ramp);
        }
        if (s.subTheme == S::GliderOrBoost) { // flown over: nothing to meet
            EXPECT_TRUE(RequiredMoves(s).empty());
        }
        // A plank door's blast carries the runner to its tile's end and lets go there: never in a
        // last tile, where the next segment starts at once.
        EXPECT_FALSE(std::any_of(last.Obstacles.begin(), last.Obstacles.end(), [](ZRObstacleDefinition o) {
            return o.Type() == T::SMASHABLE_DOOR;
        })) << last.Name;
        // No tile but the ends of these sections changes the theme or opens a portal.
        for (size_t i = 0; i + 1 < s.Definitions.size(); ++i) {
            EXPECT_NE(s.Definitions[i]->Type, enCellType::Exit) << s.Definitions[i]->Name;
            if (s.subTheme != S::MainTheme) {
                EXPECT_FALSE(hasPortal(*s.Definitions[i])) << s.Definitions[i]->Name;
            }
        }
    }
}

// Races and shooting galleries in three difficulties in every band, with medals that good,
// fair and poor play reach: race times in seconds (gold the fastest), robots shot (gold the most).
TEST(LevelCatalogue, PortalSectionsHaveThreeDifficultiesAndFairMedals) {
    Catalogue& c = Loaded();
    using S = enCellSubTheme;
    for (enCellTheme t : kMainThemes)
        for (S s : {S::RacingPortal, S::ShootingPortal})
            for (int band = 0; band < kSpawnSpeedCount; ++band) {
                std::set<PortalDifficulty> difficulties;
                for (const auto& segment : c.In(t, s, band))
                    difficulties.insert(segment->medalDifficulty);
                EXPECT_EQ(difficulties.size(), 3u) << Name(t) << " " << eng::EnumName(s) << " band " << band;
            }
    for (const auto& l : c.listed) {
        const WFSegment& s = *l.segment;
        if (s.subTheme != S::RacingPortal && s.subTheme != S::ShootingPortal)
            continue;
        SCOPED_TRACE(s.Name);
        ASSERT_EQ(s.medalData.size(), 3u);
        const float gold = s.medalData[0], silver = s.medalData[1], bronze = s.medalData[2];
        if (s.subTheme == S::RacingPortal) {
            // Two straights come before the section; the race ends at its last tile.
            const float cells = static_cast<float>(s.Definitions.size() + 2);
            EXPECT_LT(gold, silver);
            EXPECT_LT(silver, bronze);
            EXPECT_GE(gold, cells / kRaceTopSpeed); // within reach of the best run
            // A run at the section's own speed, with no boost, wins bronze and no more.
            EXPECT_LT(silver, cells / kRaceBaseSpeed);
            EXPECT_GE(bronze, cells / kRaceBaseSpeed);
            EXPECT_LE(bronze, cells / 0.4f); // and a slow one, with crashes, none
        } else {
            int robots = 0;
            for (const auto& tile : s.Definitions)
                for (ZRObstacleDefinition o : tile->Obstacles)
                    robots += o.Type() == T::ENEMY_NORMAL || o.Type() == T::ENEMY_WACKY ||
                              o.Type() == T::ENEMY_BRUTE;
            EXPECT_GT(gold, silver);
            EXPECT_GT(silver, bronze);
            EXPECT_GT(bronze, 0);
            EXPECT_LE(gold, static_cast<float>(robots));
        }
    }
}

TEST(LevelCatalogue, TheLessonsAndTheWayIntoTheBase) {
    Catalogue& c = Loaded();
    std::vector<const Catalogue::Listed*> lessons;
    for (const auto& l : c.listed)
        if (l.themes.count(enCellTheme::Tutorial) && l.segment->subTheme == enCellSubTheme::MainTheme)
            lessons.push_back(&l);
    ASSERT_EQ(lessons.size(), 1u);
    std::vector<std::string> names;
    for (const auto& tile : lessons[0]->segment->Definitions)
        names.push_back(tile->Name);
    EXPECT_THAT(names, ::testing::UnorderedElementsAre(
                           "Tutorial Intro", "Tutorial Swipe Left", "Tutorial Swipe Right", "Tutorial Jump",
                           "Tutorial Slide", "Tutorial Wall Run", "Tutorial Coins", "Tutorial Switch",
                           "Tutorial Enemy", "Tutorial End"));
    EXPECT_EQ(names.back(), "Tutorial End");
    EXPECT_EQ(lessons[0]->segment->Definitions.back()->Type, enCellType::TutorialEnd);
    EXPECT_EQ(lessons[0]->themes, (std::set<enCellTheme>{enCellTheme::Tutorial}));

    const Catalogue::Listed* entrance = c.Find("BASE-ENTRANCE-TUTORIAL");
    ASSERT_NE(entrance, nullptr);
    EXPECT_TRUE(entrance->themes.count(enCellTheme::ArmyBase));

    // The wall-run lesson takes its swipe to the right from 0.05 of the cell and waits for it at
    // 0.2; wherever it comes, the runner's side ray (0.85 ahead) must find the wall in the right
    // lane, or the swipe is a plain lane change and the lessons go on from the wrong lane.
    const auto wallRun = c.level.tilesDictionary.find("Tutorial Wall Run");
    ASSERT_NE(wallRun, c.level.tilesDictionary.end());
    constexpr float kFirstSwipe = 0.05f, kWait = 0.2f, kSideRayAhead = 0.85f;
    const auto zAt = [](float t) { return -kTileHalf + t * kCell + kSideRayAhead; };
    bool beside = false;
    for (ZRObstacleDefinition o : wallRun->second->Obstacles) {
        const auto g = catalogue::GeometryOf(o.Type());
        if (!g || (o.Type() != T::CONTAINER_WALLRUN && o.Type() != T::VEHICLE_LONG_WALLRUN) ||
            std::abs(o.PositionNodes[0].x - 1.5f) >= kLaneHalfWidth)
            continue;
        const Span span = SpanOf(o, g->halfDepth);
        beside = beside || (span.front <= zAt(kFirstSwipe) && span.back >= zAt(kWait));
    }
    EXPECT_TRUE(beside) << "no wall-run wall in the right lane from " << zAt(kFirstSwipe) << " to "
                        << zAt(kWait);
}

// Every obstacle kind that has a model, and every cell kind, is used; and no two main segments
// of a theme are made of the same obstacles (one pattern shuffled is not a new idea).
TEST(LevelCatalogue, EveryKindIsUsedAndEverySegmentIsItsOwn) {
    Catalogue& c = Loaded();
    std::set<ZRObstacleType> kinds;
    std::set<enCellType> cells;
    std::map<enCellTheme, std::set<std::string>> layouts;
    for (const auto& l : c.listed) {
        std::multiset<std::string> made;
        for (const auto& tile : l.segment->Definitions) {
            cells.insert(tile->Type);
            for (ZRObstacleDefinition o : tile->Obstacles) {
                kinds.insert(o.Type());
                made.insert(o.TypeString());
            }
        }
        if (l.segment->subTheme != enCellSubTheme::MainTheme)
            continue;
        const std::string layout = fmt::format("{}", fmt::join(made, " "));
        for (enCellTheme t : l.themes)
            EXPECT_TRUE(layouts[t].insert(layout).second) << l.segment->Name << " repeats another segment";
    }
    for (const catalogue::KindGeometry& g : catalogue::kGeometry)
        EXPECT_TRUE(kinds.count(g.kind)) << eng::EnumName(g.kind);
    // The start tile is the lessons' first; the rest come from segments.
    for (const auto& type : eng::NamesOf<enCellType>().Entries())
        EXPECT_TRUE(cells.count(type.value)) << type.name;
}

std::set<int> LanesOf(ZRObstacleDefinition o);

// What a main segment asks of the runner, row by row: for each lane, the move it asks there (a hop,
// a duck, a side step round something short or along something long, a door its switch opens, a
// ramp, a box or deck to run through) and whether that thing moves, appears or falls as the
// runner comes. Two segments whose rows ask the same in the same lanes in the same order (or
// mirrored) are one idea however they are dressed, in one theme or in two.
using PatternRow = std::array<std::string, 3>;

std::vector<PatternRow> PatternOf(const WFSegment& segment) {
    static const std::set<ZRObstacleType> kAcross = {
        T::FULL_WIDTH_GENERIC, T::FULL_WIDTH_SUB,           T::ROOF_3_LANE,
        T::RAILING_FRONT_3,    T::ROOF_STICK_OUT_BIT_3LANE, T::ROOF_STICK_OUT_BIT_3LANE_DOUBLE};
    struct Placed {
        float front;
        std::string what;
        std::set<int> lanes;
    };
    std::vector<Placed> placed;
    for (size_t i = 0; i < segment.Definitions.size(); ++i) {
        const WFTile& tile = *segment.Definitions[i];
        const float base = static_cast<float>(i) * kCell;
        for (ZRObstacleDefinition o : tile.Obstacles) {
            const auto g = catalogue::GeometryOf(o.Type());
            if (!g || o.PositionNodes.empty())
                continue;
            const bool ramp = o.Type() == T::RAMP_LOW || o.Type() == T::RAMP_MID || o.Type() == T::RAMP_HIGH;
            std::string what;
            if (o.linkedObstacle)
                what = "X";
            else if (g->move == Move::Jump)
                what = "J";
            else if (g->move == Move::Slide)
                what = "S";
            else if (g->move == Move::Lane)
                what = g->halfDepth >= 3 ? "W" : "B";
            else if (ramp)
                what = "R";
            else if (g->top > 0)
                what = "O";
            else
                continue; // pads, portals, rails between the lanes
            const auto& nodes = o.PositionNodes;
            if (std::any_of(nodes.begin(), nodes.end(), [&](eng::Vec3 n) { return n != nodes[0]; }))
                what += "~";
            else if (o.enableOnActivationDistance)
                what += "+";
            else if (o.animateOnActivationDistance)
                what += "*";
            // The lanes it ends up in: a mover that pulls out into a lane closes that one.
            std::set<int> lanes;
            for (int lane = 0; lane < 3; ++lane) {
                const float off = std::abs(nodes.back().x - 1.5f * static_cast<float>(lane - 1));
                if (kAcross.count(o.Type()) || off < kLaneHalfWidth || std::abs(off - 0.75f) < 0.1f)
                    lanes.insert(lane);
            }
            placed.push_back({SpanOf(o, g->halfDepth).front + base, what, lanes});
        }
        if (catalogue::HasPipe(tile.Type, tile.variation))
            placed.push_back({catalogue::kPipeFront + base, "S", {1}});
    }
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.front < b.front; });
    std::vector<PatternRow> rows;
    float rowFront = -1e9f;
    for (const Placed& p : placed) {
        if (p.front - rowFront > 1.0f) {
            rows.push_back({".", ".", "."});
            rowFront = p.front;
        }
        for (int lane : p.lanes)
            rows.back()[static_cast<size_t>(lane)] = p.what;
    }
    return rows;
}

// How many rows of `a` and `b` match, in order: the best alignment, each pair of rows counting the
// share of its lanes that agree.
float RowsInCommon(const std::vector<PatternRow>& a, const std::vector<PatternRow>& b) {
    std::vector<std::vector<float>> best(a.size() + 1, std::vector<float>(b.size() + 1, 0));
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t k = 0; k < b.size(); ++k) {
            float same = 0;
            for (size_t lane = 0; lane < 3; ++lane)
                same += a[i][lane] == b[k][lane] ? 1.0f / 3 : 0;
            best[i + 1][k + 1] = std::max({best[i][k] + same, best[i][k + 1], best[i + 1][k]});
        }
    return best[a.size()][b.size()];
}

std::vector<PatternRow> Mirrored(std::vector<PatternRow> rows) {
    for (PatternRow& r : rows)
        std::swap(r[0], r[2]);
    return rows;
}

// Two main segments of three rows or more look alike when three of their rows or more, and
// nearly three quarters of the longer one's, ask the same moves in the same lanes in the same
// order, mirrored or not. A run-out or one row more does not make a segment new.
bool LookAlike(const std::vector<PatternRow>& a, const std::vector<PatternRow>& b) {
    if (a.size() < 3 || b.size() < 3)
        return false;
    const float common = std::max(RowsInCommon(a, b), RowsInCommon(a, Mirrored(b)));
    return common >= 3.0f - 1e-3f && common >= 0.72f * static_cast<float>(std::max(a.size(), b.size()));
}

std::string PatternText(const std::vector<PatternRow>& rows) {
    std::vector<std::string> out;
    for (const PatternRow& r : rows)
        out.push_back(fmt::format("{}", fmt::join(r, "|")));
    return fmt::format("{}", fmt::join(out, " "));
}

TEST(LevelCatalogue, NoTwoMainSegmentsAskTheSameMovesInTheSameOrder) {
    Catalogue& c = Loaded();
    std::vector<const Catalogue::Listed*> main;
    for (const auto& l : c.listed)
        if (l.segment->subTheme == enCellSubTheme::MainTheme && !l.themes.count(enCellTheme::Tutorial))
            main.push_back(&l);
    for (size_t i = 0; i < main.size(); ++i)
        for (size_t k = i + 1; k < main.size(); ++k) {
            const WFSegment &a = *main[i]->segment, &b = *main[k]->segment;
            const std::vector<PatternRow> pa = PatternOf(a), pb = PatternOf(b);
            EXPECT_FALSE(LookAlike(pa, pb))
                << a.Name << " and " << b.Name << " ask the same: " << PatternText(pa) << " / "
                << PatternText(pb);
        }
}

// The rule itself, on small rows: the same moves in the same order are alike, mirrored too, and
// with a row more; the same rows in another order, or with what they ask changed, are not.
TEST(LevelCatalogue, LookAlikesAreTheSameMovesInTheSameOrder) {
    const std::vector<PatternRow> gaps = {{"B", ".", "B"}, {"B", "B", "."}, {".", "B", "B"}, {"J", "J", "J"}};
    std::vector<PatternRow> longer = gaps;
    longer.push_back({"S", ".", "S"});
    std::vector<PatternRow> shuffled = {gaps[3], gaps[1], gaps[0], gaps[2]};
    std::vector<PatternRow> moving = gaps;
    for (PatternRow& r : moving)
        for (std::string& lane : r)
            if (lane == "B")
                lane = "B~";
    EXPECT_TRUE(LookAlike(gaps, gaps));
    EXPECT_TRUE(LookAlike(gaps, Mirrored(gaps)));
    EXPECT_TRUE(LookAlike(gaps, longer));
    EXPECT_FALSE(LookAlike(gaps, shuffled));
    EXPECT_FALSE(LookAlike(gaps, moving));
    EXPECT_FALSE(LookAlike({gaps[0], gaps[1]}, {gaps[0], gaps[1]})); // two rows are too few to tell
}

// Where the runner comes over the top of something a ramp carried it up: the ramp's top, and the
// far end of the roofs it leads onto, one after the other in its lane; the roofs are gathered
// into `roofs` (tile and obstacle index), as they are ridden, not met. A low ramp's top stays
// under the camera's line of sight and hides nothing; bridges and raised straights carry the
// road level, and hide nothing either.
struct Crest {
    float z; // along the segment
    int lane;
    std::string where;
};
std::vector<Crest> CrestsOf(const WFSegment& segment, std::set<std::pair<size_t, size_t>>& roofs) {
    constexpr float kCameraLift = 1.5f; // the camera looks from this high over the runner, and more
    struct Placed {
        size_t tile, index;
        float x, front, back;
        catalogue::KindGeometry g;
    };
    std::vector<Placed> placed;
    for (size_t i = 0; i < segment.Definitions.size(); ++i)
        for (size_t k = 0; k < segment.Definitions[i]->Obstacles.size(); ++k) {
            ZRObstacleDefinition o = segment.Definitions[i]->Obstacles[k];
            const auto g = catalogue::GeometryOf(o.Type());
            if (!g || o.PositionNodes.empty())
                continue;
            const Span span = SpanOf(o, g->halfDepth);
            const float base = static_cast<float>(i) * kCell;
            placed.push_back({i, k, o.PositionNodes[0].x, span.front + base, span.back + base, *g});
        }
    std::vector<Crest> crests;
    for (const Placed& ramp : placed) {
        const bool isRamp =
            ramp.g.kind == T::RAMP_LOW || ramp.g.kind == T::RAMP_MID || ramp.g.kind == T::RAMP_HIGH;
        if (!isRamp)
            continue;
        const int lane = static_cast<int>(std::lround(ramp.x / 1.5f)) + 1;
        const std::string name = segment.Definitions[ramp.tile]->Name;
        if (ramp.g.top >= kCameraLift)
            crests.push_back(
                {ramp.back, lane, fmt::format("the top of \"{}\" {}", name, eng::EnumName(ramp.g.kind))});
        // The roofs it leads onto, end to end.
        float end = ramp.back;
        const Placed* last = nullptr;
        for (bool more = true; more;) {
            more = false;
            for (const Placed& deck : placed)
                if (deck.g.top > 0 && deck.g.kind != T::RAMP_LOW && deck.g.kind != T::RAMP_MID &&
                    deck.g.kind != T::RAMP_HIGH && std::abs(deck.x - ramp.x) < kLaneHalfWidth &&
                    std::abs(deck.front - end) <= 1.0f && deck.g.top <= ramp.g.top + 0.01f &&
                    roofs.insert({deck.tile, deck.index}).second) {
                    end = deck.back;
                    last = &deck;
                    more = true;
                }
        }
        if (last != nullptr)
            crests.push_back(
                {end, lane,
                 fmt::format("the end of the roof of \"{}\" {}", segment.Definitions[last->tile]->Name,
                             eng::EnumName(last->g.kind))});
    }
    return crests;
}

// What stands where the runner cannot see it in time, as messages: an obstacle in the half tile
// past the top of a ramp or the end of the roof it leads onto, in that lane, or one just past where
// a spring's flight comes down, at any speed from `slowest` to `fastest`, in the spring's lane or a
// lane beside it.
std::vector<std::string> HiddenAhead(const WFSegment& segment, float slowest, float fastest) {
    constexpr float kSpringFlightSeconds =
        2 * 2 * GameConstants::PlayerJumpForce / (PlayerMovement::Gravity * PlayerMovement::TimeFactor);
    std::vector<std::string> hidden;
    const auto& tiles = segment.Definitions;
    std::set<std::pair<size_t, size_t>> roofs; // ridden, not met
    std::vector<Crest> crests = CrestsOf(segment, roofs);
    // A spring's landings: off anywhere along the pad, from the slowest to the fastest flight, and
    // half a second on to see what comes.
    struct Landing {
        float from, to;
        int lane;
        std::string where;
    };
    std::vector<Landing> landings;
    for (size_t i = 0; i < tiles.size(); ++i)
        for (ZRObstacleDefinition o : tiles[i]->Obstacles) {
            const auto g = catalogue::GeometryOf(o.Type());
            if (!g || g->kind != T::SPRING || o.PositionNodes.empty())
                continue;
            const Span pad = SpanOf(o, g->halfDepth);
            const float base = static_cast<float>(i) * kCell;
            landings.push_back({pad.front + base + kSpringFlightSeconds * slowest * kCell,
                                pad.back + base + (kSpringFlightSeconds + kMoveGapSeconds) * fastest * kCell,
                                static_cast<int>(std::lround(o.PositionNodes[0].x / 1.5f)) + 1,
                                fmt::format("the spring of \"{}\"", tiles[i]->Name)});
        }
    for (size_t i = 0; i < tiles.size(); ++i)
        for (size_t k = 0; k < tiles[i]->Obstacles.size(); ++k) {
            ZRObstacleDefinition o = tiles[i]->Obstacles[k];
            const auto g = catalogue::GeometryOf(o.Type());
            if (!g || g->move == Move::None || o.linkedObstacle || o.PositionNodes.empty() ||
                roofs.count({i, k}))
                continue;
            const float front = SpanOf(o, g->halfDepth).front + static_cast<float>(i) * kCell;
            const std::set<int> lanes = LanesOf(o);
            for (const Crest& crest : crests)
                if (lanes.count(crest.lane) && front >= crest.z - 1.0f && front < crest.z + kTileHalf)
                    hidden.push_back(fmt::format("{}: \"{}\" {} stands {:.1f} past {}", segment.Name,
                                                 tiles[i]->Name, o.TypeString(), front - crest.z,
                                                 crest.where));
            for (const Landing& land : landings)
                if ((lanes.count(land.lane) || lanes.count(land.lane - 1) || lanes.count(land.lane + 1)) &&
                    front >= land.from - 1.0f && front < land.to)
                    hidden.push_back(fmt::format(
                        "{}: \"{}\" {} at {:.1f} waits where {} comes down, {:.1f} to {:.1f}", segment.Name,
                        tiles[i]->Name, o.TypeString(), front, land.where, land.from, land.to));
        }
    return hidden;
}

// The two tiles after a junction are built on both branches: they carry no obstacles, switches
// or pick-ups, and lie in the junction's own segment. Nothing stands in the first half of the
// tile after a corner, a junction's branch or a mega ramp's crest, where the runner cannot see it
// coming, nor in the half tile past the top of a ramp or the end of the roof it leads onto, in
// that lane, nor just past where a spring brings the runner down.
TEST(LevelCatalogue, JunctionsCornersAndCrestsHideNothing) {
    Catalogue& c = Loaded();
    for (const auto& l : c.listed) {
        const auto& tiles = l.segment->Definitions;
        SCOPED_TRACE(l.segment->Name);
        for (size_t i = 0; i < tiles.size(); ++i) {
            const enCellType type = tiles[i]->Type;
            if (type == enCellType::Junction) {
                ASSERT_LT(i + 2, tiles.size());
                for (size_t k = i + 1; k <= i + 2; ++k) {
                    EXPECT_TRUE(tiles[k]->Obstacles.empty()) << tiles[k]->Name;
                    EXPECT_TRUE(tiles[k]->DynamicSwitches.empty()) << tiles[k]->Name;
                    EXPECT_TRUE(tiles[k]->Powerups.empty()) << tiles[k]->Name;
                    EXPECT_FALSE(IsJunction(tiles[k]->Type)) << tiles[k]->Name;
                }
            }
            const bool blind = IsJunction(type) || type == enCellType::Mega_Ramp_Start ||
                               type == enCellType::Mega_Ramp_Hill || type == enCellType::Mega_Ramp;
            if (!blind)
                continue;
            // A mega ramp ends in the air, and its flight holds nothing to meet.
            if (i + 1 == tiles.size() && type == enCellType::Mega_Ramp)
                continue;
            EXPECT_LT(i + 1, tiles.size()) << tiles[i]->Name << " ends its segment";
            if (i + 1 >= tiles.size())
                continue;
            for (ZRObstacleDefinition o : tiles[i + 1]->Obstacles) {
                const auto g = catalogue::GeometryOf(o.Type());
                if (g && g->move != Move::None) {
                    EXPECT_GE(SpanOf(o, g->halfDepth).front, 0.0f)
                        << tiles[i + 1]->Name << " " << o.TypeString();
                }
            }
        }
        for (const std::string& hidden : HiddenAhead(*l.segment, SlowestSpeed(l), TopSpeed(l)))
            ADD_FAILURE() << hidden;
    }
}

// A spring throws the runner twice as high as a jump, and it comes down where the run speed
// takes it: nothing may wait just past the landing in its lane or the lanes beside it, into which
// it can swipe in the air. A tile with the spring, and behind it what the landing meets.
TEST(LevelCatalogue, NothingWaitsWhereASpringComesDown) {
    auto obstacle = [](ZRObstacleType kind, float x, float z) {
        ZRObstacleDefinition o;
        o.SetType(kind);
        o.PositionNodes = {{x, 0, z}, {x, 0, z}, {x, 0, z}};
        return o;
    };
    // The block's front `front` along the segment, in the tile it falls in.
    auto segment = [&](float blockX, float front) {
        WFSegment s;
        s.Name = "Spring Test";
        for (int i = 0; i < 2; ++i) {
            auto tile = std::make_shared<WFTile>();
            tile->Name = fmt::format("Spring Test {}", i + 1);
            s.Definitions.push_back(tile);
        }
        s.Definitions[0]->Obstacles.push_back(obstacle(T::SPRING, 0, -11 + 1.3f));
        const size_t tile = front < kTileHalf ? 0 : 1;
        s.Definitions[tile]->Obstacles.push_back(
            obstacle(T::BLOCK_GENERIC, blockX, front - static_cast<float>(tile) * kCell + 1.1f));
        return s;
    };
    // Off the pad (-11 to -8.4) at 0.4 to 0.5 cells a second, the runner comes down 14.6 to 23.6
    // along the segment; half a second on from there is 33.6.
    struct Case {
        float x, front;
        bool hidden;
    } cases[] = {
        {0, 5, false},    // under the flight
        {0, 14, true},    // where the slowest flight comes down
        {0, 30, true},    // just past the fastest
        {1.5f, 20, true}, // in the lane beside, into which the runner can swipe
        {0, 40, false},   // far enough on
    };
    for (const Case& c : cases) {
        const auto hidden = HiddenAhead(segment(c.x, c.front), 0.4f, 0.5f);
        EXPECT_EQ(!hidden.empty(), c.hidden) << "a block at x " << c.x << ", " << c.front
                                             << " along: " << fmt::format("{}", fmt::join(hidden, "; "));
    }
    // Off the left lane, the right lane two lanes over is left out.
    WFSegment left = segment(1.5f, 20);
    left.Definitions[0]->Obstacles[0].PositionNodes.assign(3, {-1.5f, 0, -11 + 1.3f});
    EXPECT_THAT(HiddenAhead(left, 0.4f, 0.5f), ::testing::IsEmpty());
}

TEST(LevelCatalogue, SwitchesOpenTheirDoorsAndPickUpsAreFair) {
    Catalogue& c = Loaded();
    for (const auto& [name, tile] : c.level.tilesDictionary) {
        for (const WFPowerupDefinition& p : tile->Powerups)
            EXPECT_NE(p.Type, PowerUpType::EventToken) << name << ": event tokens come only from events";
        std::vector<bool> switched(tile->Obstacles.size(), false);
        for (const auto& s : tile->DynamicSwitches) {
            ASSERT_GE(s.linkedObstacleIndex, 0) << name;
            ASSERT_LT(static_cast<size_t>(s.linkedObstacleIndex), tile->Obstacles.size()) << name;
            const ZRObstacleDefinition& door = tile->Obstacles[static_cast<size_t>(s.linkedObstacleIndex)];
            EXPECT_TRUE(door.linkedObstacle) << name;
            // The switch stands in the door's lane, before it.
            EXPECT_NEAR(s.position.x, door.PositionNodes[0].x, kLaneHalfWidth) << name;
            EXPECT_LT(s.position.z, door.PositionNodes[0].z) << name;
            switched[static_cast<size_t>(s.linkedObstacleIndex)] = true;
        }
        for (size_t i = 0; i < tile->Obstacles.size(); ++i)
            if (tile->Obstacles[i].linkedObstacle) {
                EXPECT_TRUE(switched[i])
                    << name << ": obstacle " << i << " waits for a switch it does not have";
            }
    }
}

// The lane a junction or a corner is taken from has to be chosen before its cell (swipes do
// nothing inside it): a move due at the cell's entry.
std::vector<RequiredMove> TurnsOf(const WFSegment& segment) {
    std::vector<RequiredMove> turns;
    for (size_t i = 0; i < segment.Definitions.size(); ++i)
        if (IsJunction(segment.Definitions[i]->Type))
            turns.push_back({static_cast<float>(i) * kCell - kTileHalf,
                             fmt::format("the turn \"{}\"", segment.Definitions[i]->Name)});
    return turns;
}

// Half a second between the moves the runner must make, at the fastest speed the segment can be
// run at (or runs at, in a portal section), also across the joins with whatever segment comes
// before or after: each end keeps half of that gap clear. Every obstacle stays inside its tile.
TEST(LevelCatalogue, HalfASecondBetweenRequiredMoves) {
    Catalogue& c = Loaded();
    for (const auto& l : c.listed) {
        const WFSegment& s = *l.segment;
        SCOPED_TRACE(s.Name);
        for (const auto& tile : s.Definitions)
            for (ZRObstacleDefinition o : tile->Obstacles) {
                const auto g = catalogue::GeometryOf(o.Type());
                ASSERT_TRUE(g) << tile->Name << " " << o.TypeString() << " has no model";
                const Span span = SpanOf(o, g->halfDepth);
                EXPECT_GE(span.front, -kTileHalf - 0.01f) << tile->Name << " " << o.TypeString();
                EXPECT_LE(span.back, kTileHalf + 0.01f) << tile->Name << " " << o.TypeString();
            }
        const float gap = kMoveGapSeconds * TopSpeed(l) * kCell;
        std::vector<RequiredMove> moves = RequiredMoves(s);
        for (const RequiredMove& turn : TurnsOf(s))
            moves.push_back(turn);
        std::sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) { return a.z < b.z; });
        if (moves.empty())
            continue;
        const float length = static_cast<float>(s.Definitions.size()) * kCell;
        EXPECT_GE(moves.front().z + kTileHalf, gap / 2 - 1e-3f) << moves.front().where;
        EXPECT_GE(length - kTileHalf - moves.back().z, gap / 2 - 1e-3f) << moves.back().where;
        for (size_t i = 1; i < moves.size(); ++i)
            EXPECT_GE(moves[i].z - moves[i - 1].z, gap - 1e-3f)
                << moves[i - 1].where << " then " << moves[i].where << " at " << TopSpeed(l) << " cells/s";
    }
}

// The pipe straight asks for a slide in the middle lane however bare its tile is: the rules time
// it like a slide bar at its mouth, held to the pipe's far end.
TEST(LevelCatalogue, ThePipeStraightIsAMoveToMake) {
    WFSegment s;
    s.Name = "pipe";
    for (int variation : {0, catalogue::kPipeStraightVariation}) {
        auto tile = std::make_shared<WFTile>();
        tile->Name = fmt::format("straight {}", variation);
        tile->Type = enCellType::Run;
        tile->variation = variation;
        s.Definitions.push_back(tile);
    }
    const std::vector<RequiredMove> required = RequiredMoves(s);
    ASSERT_EQ(required.size(), 1u);
    EXPECT_FLOAT_EQ(required[0].z, kCell + catalogue::kPipeFront);
    const float speed = 0.8f;
    const std::vector<catalogue::ForcedMove> forced = catalogue::ForcedMoves(s, speed);
    ASSERT_EQ(forced.size(), 1u);
    EXPECT_EQ(forced[0].move, Move::Slide);
    EXPECT_FLOAT_EQ(forced[0].start, kCell + kTileHalf + catalogue::kPipeFront);
    EXPECT_GE(forced[0].end, kCell + kTileHalf + catalogue::kPipeBack);
    // The same tile as a raised straight has no pipe.
    s.Definitions[1]->Type = enCellType::Straight_Raised;
    EXPECT_TRUE(RequiredMoves(s).empty());
    EXPECT_TRUE(catalogue::ForcedMoves(s, speed).empty());
}

// Across every join: a segment may be followed by any other of its theme (portal sections have
// plain straights at both ends and meet none), so between the end of one segment's last forced
// move (a jump's landing, a slide's end, the end of what closed a lane) and the start of the
// next one's first, half a second must pass at the fastest speed the run can have there (the
// speed climbs on between a segment's draw and its end), with a boost pad of the first one's
// still at work.
TEST(LevelCatalogue, HalfASecondAcrossEveryJoin) {
    Catalogue& c = Loaded();
    for (const auto& theme : eng::NamesOf<enCellTheme>().Entries()) {
        std::vector<const Catalogue::Listed*> pool;
        for (const auto& l : c.listed)
            if (l.themes.count(theme.value) && l.segment->subTheme != enCellSubTheme::RacingPortal &&
                l.segment->subTheme != enCellSubTheme::ShootingPortal)
                pool.push_back(&l);
        for (const Catalogue::Listed* first : pool) {
            // The tightest follower is enough to name.
            float worst = 0;
            const Catalogue::Listed* second = nullptr;
            for (const Catalogue::Listed* next : pool) {
                const float slack = catalogue::JoinSlack(*first->segment, FastestSpeed(*first),
                                                         *next->segment, FastestSpeed(*next));
                if (slack < worst - 1e-3f)
                    worst = slack, second = next;
            }
            if (second == nullptr)
                continue;
            const float speed =
                catalogue::JoinSpeed(*first->segment, FastestSpeed(*first), FastestSpeed(*second));
            ADD_FAILURE() << fmt::format(
                "{}: {} then {} leave {:.1f} units less than half a second at {:.2f} "
                "cells/s, after {} (room at the start of {}: {:.1f})",
                theme.name, first->segment->Name, second->segment->Name, -worst, speed,
                catalogue::FreeEndsOf(*first->segment, speed).last, second->segment->Name,
                catalogue::FreeEndsOf(*second->segment, speed).head);
        }
    }
}

// A jump the coins arch over lands before the next jump or slide in its lane: the runner leaves
// the ground at the start of the arc and is in the air for 1.04 seconds (3.84 up against a
// gravity of 7.38).
TEST(LevelCatalogue, AJumpLandsBeforeTheNextJumpOrSlide) {
    constexpr float kAirSeconds = 2 * 3.84f / 7.38f;
    constexpr float kArcLengthPerSpeed = 25; // a jump arc's length per unit of run speed
    Catalogue& c = Loaded();
    for (const auto& l : c.listed) {
        const WFSegment& s = *l.segment;
        const float v = TopSpeed(l);
        for (size_t i = 0; i < s.Definitions.size(); ++i)
            for (const WFCoinCurveDefinition& arc : s.Definitions[i]->CoinCurves) {
                if (arc.JumpType != CoinJumpType::STANDARD)
                    continue;
                const float centre = arc.Position.z + static_cast<float>(i) * kCell;
                const float takeOff = centre - (arc.FromCenter ? kArcLengthPerSpeed * v / 2 : 0);
                const float landing = takeOff + kAirSeconds * v * kCell;
                for (size_t k = i; k < s.Definitions.size(); ++k)
                    for (ZRObstacleDefinition o : s.Definitions[k]->Obstacles) {
                        const auto g = catalogue::GeometryOf(o.Type());
                        if (!g || (g->move != Move::Jump && g->move != Move::Slide) ||
                            o.PositionNodes.empty() ||
                            std::abs(o.PositionNodes[0].x - arc.Position.x) >= kLaneHalfWidth)
                            continue;
                        const float front = SpanOf(o, g->halfDepth).front + static_cast<float>(k) * kCell;
                        EXPECT_FALSE(front > centre + 1.0f && front < landing)
                            << s.Name << ": \"" << s.Definitions[k]->Name << "\" " << o.TypeString()
                            << " comes before the landing from the jump at " << centre << " (" << landing
                            << ")";
                    }
            }
    }
}

// The lanes an obstacle stands in (0 left, 1 middle, 2 right): a two-lane one stands between
// its lanes, a three-lane one across the track.
std::set<int> LanesOf(ZRObstacleDefinition o) {
    static const std::set<ZRObstacleType> kAcross = {
        T::FULL_WIDTH_GENERIC, T::FULL_WIDTH_SUB,           T::ROOF_3_LANE,
        T::RAILING_FRONT_3,    T::ROOF_STICK_OUT_BIT_3LANE, T::ROOF_STICK_OUT_BIT_3LANE_DOUBLE};
    if (kAcross.count(o.Type()))
        return {0, 1, 2};
    std::set<int> lanes;
    const float x = o.PositionNodes[0].x;
    for (int lane = 0; lane < 3; ++lane) {
        const float centre = 1.5f * static_cast<float>(lane - 1);
        if (std::abs(x - centre) < kLaneHalfWidth || std::abs(std::abs(x - centre) - 0.75f) < 0.1f)
            lanes.insert(lane);
    }
    return lanes;
}

// Any hurdle the runner may take, not only those the coins arch over: the next hurdle in its
// lane comes after the landing (counted from the first one's front, with the whole flight), or
// a lane beside it is open there to move into while in the air.
TEST(LevelCatalogue, AJumpTakenAnywhereLeavesAWayOn) {
    constexpr float kAirSeconds = 2 * 3.84f / 7.38f;
    Catalogue& c = Loaded();
    struct Placed {
        Span span;
        Move move;
        std::set<int> lanes;
        std::string where;
    };
    for (const auto& l : c.listed) {
        const WFSegment& s = *l.segment;
        std::vector<Placed> placed;
        for (size_t i = 0; i < s.Definitions.size(); ++i)
            for (ZRObstacleDefinition o : s.Definitions[i]->Obstacles) {
                const auto g = catalogue::GeometryOf(o.Type());
                if (!g || g->move == Move::None || o.linkedObstacle || o.PositionNodes.empty())
                    continue;
                Span span = SpanOf(o, g->halfDepth);
                span.front += static_cast<float>(i) * kCell;
                span.back += static_cast<float>(i) * kCell;
                placed.push_back({span, g->move, LanesOf(o),
                                  fmt::format("\"{}\" {} at {:.1f}", s.Definitions[i]->Name, o.TypeString(),
                                              span.front - static_cast<float>(i) * kCell)});
            }
        const float flight = kAirSeconds * TopSpeed(l) * kCell;
        for (const Placed& first : placed)
            for (const Placed& next : placed) {
                if (first.move != Move::Jump || next.move != Move::Jump ||
                    next.span.front <= first.span.front + 1.0f ||
                    next.span.front >= first.span.front + flight)
                    continue;
                for (int lane : first.lanes) {
                    if (!next.lanes.count(lane))
                        continue;
                    bool open = false;
                    for (int side : {lane - 1, lane + 1}) {
                        if (side < 0 || side > 2)
                            continue;
                        const bool blocked = std::any_of(placed.begin(), placed.end(), [&](const Placed& p) {
                            return p.lanes.count(side) && p.span.front - 1.0f <= next.span.front &&
                                   next.span.front <= p.span.back + 1.0f;
                        });
                        open = open || !blocked;
                    }
                    EXPECT_TRUE(open)
                        << s.Name << ": " << first.where << " then " << next.where << " in lane " << lane
                        << ", before the landing at " << TopSpeed(l) << " cells/s";
                }
            }
    }
}

// Coins show the way: every tile with obstacles has some, and none lies inside something the
// runner cannot pass through at its height.
TEST(LevelCatalogue, CoinsLeadAroundObstacles) {
    Catalogue& c = Loaded();
    for (const auto& [name, tile] : c.level.tilesDictionary) {
        if (!tile->Obstacles.empty()) {
            EXPECT_FALSE(tile->CoinLocations.empty() && tile->CoinCurves.empty()) << name << " has no coins";
        }
        for (const eng::Vec3& coin : tile->CoinLocations)
            for (ZRObstacleDefinition o : tile->Obstacles) {
                const auto g = catalogue::GeometryOf(o.Type());
                if (!g || g->move == Move::None || o.linkedObstacle || o.PositionNodes.empty())
                    continue;
                const Span span = SpanOf(o, g->halfDepth);
                const bool inLane =
                    std::any_of(o.PositionNodes.begin(), o.PositionNodes.end(),
                                [&](eng::Vec3 n) { return std::abs(coin.x - n.x) < kLaneHalfWidth; });
                const bool along = coin.z > span.front && coin.z < span.back;
                const bool over = g->top > 0 && coin.y > g->top;
                const bool under = g->move == Move::Slide && coin.y < 0.9f;
                EXPECT_FALSE(inLane && along && !over && !under)
                    << name << ": a coin at " << coin.x << "," << coin.y << "," << coin.z << " inside "
                    << o.TypeString();
            }
    }
}

// Coins show the way round what closes lanes: before each row that closes a lane, coins stand in
// a lane the row leaves open (nothing there, or only something to jump or slide) within the 8
// units before it, single coins or a jump arc that starts there. What a ramp carries the runner up
// onto closes nothing. Only the segment's own coins count, so a row within the first 3 units of a
// segment is left out.
TEST(LevelCatalogue, CoinsLeadIntoAnOpenLaneBeforeEachClosingRow) {
    constexpr float kLeadIn = 8;
    Catalogue& c = Loaded();
    for (const auto& l : c.listed) {
        const WFSegment& s = *l.segment;
        struct Coin {
            float x, z;
        };
        std::vector<Coin> coins, arcs;
        struct Placed {
            float front;
            Move move;
            std::set<int> lanes;
            std::string where;
        };
        std::vector<Placed> placed;
        for (size_t i = 0; i < s.Definitions.size(); ++i) {
            const WFTile& tile = *s.Definitions[i];
            const float base = static_cast<float>(i) * kCell;
            for (const eng::Vec3& coin : tile.CoinLocations)
                coins.push_back({coin.x, coin.z + base});
            for (const WFCoinCurveDefinition& arc : tile.CoinCurves)
                arcs.push_back({arc.Position.x, arc.Position.z + base});
            for (ZRObstacleDefinition o : tile.Obstacles) {
                const auto g = catalogue::GeometryOf(o.Type());
                if (!g || g->move == Move::None || o.linkedObstacle || o.PositionNodes.empty() ||
                    catalogue::RiddenFromARamp(tile, o.PositionNodes[0].x, SpanOf(o, g->halfDepth).front, *g))
                    continue;
                placed.push_back({SpanOf(o, g->halfDepth).front + base, g->move, LanesOf(o),
                                  fmt::format("\"{}\" {} at {:.1f}", tile.Name, o.TypeString(),
                                              SpanOf(o, g->halfDepth).front)});
            }
        }
        std::sort(placed.begin(), placed.end(),
                  [](const Placed& a, const Placed& b) { return a.front < b.front; });
        for (size_t first = 0; first < placed.size();) {
            // A row: the obstacles met together.
            size_t end = first;
            while (end < placed.size() && placed[end].front - placed[first].front <= 1.0f)
                ++end;
            std::set<int> closed, open = {0, 1, 2};
            for (size_t k = first; k < end; ++k)
                if (placed[k].move == Move::Lane)
                    closed.insert(placed[k].lanes.begin(), placed[k].lanes.end());
            for (int lane : closed)
                open.erase(lane);
            const float front = placed[first].front;
            const float from = std::max(front - kLeadIn, -kTileHalf);
            if (!closed.empty() && !open.empty() && front - from >= 3.0f) {
                const auto inOpenLane = [&](float x) {
                    return std::any_of(open.begin(), open.end(), [&](int lane) {
                        return std::abs(x - 1.5f * static_cast<float>(lane - 1)) < kLaneHalfWidth;
                    });
                };
                const bool led = std::any_of(coins.begin(), coins.end(),
                                             [&](const Coin& k) {
                                                 return inOpenLane(k.x) && k.z >= from && k.z <= front;
                                             }) ||
                                 std::any_of(arcs.begin(), arcs.end(), [&](const Coin& k) {
                                     return inOpenLane(k.x) && k.z >= from && k.z <= front + 2.0f;
                                 });
                EXPECT_TRUE(led) << s.Name << ": no coins in an open lane in the " << kLeadIn
                                 << " units before " << placed[first].where;
            }
            first = end;
        }
    }
}

// A runner that is never steered stays in the middle lane: nearly every segment of the first
// band puts something there that it must jump, slide or step round, so that such a run ends
// within its first seconds.
TEST(LevelCatalogue, TheMiddleLaneIsNeverClearForLong) {
    Catalogue& c = Loaded();
    for (enCellTheme t : kMainThemes) {
        const SegmentList& band0 = c.In(t, enCellSubTheme::MainTheme, 0);
        size_t blocked = 0;
        for (const auto& s : band0) {
            bool middle = false;
            for (const auto& tile : s->Definitions) {
                middle = middle || catalogue::HasPipe(tile->Type, tile->variation);
                for (ZRObstacleDefinition o : tile->Obstacles) {
                    const auto g = catalogue::GeometryOf(o.Type());
                    middle = middle || (g && g->move != Move::None && !o.linkedObstacle &&
                                        !o.PositionNodes.empty() && std::abs(o.PositionNodes[0].x) < 0.8f);
                }
            }
            blocked += middle;
        }
        EXPECT_GE(static_cast<float>(blocked), 0.9f * static_cast<float>(band0.size())) << Name(t);
    }
}

// A run with the default speed steps spends its first minute and a half in bands 0, 1 and 2 and
// the rest in band 7: each of the first three asks for more moves a tile than the one before it,
// band 7 for more than band 0, and band 7 puts more obstacles a tile in the way than band 6 (the
// bands in between pass in seconds).
TEST(LevelCatalogue, DifficultyGrowsWithTheBands) {
    Catalogue& c = Loaded();
    for (enCellTheme t : kMainThemes) {
        std::vector<float> moves, obstacles;
        for (int band = 0; band < kSpawnSpeedCount; ++band) {
            float rows = 0, placed = 0, tiles = 0;
            for (const auto& s : c.In(t, enCellSubTheme::MainTheme, band)) {
                rows += static_cast<float>(RequiredMoves(*s).size());
                for (const auto& tile : s->Definitions)
                    for (ZRObstacleDefinition o : tile->Obstacles) {
                        const auto g = catalogue::GeometryOf(o.Type());
                        placed += g && g->move != Move::None && !o.linkedObstacle;
                    }
                tiles += static_cast<float>(s->Definitions.size());
            }
            moves.push_back(tiles > 0 ? rows / tiles : 0);
            obstacles.push_back(tiles > 0 ? placed / tiles : 0);
        }
        const std::string figures = fmt::format(" moves a tile {:.3f}, obstacles a tile {:.3f}",
                                                fmt::join(moves, " "), fmt::join(obstacles, " "));
        EXPECT_GT(moves[1], moves[0] * 1.03f) << Name(t) << figures;
        EXPECT_GT(moves[2], moves[1] * 1.03f) << Name(t) << figures;
        EXPECT_GT(moves[7], moves[0] * 1.05f) << Name(t) << figures;
        EXPECT_GT(obstacles[7], obstacles[6] * 1.03f) << Name(t) << figures;
    }
}

struct WantedDifficulty : SegmentChooserHooks {
    PortalDifficulty wanted = PortalDifficulty::Easy;
    PortalDifficulty WantedPortalDifficulty(eng::Random&) override { return wanted; }
};

// The chooser serves every request the track makes of the catalogue, in every theme and band,
// and logs nothing doing it.
TEST(LevelCatalogue, TheChooserFindsWhatTheTrackAsksFor) {
    Catalogue& c = Loaded();
    using S = enCellSubTheme;
    GameData game;
    game.GameState = GameState::Playing;
    LevelStreamState stream;
    eng::Random random{11};
    WantedDifficulty hooks;
    WFSegmentManager chooser(game, stream, c.level, random, &hooks);
    ErrorCapture log;
    auto taken = [&](const std::shared_ptr<WFSegment>& s) {
        stream.TileSpawnList.clear();
        return s ? s->subTheme : S::MainTheme;
    };
    for (enCellTheme t : kMainThemes)
        for (float speed : kSpawnSpeeds) {
            SCOPED_TRACE(Name(t) + fmt::format(" at {}", speed));
            stream.CurrentTheme = t;
            game.PlayerSpawnSpeed = speed;
            chooser.ResetData();
            for (int i = 0; i < 20; ++i) {
                ASSERT_TRUE(chooser.AddSegments(1));
                EXPECT_EQ(taken(chooser.segment), S::MainTheme);
            }
            chooser.timeSinceTransition = chooser.TimeBetweenTransitions;
            ASSERT_TRUE(chooser.AddSegments(1));
            EXPECT_EQ(taken(chooser.segment), S::MainThemeExit);
            chooser.SetMegaRampReady();
            ASSERT_TRUE(chooser.AddSegments(1));
            EXPECT_EQ(taken(chooser.segment), t == enCellTheme::ArmyBase ? S::MainTheme : S::MegaRamp);
            game.megaRampQueued = false;
            game.CanUpdateGlider = true;
            game.SpawnFlightTiles = true;
            ASSERT_TRUE(chooser.AddSegments(1));
            EXPECT_EQ(taken(chooser.segment), S::GliderOrBoost);
            game.SpawnFlightTiles = false;
            EXPECT_EQ(taken(chooser.AddSpecificSegment(S::PortalEntrance)), S::PortalEntrance);
            for (PortalDifficulty d :
                 {PortalDifficulty::Easy, PortalDifficulty::Medium, PortalDifficulty::Hard}) {
                hooks.wanted = d;
                for (S portal : {S::RacingPortal, S::ShootingPortal}) {
                    const auto section = chooser.AddSpecificSegment(portal);
                    ASSERT_NE(section, nullptr);
                    EXPECT_EQ(section->medalDifficulty, d);
                    EXPECT_EQ(taken(section), portal);
                }
            }
        }
    // After an exit into the army base, and at the end of the lessons.
    stream.CurrentTheme = enCellTheme::ArmyBase;
    EXPECT_EQ(taken(chooser.AddSpecificSegment(S::MainThemeEntrance)), S::MainThemeEntrance);
    EXPECT_NE(chooser.AddSpecificSegment("BASE-ENTRANCE-TUTORIAL"), nullptr);
    stream.TileSpawnList.clear();
    // The lessons, and what an environment change draws while they last.
    stream.CurrentTheme = enCellTheme::Tutorial;
    game.PlayerSpawnSpeed = 0.4f;
    ASSERT_TRUE(chooser.AddSegments(1));
    EXPECT_EQ(stream.TileSpawnList.front()->Name, "Tutorial Intro");
    stream.TileSpawnList.clear();
    chooser.timeSinceTransition = chooser.TimeBetweenTransitions;
    ASSERT_TRUE(chooser.AddSegments(1));
    EXPECT_EQ(taken(chooser.segment), S::MainThemeExit);
    EXPECT_THAT(log.errors, ::testing::IsEmpty());
}

} // namespace
} // namespace fq
