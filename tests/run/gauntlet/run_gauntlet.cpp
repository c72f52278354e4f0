/*
 * Plays track segments in the real run, frame by frame at a fixed step, and reports whether the
 * runner got through. Start builds a fresh save, game state, scene and bot for one run, PlayOnce
 * steps it and watches for harm, and Finish tears it down before the next. The engine and the
 * level catalogue are shared between runs, and SaveData is static, so runs must follow one another
 * and each Start needs its Finish. PlaySegment repeats PlayOnce with other seeds when the portal
 * opened is of the wrong kind, and SecondsToDieWithoutInput uses the same Start and Finish with
 * the bot left disabled.
 */
#include "run_gauntlet.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/key_value_store.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "player/boost/boost_helicopter.h"
#include "player/bot/run_bot.h"
#include "player/movement/player_movement.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/obstacle_definition.h"
#include "run/levels/obstacle_type.h"
#include "run/levels/segment_chooser.h"
#include "run/levels/unpacked_level_data.h"
#include "run/levels/wf_segment.h"
#include "run/levels/wf_tile.h"
#include "run/run_hooks.h"
#include "run/run_scene.h"
#include "run/track/st_cell.h"
#include "services/pools/pooling_manager.h"
#include "services/pools/wf_pooling_manager.h"
#include "state/game_data.h"
#include "state/items/item_hooks.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/remote_config/remote_config_source.h"
#include "state/save_data.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq::gauntlet {

