/*
 * Builds the preloader's objects under one canvas object: backdrop, title and strapline, loading
 * label and bar, then the tip card. LoadGame is added to the same root last and receives
 * references to the bar's fill and the tip label, which it drives from then on. The backdrop's
 * texture is created here, and a small component on the backdrop frees it.
 */
#include "services/preloader/preloader_screen.h"

#include "engine/core/image.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/backdrop.h"
#include "engine/ui/theme/palette.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/raw_image.h"
#include "engine/ui/widgets/text.h"
#include "services/preloader/load_game.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {

using namespace eng;
namespace theme = eng::ui::theme;

// Sun rays fanning from above the title, deep blue at the edges; drawn small and scaled up.
constexpr int kRaysWidth = 270;
constexpr int kRaysHeight = 480;

// Gives the backdrop's texture back when the screen goes.
class BackdropTexture final : public Behaviour {
public:
    BackdropTexture(Renderer& renderer, TextureId id)
        : renderer_(renderer), life_(renderer.Lifetime()), id_(id) {}
    // The renderer may be destroyed before the scene. The weak pointer tells whether it still
    // exists, so renderer_ must not be touched before this check.
    void OnDestroy() override {
        if (!life_.expired())
            renderer_.DestroyTexture(id_);
    }

private:
    Renderer& renderer_;
    std::weak_ptr<void> life_;
    TextureId id_;
};

} // namespace

LoadGame& BuildPreloaderScreen(Scene& scene, const LoadGameServices& services) {
    Engine& engine = scene.GetEngine();
    Object& root = scene.CreateObject("Canvas");
    root.AddComponent<ui::Canvas>(engine.Ui().Resources());
    root.AddComponent<ui::RectTransform>();

    Object& back = theme::Panel(root, "Backdrop");
    ui::RawImage& rays = back.AddComponent<ui::RawImage>();
    rays.texture =
        engine.GetRenderer()->CreateTexture(theme::RaysBackdrop(kRaysWidth, kRaysHeight, 0.3f), true);
    // Holds a copy of the id, so it frees this texture even if rays.texture is changed later.
    back.AddComponent<BackdropTexture>(*engine.GetRenderer(), rays.texture);
    rays.raycastTarget = false;

    ui::Text& title = theme::Label(root, "Fernquill", 96.0f);
    title.color = PackRgba(0xff, 0xd0, 0x3a);
    title.outlineWidth = 8.0f;
    title.shadowOffset = Vec2(0.0f, 7.0f);
    theme::Place(title.GetObject(), Vec2(0.5f, 0.3f), Vec2(0.5f), Vec2(0.0f), Vec2(500.0f, 120.0f));
    ui::Text& strap = theme::Label(root, "Run, jump, shoot!", 32.0f);
    strap.color = PackRgba(0xd6, 0xf4, 0xff);
    // Shares the title's anchor and sits 78 units below it, so the two move together.
    theme::Place(strap.GetObject(), Vec2(0.5f, 0.3f), Vec2(0.5f), Vec2(0.0f, 78.0f), Vec2(460.0f, 44.0f));

    // Low on the screen: the bar, and the tip on a paper card beneath it.
    ui::Text& loading = theme::Label(root, "Loading", 30.0f);
    // Label, bar and card are all offset upwards from the bottom edge: the card spans 56 to 186,
    // the bar 214 to 252, the label 262 to 302. Changing one height or offset alters the gaps of
    // 28 and 10.
    theme::Place(loading.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -262.0f),
                 Vec2(440.0f, 40.0f));
    Object& track = theme::Panel(root, "LoadingBar");
    ui::Image& fill = theme::ProgressBar(track, theme::kXp, 0.0f);
    // ProgressBar returns the inner fill, so its parent is what has to be placed.
    theme::Place(*fill.GetObject().Parent(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -214.0f),
                 Vec2(440.0f, 38.0f));

    Object& card = theme::Card(root);
    theme::Place(card, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -56.0f), Vec2(480.0f, 130.0f));
    ui::Text& tip = theme::Label(card, "", 28.0f, theme::Surface::Paper);
    // Tips differ in length, so the text may shrink from 28 to no less than 18 to fit the card.
    tip.settings.autoShrink = true;
    tip.settings.minSize = 18.0f;
    theme::Stretch(tip.GetObject(), Vec4(24.0f, 14.0f, 24.0f, 14.0f));

    LoadGame& loader = root.AddComponent<LoadGame>(services);
    // Both references must be set before LoadGame::Start runs, as the tip is written to its label
    // only there.
    loader.loadingSlider = Ref<ui::Image>(fill);
    loader.loadingTipsText = Ref<ui::Text>(tip);
    return loader;
}

} // namespace fq
