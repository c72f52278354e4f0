#include "app/game_scenes.h"

#include "app/application.h"
#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/render/camera.h"
#include "engine/render/environment_settings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/palette.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

#include <array>

namespace fq {

namespace {

using namespace eng;
namespace theme = eng::ui::theme;

// The loading screen: a title, a tip and a bar while "main" loads behind it.
class LoadingScreen final : public Behaviour {
public:
    ui::Image* bar = nullptr;

    void Start() override {
        load_ = GetEngine().Scenes().LoadAsync("main");
        load_->allowActivation = false;
        StartRoutine(Load());
    }
    void Update() override {
        if (bar && load_)
            bar->fillAmount = 0.25f + 0.75f * Clamp01(load_->Progress() / 0.9f);
    }

private:
    Routine Load() {
        co_await WaitRealSeconds{0.5f};
        load_->allowActivation = true;
    }
    std::shared_ptr<SceneLoad> load_;
};

void BuildPreloader(Scene& scene) {
    Engine& engine = scene.GetEngine();
    ui::UiResources& resources = engine.Ui().Resources();
    Object& root = scene.CreateObject("Canvas");
    root.AddComponent<ui::Canvas>(resources);
    root.AddComponent<ui::RectTransform>();
    Object& back = theme::Panel(root, "Backdrop");
    back.AddComponent<ui::Image>().color = theme::kNavigate;

    ui::Text& title = theme::Label(root, "Fernquill", 88.0f);
    title.color = PackRgba(0xff, 0xd0, 0x3a);
    title.outlineWidth = 7.0f;
    theme::Place(title.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, -120.0f), Vec2(480.0f, 110.0f));

    Object& track = theme::Panel(root, "LoadingBar");
    ui::Image& fill = theme::ProgressBar(track, theme::kXp, 0.0f);
    theme::Place(fill.GetObject().Parent()[0], Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -140.0f),
                 Vec2(400.0f, 34.0f));
    LoadingScreen& screen = root.AddComponent<LoadingScreen>();
    screen.bar = &fill;
}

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
    scenes.Register("preloader", BuildPreloader);
    scenes.Register("main", BuildMain);
    scenes.LoadNow("preloader");
}

} // namespace fq