namespace {

// Both the engine's step and the time added per frame, so the seconds reported are game time,
// however long the frames take to compute: the 240 s limit is about 14400 frames.
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kSceneName = "gauntlet";
// Plain straights queued before the run starts: with the start's own two, enough that the
// first segment is built only after the runner has passed the start cell (junctions are
// straightened before that).
constexpr int kLeadInStraights = 3;
// The runner passes the lead-in and any segment long before this.
constexpr float kGiveUpSeconds = 240;

// Themes other than Suburb and Forest share the default, the tutorial included; what sets the
// tutorial apart is the save state that Start writes.
const char* StartLetter(enCellTheme theme) {
    switch (theme) {
    case enCellTheme::Suburb:
        return "S";
    case enCellTheme::Forest:
        return "W";
    default:
        return "R";
    }
}

// The nearest thing the runner's rays would meet ahead, to the left and to the right, at knee
// height, named by its object and the model it belongs to.
std::string Around(eng::Engine& engine, const GamePlayer& player) {
    const eng::Object* self = player.playerObject.Get();
    // The ray starts 0.3 units behind the runner so that something already touching him still lies
    // in front of its origin. The distance ahead is counted from there: a printed 0.8 is 0.5 from
    // the runner's position. The first hit that is not the runner is taken, which relies on
    // RaycastAll giving the hits in order of distance.
    const auto nearest = [&](eng::Vec3 direction, float reach, float height = 0.5f) -> std::string {
        const eng::Vec3 from = player.Position + eng::Vec3(0.0f, height, 0.0f) - player.Vec3Forward() * 0.3f;
        for (const eng::RaycastHit& hit : engine.Physics().RaycastAll(from, direction, reach))
            if (const eng::Object* object = hit.object) {
                const eng::Object* top = object;
                // The climb stops just below the object that carries the pooling manager;
                // otherwise pooled pieces would all be named after the pool instead of their own
                // model.
                while (top->Parent() != nullptr && top->Parent()->GetComponent<WFPoolingManager>() == nullptr)
                    top = top->Parent();
                // The rays start inside or close to the runner's own body, so hits on it are
                // passed over.
                if (top == self)
                    continue;
                return fmt::format("\"{}\" of \"{}\" (tag {}) at {:.1f}", object->Name(), top->Name(),
                                   object->Tag(), hit.distance);
            }
        return "nothing";
    };
    return fmt::format("ahead {} (at the feet {}, at the head {}); left {}; right {}",
                       nearest(player.Vec3Forward(), 3.0f), nearest(player.Vec3Forward(), 3.0f, 0.15f),
                       nearest(player.Vec3Forward(), 3.0f, 1.4f), nearest(player.Vec3Left(), 2.0f),
                       nearest(player.Vec3Right(), 2.0f));
}

std::string LaneOf(const GamePlayer& player) {
    // This reads the lane being steered for, not the sideways position, so in the middle of a lane
    // change it already gives the new lane. A target of -1 is left, 0.5 is still middle, and with
    // no movement part the answer is middle.
    const float tilt = player.playerMovement ? player.playerMovement->targetTilt : 0.0f;
    return tilt < -0.75f ? "left" : tilt > 0.75f ? "right" : "middle";
}

bool IsAllLanesGate(const WFSegment& segment) {
    for (const auto& tile : segment.Definitions)
        for (ZRObstacleDefinition o : tile->Obstacles)
            if (o.Type() == ZRObstacleType::PORTAL_ALL_LANES)
                return true;
    return false;
}

// The catalogue with only `segment` in its theme's list of its sub-theme, and only the gates
// that span all lanes.
std::unique_ptr<UnpackedLevelData>
CatalogueFor(UnpackedLevelData& level, const std::shared_ptr<WFSegment>& segment, enCellTheme theme) {
    UnsortedSegments unsorted;
    // The positions in the sorted view are cast to the theme and sub-theme enums, so an entry is
    // made for each position even when its list stays empty; leaving one out would shift those
    // after it.
    const SortedSegmentView& sorted = level.SortedSegments();
    for (size_t t = 0; t < sorted.size(); ++t) {
        UnsortedMainThemes& main = unsorted.emplace_back();
        main.name = sorted[t].name;
        for (size_t s = 0; s < sorted[t].subThemes.size(); ++s) {
            UnsortedSubThemes& sub = main.subThemes.emplace_back();
            sub.name = sorted[t].subThemes[s].name;
            const auto subTheme = static_cast<enCellSubTheme>(s);
            // The list under test gets this segment alone and skips the gate filter below, so a
            // draw from that sub-theme has nothing else to find.
            if (static_cast<enCellTheme>(t) == theme && subTheme == segment->subTheme) {
                sub.segments.push_back(segment);
                continue;
            }
            // The speed bands are merged into one list, so a segment listed in several bands is
            // added only the first time. Portal entrances must also span all lanes, so that the
            // runner meets the gate in whichever lane he is.
            for (const auto& band : sorted[t].subThemes[s].spawnSpeeds)
                for (const auto& each : band.segments)
                    if (std::find(sub.segments.begin(), sub.segments.end(), each) == sub.segments.end() &&
                        (subTheme != enCellSubTheme::PortalEntrance || IsAllLanesGate(*each)))
                        sub.segments.push_back(each);
        }
    }
    // The new catalogue holds the same segment objects as the full one, not copies. PlayOnce
    // depends on this when it compares segments and tile definitions by pointer.
    auto view = std::make_unique<UnpackedLevelData>();
    view->tilesDictionary = level.tilesDictionary;
    view->SetSegments(std::move(unsorted));
    return view;
}

// The theme's first mega ramp, or none.
std::shared_ptr<WFSegment> MegaRampOf(UnpackedLevelData& level, enCellTheme theme) {
    // The bands are searched from 0 upwards and the first entry found is returned at once; null
    // means that no band lists a ramp, which PlayOnce reports as the outcome.
    for (int band = 0; band < kSpawnSpeedCount; ++band)
        for (const auto& segment : level.List(theme, enCellSubTheme::MegaRamp, band))
            return segment;
    return nullptr;
}

// The run state's setters reach the runner, as in the game: the gun comes out in shooting
// sections and goes at their end.
class RunnerStateHooks final : public GameDataHooks {
public:
    // Null until Start has built the run scene. The game data exists before that, so each hook
    // checks both the run and its player before passing the call on.
    RunWorld* run = nullptr;
    void SetGunActive(bool active, bool noReplay) override {
        if (run && run->player)
            run->player->ApplyGunActive(active, noReplay);
    }
    void SetGunOnHoverboard(bool onBoard) override {
        if (run && run->player)
            run->player->ApplyGunOnHoverboard(onBoard);
    }
    void HoverboardSlowPad(bool on) override {
        if (run && run->player)
            run->player->ApplyHoverboardSlowPad(on);
    }
};

// One run in a scene of its own, with its own save, game data and remote values.
struct OneRun {
    // Members are destroyed in reverse order, so the run goes before the weapons, hooks, remote
    // values, game data and catalogue that it was lent as plain pointers. Keep `run` below
    // whatever it borrows.
    std::unique_ptr<UnpackedLevelData> catalogue; // the run's own, when it is not the game's
    eng::MemoryKeyValueStore prefs;
    RunnerStateHooks stateHooks;
    // The game data keeps to hooks that live in the same object, which is why a OneRun is made on
    // the heap and handed on by pointer: its members must not change address.
    GameData game{&stateHooks};
    MapRemoteConfigSource source;
    std::unique_ptr<WFRemoteConfigData> remote;
    RunHooks hooks;
    ItemHooks itemHooks;
    std::unique_ptr<WeaponData> weapons; // the gun the runner carries, as the game lends it
    std::unique_ptr<RunScene> run;
    eng::Scene* scene = nullptr;
    RunBot* bot = nullptr;
};

} // namespace

