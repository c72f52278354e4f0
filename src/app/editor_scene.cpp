/*
 * Registers a builder for the level editor's scene, which runs when that scene is loaded. The
 * builder makes light and camera first, then the model tables, and last the editor main, which is
 * handed pointers to those and to the game's services.
 */
#include "app/editor_scene.h"

#include "app/application.h"
#include "app/services/game_services.h"
#include "editor/core/re_main.h"
#include "editor/instances/re_coin_model.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/environment_settings.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "run/assets/obstacle_prefabs.h"
#include "run/assets/powerup_prefabs.h"
#include "run/assets/tile_prefabs.h"
#include "run/run_world.h"

namespace fq {

namespace {

constexpr const char* kEditorSceneName = "Editor";

void BuildEditor(eng::Scene& scene, Application& app) {
    scene.SetUsesImmediateGui(true);
    // A clear day without haze: the workspace row reaches far along x.
    eng::Environment environment;
    // Fog starts at the same 2000 units where the camera's far clip ends the view.
    environment.fogStart = 2000.0f;
    environment.fogEnd = 4000.0f;
    scene.CreateObject("Directional Light").AddComponent<eng::EnvironmentSettings>(environment);

    eng::Object& cameraObject = scene.CreateObject("Main Camera");
    eng::CameraSettings settings;
    settings.farClip = 2000.0f;
    settings.nearClip = 0.3f;
    eng::Camera& camera = cameraObject.AddComponent<eng::Camera>(settings);
    cameraObject.SetPosition({0.0f, 30.0f, -30.0f});

    // The model tables the editor objects load their models through. They know the world of a
    // run; the editor's has only the engine and the scene (one editor scene lives at a time).
    static RunWorld world;
    // The tables keep using this world after the function returns, hence the static; clearing it
    // drops the pointers left by a previously built scene.
    world = RunWorld{};
    world.engine = &app.Engine();
    world.scene = &scene;
    world.random = &app.Engine().random;
    eng::Object& tables = scene.CreateObject("Model Tables");
    TilePrefabs& tiles = tables.AddComponent<TilePrefabs>();
    ObstaclePrefabs& obstacles = tables.AddComponent<ObstaclePrefabs>(world);
    PowerupPrefabs& powerups = tables.AddComponent<PowerupPrefabs>(world);
    const std::filesystem::path assets = app.Options().assetRoot;
    tiles.LoadFromAssets(assets);
    obstacles.LoadFromAssets(assets);
    powerups.LoadFromAssets(assets);
    RECoinModel::RegisterResources(app.Engine().Assets());

    // AddComponent constructs REMain before the fields below are filled, so its constructor cannot
    // rely on them. The tables and camera belong to this same scene.
    REMain& editor = scene.CreateObject("Editor").AddComponent<REMain>();
    editor.tilePrefabs = &tiles;
    editor.obstaclePrefabs = &obstacles;
    editor.powerupPrefabs = &powerups;
    editor.m_MainCamera = &camera;
    editor.dataFolder = app.DataFolder().string();
    editor.assetRoot = app.Options().assetRoot;
    editor.game = &app.Services().Game();
    editor.launcher = &app.Services().Launcher();
}

} // namespace

void RegisterEditorScene(Application& app) {
    // The builder holds the application by reference, which works because the application cannot
    // be copied or moved and destroys the engine itself.
    app.Engine().Scenes().Register(kEditorSceneName, [&app](eng::Scene& scene) { BuildEditor(scene, app); });
}

} // namespace fq
