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
#include "player/bot/run_bot.h"
#include "player/movement/player_movement.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/level_stream_state.h"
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
#include "state/remote_config/remote_config_data.h"
#include "state/remote_config/remote_config_source.h"
#include "state/save_data.h"

#include <fmt/format.h>

namespace fq::gauntlet {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kSceneName = "gauntlet";
// Plain straights queued before the run starts: with the start's own two, enough that the
// first segment is built only after the runner has passed the start cell (junctions are
// straightened before that).
constexpr int kLeadInStraights = 3;
// The runner passes the lead-in and any segment long before this.
constexpr float kGiveUpSeconds = 240;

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
    const auto nearest = [&](eng::Vec3 direction, float reach, float height = 0.5f) -> std::string {
        const eng::Vec3 from = player.Position + eng::Vec3(0.0f, height, 0.0f) - player.Vec3Forward() * 0.3f;
        for (const eng::RaycastHit& hit : engine.Physics().RaycastAll(from, direction, reach))
            if (const eng::Object* object = hit.object) {
                const eng::Object* top = object;
                while (top->Parent() != nullptr && top->Parent()->GetComponent<WFPoolingManager>() == nullptr)
                    top = top->Parent();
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
    const float tilt = player.playerMovement ? player.playerMovement->targetTilt : 0.0f;
    return tilt < -0.75f ? "left" : tilt > 0.75f ? "right" : "middle";
}

// One run in a scene of its own, with its own save, game data and remote values.
struct OneRun {
    eng::MemoryKeyValueStore prefs;
    GameData game;
    MapRemoteConfigSource source;
    std::unique_ptr<WFRemoteConfigData> remote;
    RunHooks hooks;
    std::unique_ptr<RunScene> run;
    eng::Scene* scene = nullptr;
    RunBot* bot = nullptr;
};

} // namespace

struct Gauntlet::State {
    std::filesystem::path assetRoot;
    UnpackedLevelData& level;
    eng::Engine engine;

    State(const std::filesystem::path& root, UnpackedLevelData& l)
        : assetRoot(root), level(l), engine([&root] {
              eng::EngineConfig config;
              config.assetRoot = root.string();
              return config;
          }()) {
        engine.Scenes().Register(kSceneName, [](eng::Scene&) {});
    }

    // The run as the main scene makes it, with the remote values given, started after the scene's
    // first frame, optionally after extra plain straights.
    std::unique_ptr<OneRun> Start(enCellTheme theme, const std::string& speedDocument, int leadIn) {
        auto one = std::make_unique<OneRun>();
        SaveData::Init(one->prefs);
        SaveData::ResetWFSaveClasses();
        const bool tutorial = theme == enCellTheme::Tutorial;
        SaveData::SetCompletedTutorial(!tutorial);
        SaveData::SetOnboardingStageEnum(tutorial ? OnboardingTutorialStage::PreOnboarding
                                                  : OnboardingTutorialStage::OnboardingEnd);
        SaveData::SetNumberOfRuns(1); // not a boss run
        one->source.fetched = true;
        one->source.values["StartingEnvironment"] = StartLetter(theme);
        if (!speedDocument.empty())
            one->source.values["SpeedIncrease"] = speedDocument;
        one->remote = std::make_unique<WFRemoteConfigData>(&one->source);
        // Every run draws the same chances, and no lock of an earlier run is left.
        engine.random.Seed(7);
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
        services.random = &engine.random;
        services.game = &one->game;
        services.hooks = &one->hooks;
        services.remote = one->remote.get();
        services.level = &level;
        services.assetPools =
            &scene.CreateObject("WFPoolingManager").AddComponent<WFPoolingManager>(engine.Assets());
        services.templatePools = &scene.CreateObject("PoolingManager").AddComponent<PoolingManager>();
        services.assetRoot = assetRoot;
        one->run = BuildRunScene(scene, services);
        RunWorld& world = one->run->World();
        world.controller->mainCamObject = eng::Ref<eng::Object>(camera);
        world.player->mainCam = eng::Ref<eng::Object>(camera);
        one->bot = &scene.CreateObject("RunBot").AddComponent<RunBot>(world, 8);
        engine.Frame(kFrame); // the parts' first frame
        for (int i = 0; i < leadIn; ++i)
            one->run->Stream().TileSpawnList.push_back(WFTile::StraightEmpty());
        world.controller->StartNewGame();
        return one;
    }