struct Gauntlet::State {
    std::filesystem::path assetRoot;
    // Held by reference, so the caller's catalogue must outlive the Gauntlet.
    UnpackedLevelData& level;
    eng::Engine engine;

    State(const std::filesystem::path& root, UnpackedLevelData& l)
        : assetRoot(root), level(l), engine([&root] {
              eng::EngineConfig config;
              config.assetRoot = root.string();
              return config;
          }()) {
        // The scene is registered with an empty builder; Start fills it by hand after each load,
        // since the services differ from run to run.
        engine.Scenes().Register(kSceneName, [](eng::Scene&) {});
    }

    // The run as the main scene makes it, with the remote values given, started after the scene's
    // first frame, optionally after extra plain straights.
    std::unique_ptr<OneRun> Start(enCellTheme theme, const std::string& speedDocument, int leadIn,
                                  uint64_t seed, std::unique_ptr<UnpackedLevelData> catalogue = nullptr) {
        auto one = std::make_unique<OneRun>();
        one->catalogue = std::move(catalogue);
        // The save is pointed at this run's own store and cleared before the scene is built, so
        // that nothing of the previous run's progress is read while the parts are set up.
        SaveData::Init(one->prefs);
        SaveData::ResetWFSaveClasses();
        const bool tutorial = theme == enCellTheme::Tutorial;
        SaveData::SetCompletedTutorial(!tutorial);
        SaveData::SetOnboardingStageEnum(tutorial ? OnboardingTutorialStage::PreOnboarding
                                                  : OnboardingTutorialStage::OnboardingEnd);
        SaveData::SetNumberOfRuns(1); // not a boss run
        // The source is filled before the config object is made on it, so the values are there
        // however early they are read.
        one->source.fetched = true;
        one->source.values["StartingEnvironment"] = StartLetter(theme);
        // Without a document the key stays unset and the game's own speeds apply, as
        // SecondsToDieWithoutInput wants.
        if (!speedDocument.empty())
            one->source.values["SpeedIncrease"] = speedDocument;
        one->remote = std::make_unique<WFRemoteConfigData>(&one->source);
        one->weapons = std::make_unique<WeaponData>(one->itemHooks);
        // Every run draws the same chances, and no lock of an earlier run is left.
        engine.random.Seed(seed);
        // The locks are cleared through the full catalogue even when the run has its own, because
        // both point to the same segment objects.
        for (const auto& themes : level.SortedSegments())
            for (const auto& sub : themes.subThemes)
                for (const auto& band : sub.spawnSpeeds)
                    for (const auto& segment : band.segments)
                        segment->CanUseSegment = true;

        eng::Scene& scene = *engine.Scenes().LoadNow(kSceneName);
        engine.Scenes().SetActive(scene);
        one->scene = &scene;
        eng::Object& camera = scene.CreateObject("Main Camera");
        camera.AddComponent<eng::Camera>(eng::CameraSettings{});
        RunSceneServices services;
        services.lent.random = &engine.random;
        services.lent.game = &one->game;
        services.lent.hooks = &one->hooks;
        services.lent.remote = one->remote.get();
        // A run reached by portal, ramp or boost gets its narrowed catalogue; the others share the
        // full one.
        services.lent.level = one->catalogue ? one->catalogue.get() : &level;
        services.lent.weapons = one->weapons.get();
        services.lent.assetPools =
            &scene.CreateObject("WFPoolingManager").AddComponent<WFPoolingManager>(engine.Assets());
        services.lent.templatePools = &scene.CreateObject("PoolingManager").AddComponent<PoolingManager>();
        services.assetRoot = assetRoot;
        one->run = BuildRunScene(scene, services);
        RunWorld& world = one->run->World();
        // From here on the state's setters reach the runner; this can only be done once the world
        // has been built.
        one->stateHooks.run = &world;
        world.controller->mainCamObject = eng::Ref<eng::Object>(camera);
        world.player->mainCam = eng::Ref<eng::Object>(camera);
        one->bot = &scene.CreateObject("RunBot").AddComponent<RunBot>(world, 8);
        engine.Frame(kFrame); // the parts' first frame
        // These tiles must be in the list before the game starts. PlayOnce later takes the list
        // being empty as the sign that the lead-in has been used up.
        for (int i = 0; i < leadIn; ++i)
            one->run->Stream().TileSpawnList.push_back(WFTile::StraightEmpty());
        world.controller->StartNewGame();
        return one;
    }

