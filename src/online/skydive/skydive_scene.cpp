#include "online/skydive/skydive_scene.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_json.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/io/file_io.h"
#include "engine/render/camera.h"
#include "engine/render/environment_settings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_resource.h"
#include "engine/render/primitives.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"
#include "online/skydive/legacy/skydive_old_spawners.h"
#include "online/skydive/skydive_ai.h"
#include "online/skydive/skydive_coins.h"
#include "online/skydive/skydive_manager.h"
#include "online/skydive/skydive_node_manager.h"
#include "online/skydive/skydive_presentation.h"
#include "online/skydive/skydive_world.h"
#include "player/animation/player_animation.h"
#include "player/bot/dive_bot.h"
#include "player/combat/combat_effects.h"
#include "services/audio/audio_manager.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"

#include <cmath>
#include <filesystem>

namespace fq {

namespace {

using eng::Object;
using eng::Vec3;

// The characters are drawn at this size on the course, which is one unit wide: a diver takes a
// third of it.
constexpr float kDiverScale = 0.32f;
// The dive happens high above the main scene's world, out of sight of each other's cameras.
constexpr float kAltitude = 5000.0f;
// Cut-scene layers: the crash set and the finish set, each filmed by its own camera.
constexpr int kCrashLayer = 21, kFinishLayer = 22;

Object* Model(eng::Scene& scene, const std::string& path, Object* parent = nullptr) {
    eng::AssetStore& assets = scene.GetEngine().Assets();
    const std::filesystem::path file = std::filesystem::path(assets.Settings().root) / path;
    std::error_code ec;
    if (assets.Settings().root.empty() || !std::filesystem::exists(file, ec))
        return nullptr;
    eng::ModelAsset* model = assets.Load({path, ""});
    if (!model)
        return nullptr;
    return &assets.Instantiate(*model, scene, parent);
}

eng::MaterialParams Plain(eng::Vec4 tint = eng::Vec4(1.0f)) {
    eng::MaterialParams m;
    m.tint = tint;
    m.transparent = tint.w < 1.0f;
    return m;
}

Object& Shape(eng::Scene& scene, const char* name, Object* parent, const eng::MeshData& mesh,
              eng::MaterialParams material = Plain()) {
    Object& o = scene.CreateObject(name, parent);
    o.AddComponent<eng::MeshRenderer>(eng::MakeMesh(*scene.GetEngine().GetRenderer(), mesh, name), material);
    return o;
}

// A node's template, switched off: a holder turned upright on the course, the model under it
// (the part that hides once used), and a mine's warning marker beside the model so that it stays
// when the mine is gone. Without the built model a plain shape of the kind's colour stands in.
Object* NodeTemplate(eng::Scene& scene, Object& parent, const char* name, const char* path,
                     const eng::MeshData& fallback, float scale) {
    Object& holder = scene.CreateObject(name, &parent);
    holder.SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    if (Object* model = Model(scene, path, &holder)) {
        // The built models carry their "Mesh" (and a mine its "Warning" beside it) at the
        // course's own scale; a crate its knock, played once when it is hit.
        if (!model->FindDeep("Mesh"))
            model->SetName("Mesh");
        eng::ClipPlayer& clips = model->AddComponent<eng::ClipPlayer>();
        if (eng::ClipState* hit = clips.FindState("Hit"))
            hit->loop = false;
        if (clips.StateCount() == 0)
            model->GetScene().Destroy(clips);
    } else {
        Shape(scene, "Mesh", &holder, fallback).SetLocalScale(Vec3(scale));
    }
    holder.SetActive(false);
    return &holder;
}

// The racers' ghost look: every part of the copy see-through and tinted a cool blue.
void Ghost(Object& object) {
    if (auto* renderer = object.GetComponent<eng::MeshRenderer>()) {
        renderer->Material().tint = eng::Vec4(0.75f, 0.85f, 1.0f, 0.45f);
        renderer->Material().transparent = true;
        renderer->Material().depthWrite = false;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        Ghost(*object.Child(i));
}

std::shared_ptr<const eng::AnimatorController> DiveController(const std::string& root) {
    const std::filesystem::path path =
        std::filesystem::path(root) / "models/characters/skydive_controller.json";
    std::string text, error;
    std::error_code ec;
    if (!root.empty() && std::filesystem::exists(path, ec) && eng::ReadFile(path, text).Ok())
        if (auto controller = eng::ReadAnimatorController(text, &error))
            return std::make_shared<const eng::AnimatorController>(std::move(*controller));
    // Without the dive's own controller the characters keep the run's.
    return root.empty() ? nullptr : PlayerAnimation::CharacterController(root);
}

// Follows the diver along the dive with the camera, the island and the clouds; once an ending
// starts it stays, so the diver under the opening glider drops away from it.
class DiveRig final : public eng::Behaviour {
public:
    explicit DiveRig(eng::Ref<Object> holder) : holder_(holder) {}
    eng::Ref<SkydiveManager> dive;
    // The camera's mount, drawn back along the camera's offset on a window narrower than 9:16 so
    // that the course's edges stay in view.
    eng::Ref<Object> mount;
    eng::Ref<eng::Camera> camera;
    Vec3 cameraOffset{0.0f};
    void LateUpdate() override {
        if (Object* m = mount.Get(); m && camera.Get()) {
            const float widen = std::max(1.0f, (9.0f / 16.0f) / std::max(0.1f, camera->Aspect()));
            m->SetLocalPosition(cameraOffset * (widen - 1.0f));
        }
        if (const SkydiveManager* m = dive.Get(); m && m->inCutscene)
            return;
        if (Object* h = holder_.Get())
            GetObject().SetPosition({0.0f, kAltitude, h->Position().z});
    }

private:
    eng::Ref<Object> holder_;
};

// Keeps a cut-scene camera's width on a window narrower than 9:16: the set is composed for that
// width, so a taller window widens the vertical field of view instead of cutting off the racers
// at the sides.
class KeepSetWidth final : public eng::Behaviour {
public:
    explicit KeepSetWidth(float fieldOfView) : fieldOfView_(fieldOfView) {}
    void LateUpdate() override {
        eng::Camera* camera = GetObject().GetComponent<eng::Camera>();
        if (!camera)
            return;
        constexpr float kComposed = 9.0f / 16.0f;
        const float aspect = std::max(0.1f, camera->Aspect());
        float fov = fieldOfView_;
        if (aspect < kComposed) {
            const float half = glm::radians(fieldOfView_) * 0.5f;
            fov = glm::degrees(2.0f * std::atan(std::tan(half) * kComposed / aspect));
        }
        camera->Settings().fieldOfView = fov;
    }

private:
    float fieldOfView_;
};

// The run's stun stars, when the main scene has them.
eng::Ref<Object> MainStars(const SkydiveWorld& world) {
    return world.stunStarsModel ? eng::Ref<Object>(const_cast<Object*>(world.stunStarsModel()))
                                : eng::Ref<Object>();
}

} // namespace

SkydiveManager& BuildSkydiveScene(eng::Scene& scene, SkydiveWorld& world) {
    eng::Engine& engine = scene.GetEngine();
    eng::Random& random = world.random ? *world.random : engine.random;

    eng::Environment sky;
    sky.skyTop = {0.20f, 0.50f, 0.95f};
    sky.skyHorizon = {0.78f, 0.90f, 1.0f};
    sky.fogColor = {0.78f, 0.90f, 1.0f};
    sky.fogStart = 150.0f;
    sky.fogEnd = 900.0f;
    scene.CreateObject("Environment").AddComponent<eng::EnvironmentSettings>(sky);

    // The course: its x runs to the left of the screen (the rotation turns it about the dive's
    // axis), so a joystick pushed right, which aims at a negative x, moves the diver right.
    Object& course = scene.CreateObject("Course");
    course.SetLocalPosition({0.0f, kAltitude, 0.0f});
    course.SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    Object& holder = scene.CreateObject("PlayerHolder", &course);
    Object& visual = scene.CreateObject("PlayerVisual", &holder);
    visual.SetLocalPosition({0.0f, 0.5f, 0.0f}); // level with the pick-ups
    visual.SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    visual.SetLocalScale(Vec3(kDiverScale));

    // The rig rides along with the diver: the camera behind and above, the island far below
    // ahead, the clouds drifting past.
    Object& rig = scene.CreateObject("DiveRig");
    rig.SetPosition({0.0f, kAltitude, 0.0f});
    DiveRig& follow = rig.AddComponent<DiveRig>(eng::Ref<Object>(holder));
    Object& cameraMount = scene.CreateObject("DiveCameraMount", &rig);
    Object& camObject = scene.CreateObject("DiveCamera", &cameraMount);
    camObject.SetLocalPosition({0.0f, 1.05f, -2.15f});
    camObject.SetLocalEulerAngles({24.0f, 0.0f, 0.0f});
    eng::CameraSettings camera;
    camera.fieldOfView = 60.0f;
    camera.nearClip = 0.05f;
    camera.farClip = 1000.0f;
    camera.depth = 5; // over the main scene's camera
    camera.layerMask = ~((1u << kCrashLayer) | (1u << kFinishLayer));
    eng::Camera& cam = camObject.AddComponent<eng::Camera>(camera);
    follow.mount = &cameraMount;
    follow.camera = &cam;
    follow.cameraOffset = camObject.LocalPosition();
    eng::AudioSource& wind = camObject.AddComponent<eng::AudioSource>(engine.Audio());

    Object& islandHolder = scene.CreateObject("IslandHolder", &rig);
    // Far below and ahead: the island on its sea, which grows as the diver nears it.
    islandHolder.SetLocalPosition({0.0f, -180.0f, 420.0f});
    if (Object* island = Model(scene, "models/skydive/island.glb", &islandHolder)) {
        island->SetLocalScale(Vec3(1.4f));
    } else {
        Shape(scene, "Island", &islandHolder, eng::MakeCylinder(35.0f, 8.0f, eng::PackRgba(95, 190, 80), 40));
        Shape(scene, "Beach", &islandHolder, eng::MakeCylinder(42.0f, 4.0f, eng::PackRgba(250, 225, 160), 40))
            .SetLocalPosition({0.0f, -3.0f, 0.0f});
    }
    Shape(scene, "Sea", &rig, eng::MakeCylinder(4000.0f, 1.0f, eng::PackRgba(60, 150, 220), 64))
        .SetLocalPosition({0.0f, -186.0f, 420.0f});

    // Clouds: two soft white puffs, see-through, that drift towards the camera.
    Object& cloudHolder = scene.CreateObject("CloudHolder", &rig);
    auto cloud = [&](const char* name, const char* path) -> Object& {
        Object& c = scene.CreateObject(name, &cloudHolder);
        eng::MaterialParams soft = Plain({1.0f, 1.0f, 1.0f, 0.0f});
        soft.unlit = true;
        soft.depthWrite = false;
        soft.transparent = true;
        if (Object* model = Model(scene, path, &c)) {
            model->SetLocalScale(Vec3(0.16f));
            Ghost(*model);
        } else {
            Shape(scene, "Puff", &c, eng::MakeSphere(1.2f, eng::PackRgba(255, 255, 255)), soft);
            Shape(scene, "Puff", &c, eng::MakeSphere(0.9f, eng::PackRgba(255, 255, 255)), soft)
                .SetLocalPosition({1.3f, -0.2f, 0.0f});
            Shape(scene, "Puff", &c, eng::MakeSphere(0.8f, eng::PackRgba(255, 255, 255)), soft)
                .SetLocalPosition({-1.2f, -0.3f, 0.2f});
        }
        return c;
    };
    Object& clouds = scene.CreateObject("SkydiveClouds");
    SkydiveClouds& cloudManager = clouds.AddComponent<SkydiveClouds>(random);
    cloudManager.cloudRenderer1 = &cloud("Cloud1", "models/scenery/cloud_0.glb");
    cloudManager.cloudRenderer2 = &cloud("Cloud2", "models/scenery/cloud_1.glb");

    // The course's parts.
    Object& templates = scene.CreateObject("Templates");
    templates.SetActive(false);
    Object& nodesObject = scene.CreateObject("SkydiveNodeManager", &course);
    SkydiveNodeManager& nodes = nodesObject.AddComponent<SkydiveNodeManager>();
    nodes.boostPrefab = NodeTemplate(scene, templates, "Boost", "models/skydive/boost_ring.glb",
                                     eng::MakeCylinder(0.5f, 0.05f, eng::PackRgba(63, 224, 255)), 0.6f);
    nodes.fuelPrefab =
        NodeTemplate(scene, templates, "Fuel", "models/skydive/fuel_can.glb",
                     eng::MakeBevelBox({0.5f, 0.7f, 0.3f}, 0.05f, eng::PackRgba(239, 59, 79)), 0.35f);
    nodes.obstacleCratePrefab =
        NodeTemplate(scene, templates, "Crate", "models/skydive/dive_crate.glb",
                     eng::MakeBevelBox(Vec3(0.6f), 0.06f, eng::PackRgba(180, 120, 60)), 0.45f);
    nodes.obstacleMinesweeperPrefab = NodeTemplate(scene, templates, "Mine", "models/skydive/dive_mine.glb",
                                                   eng::MakeSphere(0.3f, eng::PackRgba(60, 60, 70)), 0.45f);
    nodes.finishLinePrefab =
        NodeTemplate(scene, templates, "Finish", "models/skydive/finish_line.glb",
                     eng::MakeBevelBox({1.4f, 0.1f, 0.1f}, 0.02f, eng::PackRgba(255, 255, 255)), 1.0f);
    for (const eng::Ref<Object>* t : {&nodes.boostPrefab, &nodes.fuelPrefab, &nodes.obstacleCratePrefab,
                                      &nodes.obstacleMinesweeperPrefab, &nodes.finishLinePrefab})
        if (Object* o = t->Get())
            o->SetActive(true); // active under the switched-off holder: copies come out shown

    Object& coinsObject = scene.CreateObject("SkydiveCoins", &course);
    SkydiveCoins& coins = coinsObject.AddComponent<SkydiveCoins>();
    auto pickup = [&](const char* name, const char* path, const eng::MeshData& fallback, float scale) {
        Object& t = scene.CreateObject(name, &templates);
        t.SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
        Object* model = Model(scene, path, &t);
        if (!model)
            model = &Shape(scene, "Model", &t, fallback);
        model->SetLocalScale(Vec3(scale));
        return &t;
    };
    coins.coinPrefab = pickup("Coin", "models/items/coin.glb",
                              eng::MakeCylinder(0.17f, 0.04f, eng::PackRgba(255, 184, 32)), 0.35f);
    coins.xpTokenPrefab = pickup("XPToken", "models/items/pickups/xp_token.glb",
                                 eng::MakeSphere(0.2f, eng::PackRgba(63, 224, 255)), 0.35f);

    // The older spawners: their pools are built, nothing steps them.
    SkyDiveBoosts& oldBoosts = scene.CreateObject("SkyDiveBoosts", &course).AddComponent<SkyDiveBoosts>();
    oldBoosts.boosts.prefab = nodes.boostPrefab;
    oldBoosts.fuel.prefab = nodes.fuelPrefab;
    SkydiveObstacles& oldObstacles =
        scene.CreateObject("SkydiveObstacles", &course).AddComponent<SkydiveObstacles>();
    oldObstacles.crates.prefab = nodes.obstacleCratePrefab;
    oldObstacles.mines.prefab = nodes.obstacleMinesweeperPrefab;

    // The racers.
    Object& aiObject = scene.CreateObject("SkydiveAI", &course);
    Object& aiHolder = scene.CreateObject("AIMeshHolder", &course);
    SkydiveAI::Services racers;
    racers.random = &random;
    static std::vector<AIDataGenerator::EventPlayerData> noRoster;
    racers.roster = world.roster ? &world.roster() : &noRoster;
    racers.generate = world.generateOpponents;
    eng::Scene* where = &scene;
    racers.makeModel = [&world, where](int characterId, Object& at) -> Object* {
        const Object* source = world.characterModel ? world.characterModel(characterId) : nullptr;
        if (!source)
            return nullptr;
        Object& racer = where->CreateObject("Racer", &at);
        racer.SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
        Object& model = where->Instantiate(*source, &racer);
        model.SetLocalPosition({0.0f, -0.5f, 0.0f}); // level with the player, whose course y is 0.5
        model.SetLocalEulerAngles({-20.0f, 0.0f, 0.0f});
        model.SetLocalScale(Vec3(kDiverScale));
        model.SetActive(true);
        Ghost(model);
        if (eng::Animator* a = model.GetComponentInChildren<eng::Animator>(true))
            if (SkydiveManager* controller = SkydiveManager::Instance();
                controller && controller->skydivingAnimatorController)
                a->SetController(controller->skydivingAnimatorController);
        return &racer;
    };
    GameData* game = world.game;
    racers.playerTime = [game] { return game ? game->SkydivingFinishTime : 0.0f; };
    eng::Engine* eng = &engine;
    racers.clockTicks = [eng] { return static_cast<uint64_t>(eng->GetClock().Now().milliseconds) * 10000u; };
    racers.disconnected = [](const std::string& name) {
        if (SkydiveManager* controller = SkydiveManager::Instance())
            controller->DisconnectAIPlayer(name);
    };
    SkydiveAI& ai = aiObject.AddComponent<SkydiveAI>(std::move(racers));
    ai.aiMeshHolder = &aiHolder;

    // Sound.
    Object& audioObject = scene.CreateObject("SkydiveAudio");
    const GameAudioController* bank = GameAudioController::Instance();
    SkydiveAudio& audio = audioObject.AddComponent<SkydiveAudio>(DiveClips(bank ? &bank->Clips() : nullptr),
                                                                 AudioManager::IsSFXMuted());
    audio.windSource = &wind;

    // The controller.
    Object& managerObject = scene.CreateObject("SkydiveManager");
    SkydiveManager& manager = managerObject.AddComponent<SkydiveManager>(world);
    follow.dive = &manager;
    manager.playerHolder = &holder;
    manager.playerVisual = &visual;
    manager.mainCam = &cam;
    manager.cameraTransform = &camObject;
    manager.islandHolder = &islandHolder;
    manager.cloudManager = &cloudManager;
    manager.coinManager = &coins;
    manager.nodeManager = &nodes;
    manager.aiManager = &ai;
    manager.skydivingAnimatorController = DiveController(world.assetRoot);
    // The dive's trail: speed lines streaming off the falling character.
    Object& trail = scene.CreateObject("DiveTrail", &templates);
    MakeCombatEffect(trail, "SpeedLines", true);
    manager.trailParticlePrefab = &trail;
    manager.stunStarsPrefab = MainStars(world);
    manager.backupPlayer = &Shape(scene, "BackupPlayer", &templates,
                                  eng::MakeBevelBox({0.6f, 1.6f, 0.4f}, 0.1f, eng::PackRgba(47, 140, 240)));
    manager.backupParachute = &Shape(scene, "BackupParachute", &templates,
                                     eng::MakeBevelBox({2.2f, 0.2f, 1.0f}, 0.1f, eng::PackRgba(239, 59, 79)));
    if (Object* rocket = Model(scene, "models/skydive/rocket.glb", &templates)) {
        manager.playerRocket = rocket;
        manager.playerRocketParticles = rocket->FindDeep("Flame");
    } else {
        Object& r =
            Shape(scene, "Rocket", &templates, eng::MakeCylinder(0.12f, 0.6f, eng::PackRgba(200, 205, 215)));
        Object& flame = Shape(scene, "Flame", &r, eng::MakeSphere(0.12f, eng::PackRgba(255, 170, 40)));
        flame.SetLocalPosition({0.0f, -0.4f, 0.0f});
        manager.playerRocket = &r;
        manager.playerRocketParticles = &flame;
    }
    if (Object* rocket = manager.playerRocket.Get())
        rocket->SetParent(&visual, false);

    // The finish set: the character under its glider in the open sky with the racers around.
    Object& finish = scene.CreateObject("EndCutscene");
    finish.SetPosition({0.0f, kAltitude + 2000.0f, 0.0f});
    Object* backdrop = Model(scene, "models/skydive/finish_backdrop.glb", &finish);
    Object& finishCharacter = scene.CreateObject("EndCutsceneCharacter", &finish);
    if (Object* anchor = backdrop ? backdrop->FindDeep("CharacterAnchor") : nullptr)
        finishCharacter.SetParent(anchor, false);
    finishCharacter.SetLocalScale(Vec3(1.0f));
    manager.endCutsceneHolder = &finish;
    manager.endCutsceneCharacterHolder = &finishCharacter;
    for (int i = 0; i < 5; ++i) {
        Object* anchor = backdrop ? backdrop->FindDeep("RacerAnchor" + std::to_string(i)) : nullptr;
        if (!anchor) {
            anchor = &scene.CreateObject("RacerAnchor" + std::to_string(i), &finish);
            const int pair = i / 2; // the racers stand in pairs, one each side
            anchor->SetLocalPosition({(i % 2 ? 1.0f : -1.0f) * (1.6f + 0.9f * static_cast<float>(pair)),
                                      -0.6f - 0.4f * static_cast<float>(i), 2.0f + static_cast<float>(i)});
        }
        manager.endCutsceneAIHolders.emplace_back(anchor);
    }
    Object* finishView0 = backdrop ? backdrop->FindDeep("CameraAnchor") : nullptr;
    Object& finishCam = scene.CreateObject("EndCutsceneCamera", finishView0 ? finishView0 : &finish);
    if (!finishView0) {
        finishCam.SetLocalPosition({0.0f, 1.2f, 5.0f});
        finishCam.SetLocalEulerAngles({8.0f, 180.0f, 0.0f}); // the diver's face, from the front
    }
    eng::CameraSettings finishView = camera;
    finishView.depth = 6;
    finishView.layerMask = 1u << kFinishLayer;
    finishView.clearFlags = eng::ClearFlags::Sky;
    finishCam.AddComponent<eng::Camera>(finishView);
    finishCam.AddComponent<KeepSetWidth>(finishView.fieldOfView);
    finish.SetLayerRecursively(kFinishLayer);
    finish.SetActive(false);

    // The crash set: the ground seen from above, one of three places, the character dropping onto it.
    Object& failed = scene.CreateObject("EndCutsceneFailed");
    failed.SetPosition({0.0f, kAltitude + 4000.0f, 0.0f});
    Object& failedCharacter = scene.CreateObject("EndCutsceneFailedCharacter", &failed);
    auto ground = [&](const char* name, const char* path, eng::Rgba8 colour) -> Object* {
        Object* set = Model(scene, path, &failed);
        if (!set)
            set = &Shape(scene, name, &failed, eng::MakeBevelBox({12.0f, 0.4f, 12.0f}, 0.1f, colour));
        set->SetName(name);
        return set;
    };
    Object* robotBase =
        ground("RobotBase", "models/skydive/crash_robot_base.glb", eng::PackRgba(120, 130, 160));
    Object* suburbs = ground("Suburbs", "models/skydive/crash_suburbs.glb", eng::PackRgba(120, 200, 90));
    Object* woodland = ground("Woodland", "models/skydive/crash_woodland.glb", eng::PackRgba(70, 150, 70));
    if (Object* anchor = robotBase->FindDeep("CharacterAnchor"))
        failedCharacter.SetLocalPosition(anchor->LocalPosition());
    // The character lands lying face down, seen from above.
    failedCharacter.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    manager.endCutsceneFailedHolder = &failed;
    manager.endCutsceneFailedCharacterHolder = &failedCharacter;
    manager.endCutsceneFailedRobotBase = robotBase;
    manager.endCutsceneFailedSuburbs = suburbs;
    manager.endCutsceneFailedWoodland = woodland;
    Object& failedCam = scene.CreateObject("EndCutsceneFailedCamera", &failed);
    if (const Object* view = robotBase->FindDeep("CameraAnchor")) {
        failedCam.SetLocalPosition(view->LocalPosition());
        failedCam.SetLocalRotation(view->LocalRotation());
    } else {
        failedCam.SetLocalPosition({0.0f, 8.0f, -3.5f});
        failedCam.SetLocalEulerAngles({66.0f, 0.0f, 0.0f});
    }
    eng::CameraSettings failedView = finishView;
    failedView.layerMask = 1u << kCrashLayer;
    failedCam.AddComponent<eng::Camera>(failedView);
    failed.SetLayerRecursively(kCrashLayer);
    failed.SetActive(false);

    // The bot's eyes: what the dive shows of the course ahead, the buttons showing, the steering.
    Object& botObject = scene.CreateObject("DiveBot");
    DiveBot& bot = botObject.AddComponent<DiveBot>(world.random ? world.random->NextU32() : 11u);
    eng::Ref<SkydiveManager> controller(manager);
    bot.look = [controller]() -> std::optional<DiveView> {
        SkydiveManager* m = controller.Get();
        if (!m || m->exited)
            return std::nullopt;
        DiveView view;
        view.x = m->CurrentPlayerPos().x;
        view.z = m->CurrentPlayerPos().z;
        view.aim = m->targetPosition.x;
        view.swipes = m->IsThreeLaneSetup;
        view.intro = !m->IsEventRace();
        view.steering = !m->eventLaunching && !m->inCutscene && !m->stumbling;
        view.distanceLeft = m->distanceToFinish;
        if (SkydiveNodeManager* track = m->nodeManager.Get())
            for (const SkydiveNodeManager::Node& node : track->GetNodes()) {
                if (!node.meshShown || node.playerCollected ||
                    node.type == SkydiveNodeManager::NodeType::EndNode ||
                    node.type == SkydiveNodeManager::NodeType::None)
                    continue;
                const bool harmful = node.type == SkydiveNodeManager::NodeType::ObstacleCrate ||
                                     node.type == SkydiveNodeManager::NodeType::ObstacleMinesweeper;
                view.ahead.push_back({node.position.x, node.position.z, harmful, harmful ? 0.0f : 4.0f});
            }
        if (SkydiveCoins* pool = m->coinManager.Get())
            for (const eng::Ref<Object>& coin : pool->activeCoinsList)
                if (const Object* c = coin.Get())
                    view.ahead.push_back({c->LocalPosition().x, c->LocalPosition().z, false, 0.3f});
        for (const eng::Ref<eng::ui::Button>* b :
             {&m->smallDeployButton, &m->largeDeployButton, &m->fuelBoostButton, &m->swipeFuelBoostButton})
            if (const eng::ui::Button* button = b->Get(); button && button->GetObject().ActiveInHierarchy())
                view.buttons.push_back(button->fieldName);
        return view;
    };

    // The interface, over the menus and under the message box.
    Object& canvas = scene.CreateObject("SkydiveCanvas");
    canvas.AddComponent<eng::ui::Canvas>(engine.Ui().Resources()).sortOrder = 30;
    canvas.AddComponent<eng::ui::RectTransform>();
    BuildSkydiveInterface(canvas, manager);
    return manager;
}

} // namespace fq
