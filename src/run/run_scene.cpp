#include "run/run_scene.h"

#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/io/file_io.h"
#include "engine/io/lenient_json.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_resource.h"
#include "engine/render/primitives.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/animation/animation_speed.h"
#include "player/animation/animation_speed_controller.h"
#include "player/boost/boost_helicopter.h"
#include "player/boost/superboost_clouds.h"
#include "player/combat/combat_effects.h"
#include "player/combat/combat_parts.h"
#include "player/input/input_manager.h"
#include "player/runner/game_player.h"
#include "run/assets/run_asset_tables.h"
#include "run/coins/game_coin_manager.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/segment_chooser.h"
#include "run/levels/wf_segment.h"
#include "run/scenery/blast_door_particles.h"
#include "run/track/portal.h"
#include "run/track/table_track_assets.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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

// A copy of a built model, switched off, for the run's parts to show or copy; none when the
// model is missing.
eng::Object* SwitchedOffCopy(eng::Scene& scene, const char* path) {
    eng::AssetStore& assets = scene.GetEngine().Assets();
    eng::ModelAsset* model = assets.Load({path, ""});
    if (model == nullptr)
        return nullptr;
    eng::Object& copy = assets.Instantiate(*model, scene);
    copy.SetActive(false);
    return &copy;
}

// The runner's templates, switched off: every character of the cast by id, the selected
// characters' gliders and the parachutes, the shield and the llama rocket, and the
// shadow, level-up and downhill effects.
void AddRunnerTemplates(eng::Scene& scene, GamePlayer& player, const std::filesystem::path& assetRoot) {
    GamePlayer::Templates& t = player.templates;
    std::string text;
    nlohmann::json cast;
    if (eng::ReadFile(assetRoot / "models/characters/index.json", text).Ok() &&
        eng::ParseLenientJson(text, cast) && cast.is_object()) {
        for (const auto& [id, file] : cast.items()) {
            const int index = std::atoi(id.c_str());
            if (index < 0 || index > 63 || !file.is_string())
                continue;
            if (t.characters.size() <= static_cast<size_t>(index))
                t.characters.resize(static_cast<size_t>(index) + 1);
            const std::string path = "models/characters/" + file.get<std::string>();
            t.characters[static_cast<size_t>(index)] = SwitchedOffCopy(scene, path.c_str());
        }
    }
    // Every glider (one per character) and every parachute: the runner takes the selected ones
    // each time it is made, and the menus change them between runs.
    for (size_t id = 0; id < t.characters.size(); ++id) {
        const std::string glider = fmt::format("models/items/gliders/{:02}.glb", id);
        t.gliders.emplace_back(SwitchedOffCopy(scene, glider.c_str()));
    }
    for (int id = 0;; ++id) {
        const std::string parachute = fmt::format("models/items/parachutes/{:02}.glb", id);
        if (!std::filesystem::exists(assetRoot / parachute))
            break;
        t.parachutes.emplace_back(SwitchedOffCopy(scene, parachute.c_str()));
    }
    t.shield = SwitchedOffCopy(scene, "models/items/equipment/shield.glb");
    t.deathRocket = SwitchedOffCopy(scene, "models/items/equipment/llama_rocket.glb");

    // A soft dark disc on the ground under the runner.
    eng::Object& shadow = scene.CreateObject("RunnerShadow");
    eng::MaterialParams shade;
    shade.tint = eng::Vec4(0.0f, 0.0f, 0.05f, 0.3f);
    shade.transparent = true;
    shade.unlit = true;
    shade.depthWrite = false;
    shadow.AddComponent<eng::MeshRenderer>(
        eng::MakeMesh(*scene.GetEngine().GetRenderer(),
                      eng::MakeCylinder(0.3f, 0.01f, eng::PackRgba(255, 255, 255), 20), "runner shadow"),
        shade);
    shadow.SetActive(false);
    t.shadow = &shadow;

    eng::Object& levelUp = scene.CreateObject("LevelUpEffect");
    MakeCombatEffect(levelUp, "LevelUp", false);
    levelUp.SetActive(false);
    t.levelUp = &levelUp;
    eng::Object& downhill = scene.CreateObject("HillSpeedParticles");
    MakeCombatEffect(downhill, "SpeedLines", false);
    downhill.SetActive(false);
    t.hillSpeedParticles = &downhill;
}