    void Finish(std::unique_ptr<OneRun> one) {
        if (one->scene != nullptr) {
            // The frame after the unload lets the scene's objects go before the world they refer
            // to is freed. The save is reset last, while the run's store still exists; the rest of
            // the run is freed when this method returns.
            engine.Scenes().Unload(kSceneName);
            engine.Frame(kFrame);
        }
        one->run.reset(); // after the scene's objects, which hold its world
        SaveData::ResetWFSaveClasses();
    }
};

Gauntlet::Gauntlet(const std::filesystem::path& assetRoot, UnpackedLevelData& level)
    : state_(std::make_unique<State>(assetRoot, level)) {}

// Defined here because the header only declares State, and the unique_ptr needs the complete type
// to delete it.
Gauntlet::~Gauntlet() = default;

Outcome Gauntlet::PlaySegment(const std::shared_ptr<WFSegment>& segment, enCellTheme theme, float speed,
                              Approach approach, RunBot::SectionPlay play) {
    if (!segment || segment->Definitions.empty()) {
        Outcome out;
        out.what = "the segment has no tiles";
        return out;
    }
    // A portal draws race or gallery by chance: other seeds until the draw is the segment's.
    constexpr int kSeeds = 20;
    Outcome out;
    // Seeds 7 to 26 are tried in turn. If a race is wanted and seed 7 opens a gallery, PlayOnce
    // sets wrongPortal and seed 8 follows. The flag is only set on approaches through a portal, so
    // the others return after the first run, whether it went well or badly.
    for (uint64_t seed = 7; seed < 7 + kSeeds; ++seed) {
        bool wrongPortal = false;
        out = PlayOnce({segment}, theme, speed, approach, seed, wrongPortal, play);
        if (!wrongPortal)
            return out;
    }
    out.what = fmt::format("no portal of its kind opened in {} runs", kSeeds);
    return out;
}

Outcome Gauntlet::PlaySegments(const std::vector<std::shared_ptr<WFSegment>>& segments, enCellTheme theme,
                               float speed) {
    for (const auto& segment : segments)
        if (!segment || segment->Definitions.empty()) {
            Outcome out;
            out.what = "a segment has no tiles";
            return out;
        }
    // PlayOnce reads the first element, so an empty list must not get that far; it gives an
    // outcome with nothing reached and no message.
    if (segments.empty())
        return Outcome{};
    bool wrongPortal = false;
    return PlayOnce(segments, theme, speed, Approach::Direct, 7, wrongPortal);
}

