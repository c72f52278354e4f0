#include "app/game_scenes.h"

#include "app/application.h"
#include "app/services/game_services.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/render/camera.h"
#include "engine/render/environment_settings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/scene_manager.h"
#include "services/audio/audio_hooks.h"
#include "services/audio/audio_manager.h"
#include "services/audio/game_audio_controller.h"
#include "services/audio/game_clips.h"
#include "services/preloader/load_game.h"
#include "services/preloader/preloader_screen.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <SDL.h>

namespace fq {

namespace {

using namespace eng;
// What the sound player asks of the rest of the game.
class GameSoundHooks final : public AudioHooks {
public:
    explicit GameSoundHooks(const WFRemoteConfigData& remote) : remote_(remote) {}
    int CoinsSfx() override { return remote_.CoinsSFX(); }

private:
    const WFRemoteConfigData& remote_;
};

// The sound player: the music source on the camera, the player and the game's sound bank.
void AddSound(Scene& scene, Object& camera, Application& app) {
    Engine& engine = scene.GetEngine();
    GameData& game = app.Services().Game();
    // The saved volumes stand for the options screen's until the menus apply them.
    game.OptionSoundVolume = SaveData::Sound();
    game.OptionMusicVolume = SaveData::Music();
    static std::unique_ptr<GameSoundHooks> hooks;
    hooks = std::make_unique<GameSoundHooks>(app.Services().RemoteConfig());
    AudioSource& music = camera.AddComponent<AudioSource>(engine.Audio());
    Object& player = scene.CreateObject("AudioManager");
    player.AddComponent<AudioSource>(engine.Audio());
    player.AddComponent<AudioSource>(engine.Audio());
    player.AddComponent<AudioManager>(game, hooks.get()).SetMusicSource(&music);
    player.AddComponent<GameAudioController>(LoadGameClips(app.Options().assetRoot), &music, hooks.get());
}

// The main scene: the world the runner stands in.
void BuildMain(Scene& scene, Application& app) {
    Engine& engine = scene.GetEngine();
    scene.CreateObject("Environment").AddComponent<EnvironmentSettings>();
    // The runner stands where a run begins, a fifth of the way into the start tile, facing the
    // camera, with the street running on behind.
    constexpr float kRunnerZ = -12.0f;
    Object& camera = scene.CreateObject("Main Camera");
    camera.SetPosition({0.0f, 1.45f, kRunnerZ - 3.3f});
    camera.SetRotation(EulerDegrees(9.0f, 0.0f, 0.0f));
    CameraSettings settings;
    settings.fieldOfView = 50.0f;
    camera.AddComponent<Camera>(settings);
    const char* const kTiles[] = {"models/tiles/suburb/startTile_0.glb", "models/tiles/suburb/straight_0.glb",
                                  "models/tiles/suburb/straight_1.glb"};
    float z = 0.0f;
    for (const char* tile : kTiles) {
        if (ModelAsset* asset = engine.Assets().Load({tile, ""}))
            engine.Assets().Instantiate(*asset, scene).SetPosition({0.0f, 0.0f, z});
        z += 39.99f;
    }
    if (ModelAsset* runner = engine.Assets().Load({"models/characters/chad.glb", ""})) {
        Object& copy = engine.Assets().Instantiate(*runner, scene);
        copy.SetPosition({0.0f, 0.0f, kRunnerZ});
        copy.SetRotation(EulerDegrees(0.0f, 180.0f, 0.0f));
        copy.AddComponent<ClipPlayer>().Play("Idle");
    }
    AddSound(scene, camera, app);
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
    scenes.Register("main", [&app](Scene& scene) { BuildMain(scene, app); });
    scenes.LoadNow("preloader");
}

} // namespace fq
