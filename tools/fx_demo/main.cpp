// Draws the interface's effects and widgets on one screen, off screen, and writes a PNG:
//   fernquill-fx-demo [out.png] [--size WxH] [--seconds S]
// A wavy title over the "what's new" carousel and its page dots, an accordion with one panel
// open, a play button with its shine and a wobbling badge, a swinging chest and flashing coins.

#include "demo_screen.h"
#include "engine/core/image.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/backdrop.h"
#include "engine/ui/theme/palette.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/raw_image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"
#include "menus/effects/animate_text_warp.h"
#include "menus/effects/button_shine.h"
#include "menus/effects/exclamation_shaker.h"
#include "menus/effects/flash_sprite.h"
#include "menus/effects/skew_image.h"
#include "menus/widgets/expand_drop.h"
#include "menus/widgets/pinata_swing.h"
#include "menus/widgets/scroll_loop.h"
#include "menus/widgets/whats_new.h"

#include <cstdio>
#include <string>

using namespace eng;
using namespace eng::ui;
using namespace eng::ui::theme;

namespace {

// Width of one carousel page. The viewport, the grid's cells and the grid's total width are all
// built from it and must agree, or pages would not line up with the view.
constexpr float kCell = 480.0f;

// Builds two parts under one holder, the sliding pages and the row of dots, and ties them together
// last, when both exist. The components find each other through the Ref fields set here.
void BuildCarousel(Object& root, Scene& scene) {
    Object& holder = Panel(root, "WhatsNew");
    Object& carousel = scene.CreateObject("carousel", &holder);
    Place(carousel, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 120.0f), Vec2(kCell, 250.0f));
    // The viewport is one page wide while the grid in it is four, so the mask is what hides the
    // other three.
    carousel.AddComponent<RectMask>();
    auto& view = carousel.AddComponent<ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    view.decelerationRate = 0.3f; // a push glides just over one page
    Object& grid = scene.CreateObject("grid", &carousel);
    // Four cells of 480 make the grid 1920 wide. This 4, the column count and the loop's bound
    // below belong together: with fewer columns the pages would wrap onto a second row.
    Place(grid, Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(kCell * 4, 250.0f));
    auto& layout = grid.AddComponent<GridLayout>();
    layout.cellSize = {kCell, 250.0f};
    layout.columns = 4;
    layout.align = LayoutAlign::Start;
    // The grid is what the view scrolls; the carousel object itself stays where it is and serves
    // as the window.
    view.content = Ref<RectTransform>(grid.GetComponent<RectTransform>());
    // Titles and icons are matched by index, so a new page needs an entry in both.
    const char* titles[] = {"New boards in the shop", "Double coins weekend", "Daily tasks are back",
                            "Skydive for stars"};
    const char* icons[] = {"shop.svg", "coin.svg", "check.svg", "star.svg"};
    // Remembers the pages in grid order, because the scroller made further down needs the same
    // objects in the same order.
    std::vector<Object*> pages;
    for (int i = 0; i < 4; ++i) {
        Object& page = scene.CreateObject("page", &grid);
        page.AddComponent<RectTransform>();
        Object& card = Card(page);
        // The card is inset by 10 from its cell, which leaves a gap of 20 between the cards of
        // neighbouring pages.
        Stretch(card, Vec4(10.0f));
        ui::Image& icon = Icon(card, icons[i]);
        Place(icon.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 24.0f), Vec2(110.0f));
        Text& label = Label(card, titles[i], 34.0f, Surface::Paper);
        Place(label.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -24.0f), Vec2(420.0f, 80.0f));
        pages.push_back(&page);
    }
    auto& loop = carousel.AddComponent<fq::ScrollLoop>();
    loop.gridLayout = Ref<GridLayout>(layout);
    loop.scrollRect = Ref<ScrollView>(view);
    loop.SelfScroll = true;

    Object& dots = scene.CreateObject("dots", &holder);
    // The carousel covers 120 to 370 from the top, so the dots begin 6 below it at 376 and end at
    // 436.
    Place(dots, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 376.0f), Vec2(220.0f, 60.0f));
    auto& row = dots.AddComponent<RowLayout>();
    row.align = LayoutAlign::Center;
    row.spacing = 14.0f;
    // Only one dot is built by hand; it is given to the scroller as the pattern to copy, so
    // changes to the look of the dots belong here.
    Object& dot = scene.CreateObject("dot", &dots);
    Place(dot, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(34.0f, 50.0f));
    ui::Image& ring = dot.AddComponent<ui::Image>();
    ring.SetBox(SlotBox(12.0f));
    auto& nav = dot.AddComponent<fq::NavigationDots>();
    nav.activeStartSize = 44.0f;
    nav.inactiveStartSize = 30.0f;
    // The filled inner part is a child inset by 6, so the ring around it stays visible, and the
    // dot's component gets it as a separate object.
    Object& inner = scene.CreateObject("inner", &dot);
    Stretch(inner, Vec4(6.0f));
    inner.AddComponent<ui::Image>().SetBox(FillBox(kXp, 20.0f));
    nav.innerDot = Ref<Object>(inner);
    auto& scroller = dots.AddComponent<fq::WhatsNewScroller>();
    // The order of this list has to follow the order of the pages in the grid.
    for (Object* p : pages)
        scroller.screens.emplace_back(*p);
    scroller.navigationDotToDuplicate = Ref<Object>(dot);
    // The link between the halves: it knows the loop that moves the pages and the scroller that
    // holds the dots.
    auto& manager = holder.AddComponent<fq::WhatsNewNavigationDotsManager>();
    manager.scrollLoop = Ref<fq::ScrollLoop>(loop);
    manager.whatsNewScroller = Ref<fq::WhatsNewScroller>(scroller);
}

