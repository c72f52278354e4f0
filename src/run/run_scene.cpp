#include "run/run_scene.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/boost/superboost_clouds.h"
#include "player/combat/boss_fight_manager.h"
#include "player/input/input_manager.h"
#include "player/runner/game_player.h"
#include "run/coins/game_coin_manager.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/segment_chooser.h"
#include "run/levels/wf_segment.h"
#include "run/track/table_track_assets.h"
#include "state/xp/xp_data.h"

namespace fq {

namespace {

// What the segment chooser asks of the run: the runner's state, the portal difficulty, and a
// long-lived object for its segment locks (the controller, which lives with the scene, so that
// the locks run down across runs and menus).
class RunChooserHooks final : public SegmentChooserHooks {
public:
    explicit RunChooserHooks(RunWorld& world) : world_(world) {}

    void StartSegmentLock(std::shared_ptr<WFSegment> segment, float seconds) override {
        if (world_.controller != nullptr)
            world_.controller->StartRoutine(LockSegmentForTime(std::move(segment), seconds));
    }
    bool RunnerIsFlying() override {
        return GamePlayer::GamePlayerPlayerState(world_.player) == PlayerState::Flying;
    }
    bool RunnerIsBoosting() override {
        return GamePlayer::GamePlayerPlayerState(world_.player) == PlayerState::Boosting;
    }
    PortalDifficulty WantedPortalDifficulty(eng::Random& random) override {
        return world_.xp != nullptr ? world_.xp->GetPortalDifficultyForLevel(random) : PortalDifficulty::Easy;
    }

private:
    RunWorld& world_;
};

} // namespace

RunScene::RunScene(const RunSceneServices& services) {
    world_.random = services.random;
    world_.game = services.game;
    world_.stream = &stream_;
    world_.hooks = services.hooks;
    world_.remote = services.remote;
    world_.xp = services.xp;
    world_.characters = services.characters;
    world_.hoverboards = services.hoverboards;
    world_.parachutes = services.parachutes;
    world_.weapons = services.weapons;
    world_.analytics = services.analytics;
    world_.gameServices = services.gameServices;
    world_.level = services.level;
    world_.assetPools = services.assetPools;
    world_.templatePools = services.templatePools;
    world_.obstacles = services.obstacles;
    world_.tiles = services.tiles;
    world_.powerups = services.powerups;
    world_.clouds = services.clouds;
}

RunScene::~RunScene() = default;

std::unique_ptr<RunScene> BuildRunScene(eng::Scene& scene, const RunSceneServices& services) {
    auto made = std::make_unique<RunScene>(services);
    RunScene& holder = *made;
    RunWorld& world = holder.world_;
    world.engine = &scene.GetEngine();
    world.scene = &scene;
    holder.trackAssets_ = MakeTableTrackAssets(world);
    world.trackAssets = holder.trackAssets_.get();
    if (world.level != nullptr) {
        holder.chooserHooks_ = std::make_unique<RunChooserHooks>(world);
        holder.segments_ = std::make_unique<WFSegmentManager>(*world.game, holder.stream_, *world.level,
                                                              *world.random, holder.chooserHooks_.get());
        world.segments = holder.segments_.get();
    }

    world.controller = &scene.CreateObject("csHobbin").AddComponent<csHobbin>(world);
    world.player = &scene.CreateObject("GamePlayer").AddComponent<GamePlayer>(world);
    world.coins = &scene.CreateObject("GameCoinManager").AddComponent<GameCoinManager>(world);
    world.input = &scene.CreateObject("InputManager").AddComponent<InputManager>();
    world.boss = &scene.CreateObject("BossFightManager").AddComponent<BossFightManager>(world);
    world.boostClouds = &scene.CreateObject("SuperboostClouds").AddComponent<SuperboostClouds>(world);
    return made;
}

} // namespace fq
