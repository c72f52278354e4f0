#include "menus/revive/resurrection_layout.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image/sprite_atlas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/revive/menu_resurrection.h"

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;

// A gold button with the price after a gem: its label is the price. The price doubles with
// every revive, so past the room beside the gem it shrinks rather than run off the button.
eng::ui::Button& GemButton(eng::Object& parent, const char* field, const char* title, float width,
                           eng::Ref<eng::ui::Text>& price) {
    constexpr float kSize = 36.0f;
    eng::ui::Button& button = BigButton(parent, field, kPay, title, "gem.svg", kSize);
    Place(button.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f), Vec2(width, 96.0f));
    price = *button.GetObject().GetComponentInChildren<eng::ui::Text>(true);
    // The face's width less its sides, the gem and the gap after it (as the button lays them out).
    const float room = width - 2.0f * (kOutline + 6.0f) - kSize * 1.15f - kSize * 0.25f;
    if (auto* fit = price->GetObject().GetComponent<eng::ui::ContentSizeFit>())
        fit->maxWidth = room;
    return button;
}

} // namespace

MenuResurrection& BuildMenuResurrection(eng::Object& layer, MenuWorld& world) {
    // The holder stays active so that the screen's routines run while its panel is hidden.
    eng::Object& holder = Panel(layer, "MenuResurrection");
    MenuResurrection& menu = holder.AddComponent<MenuResurrection>();
    eng::Object& panel = Panel(holder, "Panel");
    menu.world = &world;
    menu.topBar = world.topBar;
    menu.Panel = panel;

    eng::ui::Image& dim = panel.AddComponent<eng::ui::Image>();
    dim.color = eng::PackRgba(0x10, 0x16, 0x38, 0xA0);

    // Everything but the skip scales in together.
    eng::Object& contents = Node(panel, "scaleParent");
    Place(contents, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, -30.0f), Vec2(460.0f, 560.0f));
    menu.scaleParent = contents;

    eng::ui::Text& title = Label(contents, "Keep running?", 56.0f);
    Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f), Vec2(460.0f, 70.0f));

    eng::Object& card = Card(contents);
    Place(card, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 84.0f), Vec2(440.0f, 470.0f));

    // The countdown: the seconds left over a draining bar.
    eng::Object& countdown = Node(card, "countdown");
    Place(countdown, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 18.0f), Vec2(380.0f, 150.0f));
    menu.countdown = countdown;
    eng::ui::Text& seconds = Label(countdown, "5<size=60%>s", 96.0f);
    seconds.color = kWarn;
    Place(seconds.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f), Vec2(240.0f, 104.0f));
    menu.timeLeftText = seconds;
    eng::ui::Slider& bar = ThemedSlider(countdown, "countdownSlider", kWarn);
    bar.interactable = false;
    if (eng::ui::RectTransform* handle = bar.handle.Get())
        handle->GetObject().SetActive(false);
    Place(bar.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f), Vec2(360.0f, 32.0f));
    menu.countdownSlider = bar;

    // The player's gems, with a way to more when short.
    eng::Object& gems = Pill(card, "gem.svg", "0");
    Place(gems, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(-30.0f, 184.0f), Vec2(170.0f, 44.0f));
    menu.currentGems = *gems.GetComponentInChildren<eng::ui::Text>(true);
    eng::ui::Button& getGems = BigButton(card, "getGemsButton", kGo, "+", "", 34.0f);
    Place(getGems.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(86.0f, 180.0f), Vec2(54.0f, 52.0f));
    menu.getGemsButton = getGems;

    // The ways to revive: gems beside a video, gems alone, or the lesson's free revive.
    eng::Object& choices = Node(card, "Choices");
    Place(choices, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -120.0f), Vec2(400.0f, 96.0f));
    eng::ui::Button& gemsSmall = GemButton(choices, "gemsReviveButton", "5", 190.0f, menu.gemsCostTextFront);
    Place(gemsSmall.GetObject(), Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(0.0f), Vec2(190.0f, 96.0f));
    menu.gemsReviveButton = gemsSmall;
    eng::ui::Button& video = BigButton(choices, "videoReviveButton", kVideo, "Free", "video.svg", 36.0f);
    Place(video.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(0.0f), Vec2(190.0f, 96.0f));
    menu.videoReviveButton = video;
    eng::ui::Button& gemsLarge =
        GemButton(choices, "gemsReviveLargeButton", "5", 400.0f, menu.gemsLargeCostTextFront);
    menu.gemsReviveLargeButton = gemsLarge;
    eng::ui::Button& free = BigButton(choices, "freeReviveButton", kGo, "REVIVE", "", 44.0f);
    Place(free.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f), Vec2(400.0f, 96.0f));
    menu.freeReviveButton = free;

    eng::ui::Button& skip =
        BigButton(card, "tapToSkipButton", Shade(kNavigate, 0.8f), "No thanks", "", 30.0f);
    Place(skip.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -24.0f), Vec2(260.0f, 72.0f));
    menu.tapToSkipButton = skip;

    // The developer's readouts of where the runner died.
    eng::Object& testing = Node(panel, "testingBox");
    Place(testing, Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(8.0f, 84.0f), Vec2(170.0f, 200.0f));
    testing.AddComponent<eng::ui::Image>().color = eng::PackRgba(0x10, 0x16, 0x38, 0x90);
    eng::Ref<eng::ui::Text>* readouts[] = {&menu.segmentName, &menu.previousSegmentName, &menu.tileName,
                                           &menu.speedText};
    float y = 4.0f;
    for (eng::Ref<eng::ui::Text>* readout : readouts) {
        eng::ui::Text& t = Label(testing, "", 15.0f, Surface::World, eng::ui::HAlign::Left);
        t.settings.wrap = true;
        Place(t.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(6.0f, y), Vec2(160.0f, 46.0f));
        *readout = t;
        y += 48.0f;
    }
    menu.testingBox = testing;
    testing.SetActive(false);

    panel.SetActive(false);
    return menu;
}

} // namespace fq