// The blast door's sparks and fires, out and hidden until the set piece places them on its door.
// In the door's frame: the runner comes from -z, so they sit just before its face, the sparks
// about the lock and the fires lower and towards the edges.
void AddBlastDoorParticles(eng::Scene& scene, RunWorld& world) {
    static constexpr eng::Vec3 kSparks[] = {{-0.9f, 2.4f, -0.3f}, {0.7f, 1.2f, -0.3f}, {0.2f, 2.9f, -0.3f},
                                            {-0.4f, 1.0f, -0.3f}, {1.3f, 2.2f, -0.3f}, {-1.5f, 1.7f, -0.3f},
                                            {0.5f, 1.9f, -0.3f},  {-0.2f, 2.2f, -0.3f}};
    static constexpr eng::Vec3 kFires[] = {
        {-1.2f, 0.6f, -0.35f}, {1.1f, 0.9f, -0.35f}, {-0.5f, 2.8f, -0.35f}, {0.8f, 2.6f, -0.35f}};
    eng::Object& holder = scene.CreateObject("BlastDoorParticles");
    auto& particles = holder.AddComponent<BlastDoorParticles>(world);
    particles.particlesHolder = &holder;
    auto add = [&](std::vector<eng::Ref<eng::Object>>& list, const char* effect, eng::Vec3 at) {
        if (eng::ParticleSystem* system = MakeCombatEffect(holder, effect, false)) {
            eng::Object& object = system->GetObject();
            object.SetLocalPosition(at);
            object.SetActive(false);
            list.emplace_back(&object);
        }
    };
    for (const eng::Vec3& at : kSparks)
        add(particles.impactParticles, "BlastDoorSpark", at);
    for (const eng::Vec3& at : kFires)
        add(particles.fireParticles, "BlastDoorFire", at);
    holder.SetActive(false);
}

} // namespace

RunScene::RunScene(const RunSceneServices& services) : world_(services.lent) {
    world_.stream = &stream_;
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

    const bool fromAssets = !services.assetRoot.empty();
    if (fromAssets && world.tiles == nullptr)
        AddRunAssetTables(world, scene.CreateObject("AssetTables"), scene.GetEngine().Assets(),
                          services.assetRoot);

    world.controller = &scene.CreateObject("csHobbin").AddComponent<csHobbin>(world);
    world.player = &scene.CreateObject("GamePlayer").AddComponent<GamePlayer>(world);
    if (fromAssets)
        AddRunnerTemplates(scene, *world.player, services.assetRoot);
    world.coins = &scene.CreateObject("GameCoinManager").AddComponent<GameCoinManager>(world);
    world.input = &scene.CreateObject("InputManager").AddComponent<InputManager>();
    CreateCombatParts(scene, world);
    // Clips of the track's objects stop with a pause and slow with the tutorial: those of the
    // obstacles, and of any model that names an AnimationSpeed among its behaviours.
    scene.CreateObject("AnimationSpeedController").AddComponent<AnimationSpeedController>(*world.game);
    scene.GetEngine().Assets().makers.behaviours["AnimationSpeed"] = [](eng::Object& object,
                                                                        const eng::BehaviourDesc&) {
        if (object.GetComponent<AnimationSpeed>() == nullptr)
            object.AddComponent<AnimationSpeed>();
    };
    AddBlastDoorParticles(scene, world);
    // A portal's veil carries the portal that switches the track into its section when the
    // runner passes. The engine keeps the maker past this run: it does nothing once the run has gone.
    scene.GetEngine().Assets().makers.behaviours["Portal"] =
        [w = &world, alive = std::weak_ptr<const bool>(holder.alive_)](eng::Object& object,
                                                                       const eng::BehaviourDesc&) {
            if (!alive.expired() && object.GetComponent<Portal>() == nullptr)
                object.AddComponent<Portal>(*w);
        };

    // The super boost: the helicopter that carries the runner and the cloud floor below it.
    auto& helicopter = scene.CreateObject("BoostHelicopter").AddComponent<BoostHelicopter>(world);
    world.player->boostHelicopter = &helicopter;
    world.boostClouds = &scene.CreateObject("SuperboostClouds").AddComponent<SuperboostClouds>(world);
    if (fromAssets) {
        helicopter.HelicopterPrefab = SwitchedOffCopy(scene, "models/creatures/boost_helicopter.glb");
        world.boostClouds->cloudFloor = SwitchedOffCopy(scene, "models/creatures/boost_cloud_floor.glb");
    }
    return made;
}

} // namespace fq