    void Finish(std::unique_ptr<OneRun> one) {
        if (one->scene != nullptr) {
            engine.Scenes().Unload(kSceneName);
            engine.Frame(kFrame);
        }
        one->run.reset(); // after the scene's objects, which hold its world
        SaveData::ResetWFSaveClasses();
    }
};

Gauntlet::Gauntlet(const std::filesystem::path& assetRoot, UnpackedLevelData& level)
    : state_(std::make_unique<State>(assetRoot, level)) {}

Gauntlet::~Gauntlet() = default;

Outcome Gauntlet::PlaySegment(const std::shared_ptr<WFSegment>& segment, enCellTheme theme, float speed) {
    Outcome out;
    if (!segment || segment->Definitions.empty()) {
        out.what = "the segment has no tiles";
        return out;
    }
    const std::string held = fmt::format(R"({{"starting":{},"max":{},"steps":[]}})", speed, speed);
    std::unique_ptr<OneRun> one = state_->Start(theme, held, kLeadInStraights);
    RunWorld& world = one->run->World();
    GameData& game = one->game;
    GamePlayer& player = *world.player;
    one->bot->SetEnabled(true);

    const size_t tiles = segment->Definitions.size();
    bool queued = false;
    size_t visited = 0; // cells of the segment entered so far
    const stCell* lastCell = nullptr;
    std::string lastTile;
    float lastStumble = 0;
    for (; out.seconds < kGiveUpSeconds && !out.finished; out.seconds += kFrame) {
        TileSpawnList& queue = one->run->Stream().TileSpawnList;
        if (!queued && queue.empty() && game.DistanceThisRun > 19) {
            queued = true;
            const std::shared_ptr<WFSegment> got =
                world.segments != nullptr ? world.segments->AddSpecificSegment(segment->Name) : nullptr;
            if (got != segment) {
                out.what = got ? "another segment of the theme has its name" : "the chooser cannot find it";
                break;
            }
        }
        state_->engine.Frame(kFrame);

        const stCell* cell = game.PlayerCurrentCell;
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
        if (out.finished)
            break;

        const bool stumbled = player.stumble > lastStumble + 1e-3f;
        lastStumble = player.stumble;
        const bool died = player.collision.deathHandled || player.currentPlayerState == PlayerState::Dead ||
                          game.GameState != GameState::Playing;
        if (!stumbled && !died)
            continue;
        out.harmed = true;
        const std::string met = Around(state_->engine, player);
        const std::string where = out.reached ? fmt::format("tile {} of {} \"{}\"", visited, tiles, lastTile)
                                              : fmt::format("the lead-in (\"{}\")", lastTile);
        out.what = fmt::format("{} in {} at {:.2f} through it, {} lane, {}, {:.1f} s into the run; {}",
                               died ? "died" : "stumbled", where, player.PlayerTimer, LaneOf(player),
                               eng::EnumName(player.currentPlayerState), out.seconds, met);
        break;
    }
    if (!out.harmed && !out.finished && out.what.empty())
        out.what = out.reached
                       ? fmt::format("still in tile {} of {} after {:.0f} s", visited, tiles, out.seconds)
                       : fmt::format("never reached it in {:.0f} s", out.seconds);
    state_->Finish(std::move(one));
    return out;
}

float Gauntlet::SecondsToDieWithoutInput(enCellTheme theme, float limit) {
    std::unique_ptr<OneRun> one = state_->Start(theme, "", 0);
    GameData& game = one->game;
    GamePlayer& player = *one->run->World().player;
    float died = -1;
    for (float t = 0; t < limit; t += kFrame) {
        state_->engine.Frame(kFrame);
        if (player.collision.deathHandled || player.currentPlayerState == PlayerState::Dead ||
            game.GameState != GameState::Playing) {
            died = t + kFrame;
            break;
        }
    }
    state_->Finish(std::move(one));
    return died;
}

} // namespace fq::gauntlet
