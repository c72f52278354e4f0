#include "app/game_scenes.h"

#include "app/application.h"
#include "app/services/game_services.h"
#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/render/camera.h"
#include "engine/render/environment_settings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/scene_manager.h"
#include "services/preloader/load_game.h"
#include "services/preloader/preloader_screen.h"

#include <SDL.h>

namespace fq {

namespace {

using namespace eng;
// The main scene: the world the runner stands in.
void BuildMain(Scene& scene) {
    Engine& engine = scene.GetEngine();
    scene.CreateObject("Environment").AddComponent<EnvironmentSettings>();
    Object& camera = scene.CreateObject("Main Camera");
    camera.SetPosition({0.0f, 1.6f, -3.6f});
    camera.SetRotation(EulerDegrees(12.0f, 0.0f, 0.0f));
    CameraSettings settings;
    settings.fieldOfView = 50.0f;
    camera.AddComponent<Camera>(settings);
    Object& ground = scene.CreateObject("Ground");
    ground.SetPosition({0.0f, -0.2f, 20.0f});
    ground.AddComponent<MeshRenderer>(
        MakeMesh(*engine.GetRenderer(), MakeBevelBox({6.0f, 0.4f, 60.0f}, 0.1f, PackRgba(0x8a, 0x8f, 0xa8))));
    if (ModelAsset* runner = engine.Assets().Load({"models/characters/chad.glb", ""})) {
        Object& copy = engine.Assets().Instantiate(*runner, scene);
        copy.SetRotation(EulerDegrees(0.0f, 180.0f, 0.0f));
        copy.AddComponent<ClipPlayer>().Play("Idle");
    }
}

} // namespace

void RegisterGameScenes(Application& app) {
    SceneManager& scenes = app.Engine().Scenes();
    scenes.Register("preloader", [&app](Scene& scene) {
        LoadGameServices services = app.Services().PreloaderServices();
        if (app.Window())
            services.keepScreenOn = [] { SDL_DisableScreenSaver(); };
        LoadGame& loader = BuildPreloaderScreen(scene, services);
        loader.loadEditor = app.Options().editor;
    });
    scenes.Register("main", BuildMain);
    scenes.LoadNow("preloader");
}

} // namespace fq
