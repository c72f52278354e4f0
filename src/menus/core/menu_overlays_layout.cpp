#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/backdrop.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/raw_image.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/imenu.h"
#include "menus/core/menu_core_layout.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"

#include <memory>

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

// Gives the backdrop's texture back when the overlay goes.
class OverlayTexture final : public eng::Behaviour {
public:
    OverlayTexture(eng::Renderer& renderer, eng::TextureId id)
        : renderer_(renderer), life_(renderer.Lifetime()), id_(id) {}
    void OnDestroy() override {
        if (!life_.expired())
            renderer_.DestroyTexture(id_);
    }

private:
    eng::Renderer& renderer_;
    std::weak_ptr<void> life_;
    eng::TextureId id_;
};

// While the gate's object is inactive, a clear sheet over every screen takes each touch, so that
// none reaches a screen (nor falls through to the run).
class MenuTouchGate final : public eng::Behaviour {
public:
    eng::Ref<eng::Object> shield;
    void OnEnable() override { SetShield(false); }
    void OnDisable() override { SetShield(true); }

private:
    void SetShield(bool on) {
        if (eng::Object* s = shield.Get())
            s->SetActive(on);
    }
};

// The label over the banner advert: a slim strip that sits on the banner's upper edge while the
// advert layer says a banner shows (the run controller's `bannerAdLabel`).
class BannerAdLabel final : public eng::Behaviour {
public:
    explicit BannerAdLabel(const MenuWorld& world) : world_(world) {}
    void LateUpdate() override {
        if (auto* rect = GetObject().GetComponent<eng::ui::RectTransform>())
            rect->anchoredPosition.y = -BannerHeightOnCanvas(*rect, world_, false);
    }

private:
    const MenuWorld& world_;
};

eng::Object& BuildBannerAdLabel(eng::Object& layer, const MenuWorld& world) {
    eng::Object& label = Node(layer, "BannerAdLabel");
    eng::ui::RectTransform& rect = *label.GetComponent<eng::ui::RectTransform>();
    // At the foot of the screen (y grows downwards), lifted by the banner's height each frame.
    rect.anchorMin = Vec2(0.0f, 1.0f);
    rect.anchorMax = Vec2(1.0f, 1.0f);
    rect.pivot = Vec2(0.5f, 1.0f);
    rect.sizeDelta = Vec2(0.0f, 24.0f);
    eng::ui::Image& strip = label.AddComponent<eng::ui::Image>();
    strip.color = eng::PackRgba(0x10, 0x16, 0x38, 0xB0);
    strip.raycastTarget = false;
    eng::ui::Text& text = Label(label, "Advertisement", 17.0f);
    text.raycastTarget = false;
    Stretch(text.GetObject());
    label.AddComponent<BannerAdLabel>(world);
    label.SetActive(false);
    return label;
}

// A full-screen sheet that takes every touch; `dim` darkens what lies beneath.
eng::Object& Blocker(eng::Object& layer, const char* name, bool dim) {
    eng::Object& o = Panel(layer, name);
    eng::ui::Image& sheet = o.AddComponent<eng::ui::Image>();
    sheet.color = dim ? eng::PackRgba(0x10, 0x16, 0x38, 0x90) : eng::PackRgba(0, 0, 0, 0);
    o.SetActive(false);
    return o;
}

// The loading overlay: the rays, the game's name, the bar and a tip on a paper card.
void BuildLoadingOverlay(eng::Object& layer, NMenuManager& manager) {
    eng::Engine& engine = layer.GetScene().GetEngine();
    eng::Object& root = Panel(layer, "Preloader");
    eng::ui::RawImage& rays = root.AddComponent<eng::ui::RawImage>();
    if (eng::Renderer* renderer = engine.GetRenderer()) {
        rays.texture = renderer->CreateTexture(RaysBackdrop(270, 480, 0.3f), true);
        root.AddComponent<OverlayTexture>(*renderer, rays.texture);
    }

    eng::ui::Text& title = Label(root, "Fernquill", 96.0f);
    title.color = eng::PackRgba(0xff, 0xd0, 0x3a);
    title.outlineWidth = 8.0f;
    title.shadowOffset = Vec2(0.0f, 7.0f);
    Place(title.GetObject(), Vec2(0.5f, 0.3f), Vec2(0.5f), Vec2(0.0f), Vec2(500.0f, 120.0f));

    eng::ui::Text& loading = Label(root, "Loading", 30.0f);
    Place(loading.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -262.0f), Vec2(440.0f, 40.0f));

    // A bar that only shows progress: it takes no touches.
    eng::Object& bar = Panel(root, "preloaderSlider");
    Place(bar, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -214.0f), Vec2(440.0f, 30.0f));
    eng::ui::Image& track = bar.AddComponent<eng::ui::Image>();
    track.SetBox(TrackBox(30.0f));
    track.raycastTarget = false;
    eng::ui::Slider& slider = bar.AddComponent<eng::ui::Slider>();
    slider.interactable = false;
    eng::Object& area = Panel(bar, "FillArea");
    Stretch(area, Vec4(3.0f));
    eng::Object& fill = Panel(area, "Fill");
    eng::ui::Image& fillImage = fill.AddComponent<eng::ui::Image>();
    fillImage.SetBox(FillBox(kXp, 24.0f));
    fillImage.raycastTarget = false;
    slider.fill = eng::Ref<eng::ui::RectTransform>(*fill.GetComponent<eng::ui::RectTransform>());

    eng::Object& card = Card(root);
    Place(card, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -56.0f), Vec2(480.0f, 130.0f));
    eng::ui::Text& tip = Label(card, "", 28.0f, Surface::Paper);
    tip.settings.autoShrink = true;
    tip.settings.wrap = true;
    tip.settings.minSize = 16.0f;
    Stretch(tip.GetObject(), Vec4(24.0f, 14.0f, 24.0f, 14.0f));

    root.SetActive(false);
    manager.preloaderObject = root;
    manager.preloaderSlider = slider;
    manager.preloaderTipsText = tip;
}

} // namespace

void BuildMenuOverlays(eng::Object& layer, NMenuManager& manager, MenuWorld& world) {
    eng::Object& bannerLabel = BuildBannerAdLabel(layer, world);
    if (world.run && world.run->controller)
        world.run->controller->bannerAdLabel = bannerLabel;
    manager.advertBlocker = Blocker(layer, "AdvertBlocker", true);
    manager.iapBlocker = Blocker(layer, "IapBlocker", true);
    manager.gameServicesBlocker = Blocker(layer, "GameServicesBlocker", true);
    manager.genericBlocker = Blocker(layer, "GenericBlocker", true);
    BuildLoadingOverlay(layer, manager);

    // Last, so that it lies over everything on the menus' canvas.
    eng::Object& shield = Blocker(layer, "TouchShield", false);
    eng::Object& gate = layer.GetScene().CreateObject("EventSystem", &layer);
    gate.AddComponent<MenuTouchGate>().shield = shield;
    manager.eventSystem = gate;
}

} // namespace fq