Outcome Gauntlet::PlayOnce(const std::vector<std::shared_ptr<WFSegment>>& segments, enCellTheme theme,
                           float speed, Approach approach, uint64_t seed, bool& wrongPortal,
                           RunBot::SectionPlay play) {
    // Only a direct approach queues the whole list. For the other approaches this first segment is
    // the one under test.
    const std::shared_ptr<WFSegment>& segment = segments.front();
    Outcome out;
    // Start and maximum are equal and there are no steps, so the speed does not climb: 7.5 gives
    // {"starting":7.5,"max":7.5,"steps":[]}. The doubled braces are how fmt writes a single one.
    const std::string held = fmt::format(R"({{"starting":{},"max":{},"steps":[]}})", speed, speed);
    const bool viaPortal = approach == Approach::Portal || approach == Approach::PortalAfterDrop;
    std::shared_ptr<WFSegment> ramp;
    // Checked before Start, so that returning here leaves no run to be finished.
    if ((approach == Approach::Glide || approach == Approach::PortalAfterDrop) &&
        !(ramp = MegaRampOf(state_->level, theme))) {
        out.what = "the theme has no mega ramp to reach it by";
        return out;
    }
    std::unique_ptr<OneRun> one =
        state_->Start(theme, held, kLeadInStraights, seed,
                      approach == Approach::Direct ? nullptr : CatalogueFor(state_->level, segment, theme));
    RunWorld& world = one->run->World();
    GameData& game = one->game;
    GamePlayer& player = *world.player;
    // Start creates the bot but does not enable it; SecondsToDieWithoutInput relies on that.
    one->bot->SetEnabled(true);
    one->bot->sectionPlay = play;

    // The length of the whole stretch: segments of 4 and 5 tiles give 9, and the runner is through
    // when he enters a tenth cell.
    size_t tiles = 0;
    for (const auto& each : segments)
        tiles += each->Definitions.size();
    bool queued = false;
    size_t visited = 0; // cells of the segments entered so far
    const stCell* lastCell = nullptr;
    std::string lastTile;
    float lastStumble = 0, lastCrash = 0;
    bool gateOpened = false;  // the portal gate has been asked for
    bool overGround = false;  // in the section, the ground ray found ground under the runner
    bool exitCrossed = false; // the section's exit portal took the runner out
    // A break skips the increment, so the time reported does not include the frame in which the
    // run ended.
    for (; out.seconds < kGiveUpSeconds && !out.finished; out.seconds += kFrame) {
        TileSpawnList& queue = one->run->Stream().TileSpawnList;
        // Done once per run. Waiting for the list to empty keeps the lead-in ahead of whatever is
        // asked for here, and `queued` also guards the search for the segment's first tile further
        // down.
        if (!queued && queue.empty() && game.DistanceThisRun > 19) {
            queued = true;
            if (approach == Approach::Portal) {
                // The gate comes with the next frame; the run's timer opens none in the robot
                // base, so there it is asked for at once, as the timer asks elsewhere.
                if (theme == enCellTheme::ArmyBase)
                    world.controller->CreatePortalGateCell();
                else
                    world.controller->timeSincePortalGate = 1e6f;
                gateOpened = true;
            } else if (approach == Approach::Boost) {
                SaveData::SetSuperBoost(1); // the player presses the super-boost button
                if (!StartSuperBoost(world)) {
                    out.what = "the super boost did not start";
                    break;
                }
            } else {
                // When a ramp is needed, only the ramp is queued by name. The flight or portal
                // section behind it comes from the run's own draw, which the narrowed catalogue
                // leaves no other choice.
                std::vector<std::shared_ptr<WFSegment>> wanted = segments;
                if (approach == Approach::Glide || approach == Approach::PortalAfterDrop)
                    wanted = {ramp};
                bool found = true;
                for (const std::shared_ptr<WFSegment>& each : wanted) {
                    const std::shared_ptr<WFSegment> got =
                        world.segments != nullptr ? world.segments->AddSpecificSegment(each->Name) : nullptr;
                    // The chooser looks segments up by name, so the result is compared by pointer
                    // to catch a different segment with the same name.
                    if (got != each) {
                        out.what = fmt::format("{}: {}", each->Name,
                                               got ? "another segment of the theme has its name"
                                                   : "the chooser cannot find it");
                        found = false;
                        break;
                    }
                }
                // The break above left only the inner loop; this one ends the run, with the
                // message already set.
                if (!found)
                    break;
            }
        }
        // After the ramp, the gate while the runner flies: the track is being built for the
        // flight, so the gate comes after it, lower than the run started.
        if (approach == Approach::PortalAfterDrop && queued && !gateOpened &&
            player.currentPlayerState == PlayerState::Flying) {
            world.controller->timeSincePortalGate = 1e6f;
            gateOpened = true;
        }
        // Read before the frame is played, so that comparing it with the value afterwards shows
        // the very frame in which the runner enters or leaves a portal.
        const bool wasInPortal = game.isInPortal;
        state_->engine.Frame(kFrame);
        if (wasInPortal && !game.isInPortal)
            exitCrossed = true;
        // `reached` is set further down in an earlier frame, so ground met before the section's
        // first cell does not count.
        if (out.reached && game.isInPortal && player.playerMovement &&
            player.playerMovement->groundRayCast.collider != nullptr)
            overGround = true;
        // The race clock runs while the race is on and no cut scene plays; the kills are counted
        // until the section ends.
        if (game.inRacingPortal && !game.portalCutsceneActive)
            out.raceSeconds += kFrame;
        // The highest count seen is kept, so the result stays even if the game sets its counter
        // back.
        if (game.inShootingPortal)
            out.kills = std::max(out.kills, game.CurrentShootingModeKills());
        // Judged only on the frame of entry. If a gallery is wanted and a race has opened, the two
        // sides are true and false, and the run is given up for another seed.
        if (viaPortal && game.isInPortal && !wasInPortal &&
            game.inRacingPortal != (segment->subTheme == enCellSubTheme::RacingPortal)) {
            wrongPortal = true;
            break;
        }

        const stCell* cell = game.PlayerCurrentCell;
        // With two tiles in all, the first one's cell sets visited to 1, the next cell makes it 2,
        // and the one after makes it 3, which is more than 2 and ends the stretch. The old cell is
        // only compared by address and its tile's name is copied, so neither needs the cell to
        // live on.
        if (cell != lastCell) {
            lastCell = cell;
            lastTile = cell != nullptr && cell->TileDefinition ? cell->TileDefinition->Name : "";
            if (out.reached)
                ++visited;
            else if (queued && cell != nullptr && cell->TileDefinition == segment->Definitions.front())
                out.reached = true, visited = 1;
            if (out.reached && visited > tiles)
                out.finished = true;
        }
        // Counting cells is not enough for a portal section: the runner could pass beside or
        // beneath it. Without both signs the finish is taken back, and the message names whichever
        // is missing.
        if (out.finished && viaPortal && (!exitCrossed || !overGround)) {
            out.finished = false;
            out.what =
                fmt::format("left the section's last tile {}{}{}, {:.1f} s into the run (height {:.1f})",
                            exitCrossed ? "" : "without crossing its exit portal",
                            !exitCrossed && !overGround ? " and " : "",
                            overGround ? "" : "never over its ground", out.seconds, player.Position.y);
            break;
        }
        // This comes before the harm checks, so a stumble in the frame that leaves the last tile
        // is not charged to the segment.
        if (out.finished)
            break;

        // Only a rise since the last frame is a new stumble: from 0 to 1 counts, from 1 to 0.98
        // does not. The crash timer below is read in the same way.
        const bool stumbled = player.stumble > lastStumble + 1e-3f;
        lastStumble = player.stumble;
        const bool crashed = game.portalCrashedTimeLeft > lastCrash + 1e-3f; // in a race
        lastCrash = game.portalCrashedTimeLeft;
        // Any of the three signs will do, so a run that has stopped playing for whatever reason
        // counts as a death.
        const bool died = player.collision.deathHandled || player.currentPlayerState == PlayerState::Dead ||
                          game.GameState != GameState::Playing;
        if (!stumbled && !died && !crashed)
            continue;
        out.harmed = true;
        // The rays need the scene's physics, so the surroundings are described now, before Finish
        // unloads it.
        const std::string met = Around(state_->engine, player);
        const std::string where = out.reached ? fmt::format("tile {} of {} \"{}\"", visited, tiles, lastTile)
                                              : fmt::format("the lead-in (\"{}\")", lastTile);
        out.what = fmt::format("{} in {} at {:.2f} through it, {} lane, {}, {:.1f} s into the run; {}",
                               died      ? "died"
                               : crashed ? "crashed"
                                         : "stumbled",
                               where, player.PlayerTimer, LaneOf(player),
                               eng::EnumName(player.currentPlayerState), out.seconds, met);
        break;
    }
    // Reached with no message when time ran out, and also after a wrong portal; in that case
    // PlaySegment discards or replaces this text.
    if (!out.harmed && !out.finished && out.what.empty())
        out.what = out.reached
                       ? fmt::format("still in tile {} of {} after {:.0f} s", visited, tiles, out.seconds)
                       : fmt::format("never reached it in {:.0f} s", out.seconds);
    // The breaks in the loop lead here instead of returning, so that the scene and save are
    // cleared for the next run.
    state_->Finish(std::move(one));
    return out;
}

float Gauntlet::SecondsToDieWithoutInput(enCellTheme theme, float limit) {
    std::unique_ptr<OneRun> one = state_->Start(theme, "", 0, 7);
    GameData& game = one->game;
    GamePlayer& player = *one->run->World().player;
    float died = -1;
    for (float t = 0; t < limit; t += kFrame) {
        state_->engine.Frame(kFrame);
        if (player.collision.deathHandled || player.currentPlayerState == PlayerState::Dead ||
            game.GameState != GameState::Playing) {
            // The frame has been played by now, so a death in the first one gives 1/60 s and not
            // 0. A result is therefore positive for a death and -1 when the limit was reached.
            died = t + kFrame;
            break;
        }
    }
    state_->Finish(std::move(one));
    return died;
}

} // namespace fq::gauntlet