// Returns the manager, which lives on the list object in the scene, so that the caller can open a
// panel later. The reference is good for as long as that object is.
fq::ExpandDropManager& BuildAccordion(Object& root, Scene& scene) {
    Object& list = scene.CreateObject("upgrades", &root);
    // Starts 6 below the dots, at 442, and ends at 862. In a layout 960 high, the play button at
    // the bottom begins at 868, so the two do not overlap.
    Place(list, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 442.0f), Vec2(480.0f, 420.0f));
    auto& column = list.AddComponent<ColumnLayout>();
    column.stretchWidth = true;
    column.spacing = 6.0f;
    auto& accordion = list.AddComponent<fq::ExpandDropManager>();
    accordion.layoutGroup = Ref<ColumnLayout>(column);
    const char* names[] = {"Coin Magnet", "Jetpack"};
    for (int i = 0; i < 2; ++i) {
        Object& panel = scene.CreateObject("panel", &list);
        // Each panel starts at the collapsed height that PanelExpand itself defines, so the first
        // layout already matches its closed state.
        Place(panel, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(480.0f, fq::PanelExpand::kCollapsedHeight));
        auto& expand = panel.AddComponent<fq::PanelExpand>();
        Object& card = Card(panel);
        Stretch(card);
        Text& name = Label(card, names[i], 36.0f, Surface::Paper, HAlign::Left);
        Place(name.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(24.0f, 18.0f), Vec2(300.0f, 44.0f));
        // The fill differs by panel, 0.4 for the first and 0.7 for the second.
        ui::Image& bar = ProgressBar(card, kPay, 0.4f + 0.3f * static_cast<float>(i));
        // When the returned image has a parent, it is the parent that is placed, and the image
        // moves along with it; placing only the image would leave the rest of the bar behind.
        Place(bar.GetObject().Parent() ? *bar.GetObject().Parent() : bar.GetObject(), Vec2(0.0f), Vec2(0.0f),
              Vec2(24.0f, 76.0f), Vec2(300.0f, 32.0f));
        Button& more = IconButton(card, "expandButton", kNavigate, "level.svg", "");
        Place(more.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-20.0f, 20.0f), Vec2(96.0f));
        expand.expandButton = Ref<Button>(more);
        Text& hint = Label(card, "Tap for details", 22.0f, Surface::Paper, HAlign::Left);
        Place(hint.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(24.0f, 110.0f), Vec2(300.0f, 26.0f));
        Text& details =
            Label(card, "Pulls in every coin within two lanes for 12 seconds. Next level: 14 seconds.", 26.0f,
                  Surface::Paper, HAlign::Left);
        // The sentence is longer than the 430 wide box, so it may wrap, and it may shrink if the
        // lines do not fit the height of 110.
        details.settings.wrap = true;
        details.settings.autoShrink = true;
        Place(details.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(24.0f, 140.0f), Vec2(430.0f, 110.0f));
        // The hint is handed to the panel as something to switch off on expanding, as the details
        // then take over its role.
        expand.disableOnExpandObject.emplace_back(hint.GetObject());
    }
    return accordion;
}

} // namespace

// Builds the screen, lets it run for the given time without drawing, then draws the last state
// once and saves it. Returns 1 when there is no engine or the PNG cannot be written.
int main(int argc, char** argv) {
    std::string out = "fx.png";
    int width = 540, height = 960;
    float seconds = 7.0f;
    // An option takes the argument after it, hence the step of i inside the call. Whatever is not
    // an option is the output path, and the last one given counts.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else if (a == "--seconds" && i + 1 < argc)
            seconds = std::stof(argv[++i]);
        else
            out = a;
    }
    // This object holds the engine and the resources that all references below point into, so it
    // must live until the end of main.
    demo::OffscreenDemo demo = demo::MakeOffscreenDemo("fx-demo", FQ_UI_DEMO_ICONS);
    if (!demo.engine)
        return 1;
    Engine& engine = *demo.engine;
    Renderer& renderer = *engine.GetRenderer();
    // The scene's builder is empty because main fills the scene itself: it needs the canvas and
    // the accordion at hand afterwards.
    engine.Scenes().Register("demo", [](Scene&) {});
    Scene& scene = *engine.Scenes().LoadNow("demo");
    engine.Scenes().SetActive(scene);
    Object& root = scene.CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>(*demo.resources);
    root.AddComponent<RectTransform>();
    Object& back = Panel(root, "Backdrop");
    RawImage& rays = back.AddComponent<RawImage>();
    // The backdrop is made at the output's size, so it follows --size.
    rays.texture = renderer.CreateTexture(RaysBackdrop(width, height), true);
    rays.raycastTarget = false;

    // Everything is built switched off and switched on whole, as the scene builder does.
    Object& screen = Panel(root, "Screen");
    screen.SetActive(false);

    Object& title = scene.CreateObject("title", &screen);
    Place(title, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 40.0f), Vec2(330.0f, 70.0f));
    auto& wavy = title.AddComponent<fq::WarpedText>();
    wavy.settings.size = 54.0f;
    wavy.settings.autoShrink = true;
    wavy.outlineWidth = 4.0f;
    wavy.outlineColor = kInk;
    wavy.shadowOffset = {0.0f, 5.0f};
    wavy.SetText("WHAT'S NEW");
    auto& warp = title.AddComponent<fq::AnimateTextWarp>();
    warp.CurveScale = 9.0f;

    // Flashing coin and gem, top left; a swinging chest, top right.
    Object& flashes = scene.CreateObject("flashes", &screen);
    Place(flashes, Vec2(0.0f), Vec2(0.0f), Vec2(18.0f, 50.0f), Vec2(64.0f));
    auto& flash = flashes.AddComponent<fq::FlashSprite>();
    // Both icons are stretched over the same 64 unit square, so they take turns in one place
    // instead of standing side by side.
    for (const char* icon : {"coin.svg", "gem.svg"}) {
        ui::Image& i = Icon(flashes, icon);
        Stretch(i.GetObject());
        flash.ButtonsToFlashBetween.emplace_back(i.GetObject());
    }
    flash.TimeBetweenFlashes = 0.4f;
    Object& chestHook = scene.CreateObject("pinata", &screen);
    // The pivot is at the top centre, so the chest swings from its upper edge like something hung
    // up. Its centre is 52 from the right edge and half its width is 40, which leaves 12 free.
    Place(chestHook, Vec2(1.0f, 0.0f), Vec2(0.5f, 0.0f), Vec2(-52.0f, 30.0f), Vec2(80.0f));
    ui::Image& chest = Icon(chestHook, "chest.svg");
    Stretch(chest.GetObject());
    // The swing sits on the hook and the picture on its child, so turning the hook carries the
    // chest along.
    auto& swing = chestHook.AddComponent<fq::PinataSwing>();
    swing.maxSwingAngle = 14.0f;

    BuildCarousel(screen, scene);
    fq::ExpandDropManager& accordion = BuildAccordion(screen, scene);

    Button& play = BigButton(screen, "playButton", kGo, "PLAY", "", 52.0f);
    Place(play.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -12.0f), Vec2(300.0f, 80.0f));
    Object& mask = Panel(play.GetObject(), "shineMask");
    Stretch(mask, Vec4(6.0f));
    // Clips the stripe to the button's face, 6 in from its edges, so it is hidden while it waits
    // outside.
    mask.AddComponent<RectMask>();
    Object& stripe = scene.CreateObject("shine", &mask);
    // The stripe starts centred on the mask's left edge. The mask is 300 - 12 = 288 wide, and at
    // the end position of 360 the left side of the 40 wide stripe is at 340, so it has fully left
    // the button.
    Place(stripe, Vec2(0.0f, 0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(40.0f, 110.0f));
    auto& glint = stripe.AddComponent<fq::SkewImage>();
    // An alpha of 0x70 is 112 of 255, about 44 percent, so the label stays readable under the
    // stripe.
    glint.color = PackRgba(0xff, 0xff, 0xff, 0x70);
    glint.skewX = 25.0f;
    glint.raycastTarget = false;
    auto& shine = stripe.AddComponent<fq::ButtonShine>();
    shine.endAnchoredPos = {360.0f, 0.0f};
    shine.transitionSeconds = 0.8f;
    shine.delayBetweenShine = 1.5f;
    Object& badge = Badge(play.GetObject(), "3");
    auto& wobble = badge.AddComponent<fq::ExclamationShaker>();
    wobble.rotationSize = 18.0f;
    wobble.rotationSpeed = 14.0f;

    // Comes after every reference and setting above is filled in, so no component becomes active
    // while half set up.
    screen.SetActive(true);
    const Vec2 window(static_cast<float>(width), static_cast<float>(height));
    bool opened = false;
    // Time runs in fixed steps of 1/60 s, whatever the machine's speed: the default 7 seconds are
    // 420 frames.
    const int frames = static_cast<int>(seconds * 60.0f);
    for (int i = 0; i < frames; ++i) {
        // The layout is done before each frame, so components that move or measure things work on
        // current rectangles.
        canvas.Layout(window);
        engine.Frame(1.0f / 60.0f);
        // The press waits for the seventh frame, when the layout has run several times, and the
        // flag keeps it from being repeated, which could close the panel again. A run of six
        // frames or fewer ends with it still closed.
        if (!opened && i > 5) {
            accordion.OnExpandButtonClick(1);
            opened = true;
        }
    }
    UiBatch batch;
    // The interface is gathered into a batch only once, after the loop, so the picture shows the
    // final moment. The pixels are read after the frame has ended.
    canvas.Build(window, batch);
    renderer.BeginFrame(width, height);
    renderer.DrawUi(batch);
    renderer.EndFrame();
    if (!WritePng(renderer.ReadPixels(0), out))
        return 1;
    std::printf("fx-demo: %s after %.1f s\n", out.c_str(), static_cast<double>(seconds));
    return 0;
}
