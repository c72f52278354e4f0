#include "menus/hub/hub_layout.h"

#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/effects/button_shine.h"
#include "menus/effects/cost_savers.h"
#include "menus/effects/effect_parts.h"
#include "menus/effects/exclamation_shaker.h"
#include "menus/effects/layout_adjusters.h"
#include "menus/hub/menu_main.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/hub/start_tile_sequence.h"
#include "menus/widgets/image_looper.h"
#include "menus/widgets/pinata_swing.h"
#include "menus/widgets/scroll_loop.h"
#include "menus/widgets/whats_new.h"
#include "run/run_world.h"
#include "run/track/track_assets.h"

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

// Reference pixels of the canvas (540 wide; 720 to 1260 high).
constexpr float kMargin = 14.0f;
constexpr float kSideButton = 84.0f;
constexpr float kSideGap = 22.0f;
constexpr float kTopRow = 86.0f; // below the top bar
constexpr float kNavHeight = 100.0f;
constexpr float kNavGap = 12.0f;
constexpr float kPlayWidth = 300.0f, kPlayHeight = 100.0f;
// The crate row above PLAY, and the room it takes from what stands above it.
constexpr float kCrateRowWidth = 440.0f, kCrateRowHeight = 84.0f, kCrateRowGap = 12.0f;
constexpr float kCrateRowRoom = kCrateRowHeight + kCrateRowGap;

const Vec2 kTopLeft(0.0f, 0.0f), kTopRight(1.0f, 0.0f), kBottom(0.5f, 1.0f), kCentre(0.5f, 0.5f);

// A decoration that only moves stays still on a low-end device.
void StillOnPotatos(eng::Behaviour& effect, MenuWorld& world) {
    TurnOffComponentOnPotatos& saver = effect.GetObject().AddComponent<TurnOffComponentOnPotatos>();
    saver.game = world.game;
    saver.animation = effect;
}

eng::ui::Text* LabelOf(eng::ui::Button& button) {
    return button.GetObject().GetComponentInChildren<eng::ui::Text>(true);
}

// A square side button with an icon and a label, at a column slot (0 the highest).
eng::ui::Button& SideButton(eng::Object& parent, const char* field, eng::Rgba8 color, const char* icon,
                            const char* label, bool right, int slot) {
    eng::ui::Button& button = IconButton(parent, field, color, icon, label);
    const Vec2 anchor = right ? kTopRight : kTopLeft;
    const float x = right ? -kMargin : kMargin;
    Place(button.GetObject(), anchor, anchor, Vec2(x, kTopRow + slot * (kSideButton + kSideGap)),
          Vec2(kSideButton));
    if (eng::ui::Text* text = LabelOf(button))
        text->settings.autoShrink = true; // a long count shrinks to fit the button
    return button;
}

eng::ui::Image& FadePanel(eng::Object& overlays, const char* name) {
    eng::Object& o = Panel(overlays, name);
    eng::ui::Image& fade = o.AddComponent<eng::ui::Image>();
    fade.color = eng::PackRgba(255, 255, 255, 0);
    o.SetActive(false);
    return fade;
}

// Holds the tile's model: a copy of its own, kept out of the asset pools (which empty at every
// death), with its count on the asset for as long as the tile lives; and puts the model's
// run-start sequence back at its beginning whenever the tile shows again.
class StartTileModel final : public eng::Behaviour {
public:
    void OnEnable() override { RewindStartTileSequence(GetObject()); }
    void OnDestroy() override {
        if (asset && assets)
            assets->Release(asset);
        asset = nullptr;
    }

    eng::AssetStore* assets = nullptr;
    const eng::ModelAsset* asset = nullptr; // counted once the model has loaded
};

// How far beyond the origin the tile stands (units), so that the menu cameras see the whole
// character from head to toe.
constexpr float kStartTileDepth = 2.0f;

// The tile the characters stand on before a run: the run's own start tile, ahead of the menu
// cameras.
eng::Object& BuildStartTile(MenuWorld& world) {
    eng::Object& tile = world.scene->CreateObject("StartTile");
    tile.SetPosition(eng::Vec3(0.0f, 0.0f, kStartTileDepth));
    if (world.engine && world.run && world.run->trackAssets)
        if (AssetReference reference = world.run->trackAssets->StartTile()) {
            eng::AssetStore& assets = world.engine->Assets();
            tile.AddComponent<StartTileModel>().assets = &assets;
            eng::Ref<StartTileModel> holder(*tile.GetComponent<StartTileModel>());
            assets.LoadAsync(*reference, [holder, &assets](eng::ModelAsset* asset) {
                if (!asset)
                    return;
                StartTileModel* live = holder.Get();
                if (!live) { // the tile went while its model loaded
                    assets.Release(asset);
                    return;
                }
                live->asset = asset;
                eng::Object& tileObject = live->GetObject();
                ReadyStartTileSequence(assets.Instantiate(*asset, tileObject.GetScene(), &tileObject));
            });
        }
    tile.SetActive(false);
    return tile;
}

// A hint over the screen: a card with a message and one button, a pointing hand beside it.
eng::Object& Hint(eng::Object& parent, const char* name, const char* field, const char* message,
                  const char* buttonLabel, eng::ui::Button*& button, float y) {
    eng::Object& holder = Node(parent, name);
    Stretch(holder);
    eng::Object& card = Card(holder);
    Place(card, kBottom, kBottom, Vec2(0.0f, y), Vec2(400.0f, 170.0f));
    eng::ui::Text& text = Label(card, message, 28.0f, Surface::Paper);
    text.settings.wrap = true;
    Place(text.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 16.0f), Vec2(360.0f, 66.0f));
    button = &BigButton(card, field, kGo, buttonLabel, "", 30.0f);
    Place(button->GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -16.0f), Vec2(240.0f, 66.0f));
    // On the card's top right corner, above the message.
    eng::ui::Image& hand = Icon(holder, "hub_hand.svg");
    hand.GetObject().SetName("Hand");
    Place(hand.GetObject(), kBottom, kBottom, Vec2(176.0f, y - 170.0f + 12.0f), Vec2(64.0f));
    holder.SetActive(false);
    return holder;
}

// The "what's new" card of the side panel: pages that the player can drag through either way
// without end, which also move on by themselves every 5 seconds, with a dot per page below. The
// carousel shows its second cell at rest, so the list starts with the last page.
struct NewsPage {
    const char* icon;
    const char* title;
    const char* line;
};
constexpr NewsPage kNewsPages[] = {
    {"trophy.svg", "Career", "Finish challenges to earn every character's rewards."},
    {"hub_parachute.svg", "Sky Race", "Dive against other players for the week's best time."},
    {"shop.svg", "Daily Deals", "New bargains in the shop every day at midnight."},
    {"hub_crate.svg", "Supply Drops", "Unlock crates for coins, gems and new gear."},
};
constexpr float kNewsWidth = 300.0f, kNewsHeight = 236.0f;
constexpr float kNewsPageHeight = 170.0f;

void BuildWhatsNew(eng::Object& parent, float top) {
    eng::Object& card = Card(parent);
    card.SetName("WhatsNew");
    Place(card, kTopRight, kTopRight, Vec2(-kMargin, top), Vec2(kNewsWidth, kNewsHeight));
    // Built switched off, so that everything is wired before the first of them wakes.
    eng::Object& holder = Panel(card, "WhatsNewHolder");
    holder.SetActive(false);

    eng::Object& carousel = Node(holder, "Carousel");
    Place(carousel, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 10.0f),
          Vec2(kNewsWidth - 20.0f, kNewsPageHeight));
    carousel.AddComponent<eng::ui::Image>().color = 0; // takes the drags that start between words
    eng::ui::ScrollView& view = carousel.AddComponent<eng::ui::ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    view.decelerationRate = 0.2f; // a push glides about 620, over two pages: one step, then the wrap
    eng::Object& grid = Node(carousel, "Pages");
    const int pages = static_cast<int>(std::size(kNewsPages));
    Place(grid, Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2((kNewsWidth - 20.0f) * pages, kNewsPageHeight));
    eng::ui::GridLayout& layout = grid.AddComponent<eng::ui::GridLayout>();
    layout.columns = pages;
    layout.align = eng::ui::LayoutAlign::Start;
    grid.AddComponent<eng::ui::ContentSizeFit>();
    // Each page is as big as the carousel's window, whatever size that window is given.
    StretchedGrid& stretch = grid.AddComponent<StretchedGrid>();
    stretch.stretchContent =
        eng::Ref<eng::ui::RectTransform>(*carousel.GetComponent<eng::ui::RectTransform>());
    stretch.stretchWidth = true;
    stretch.stretchHeight = true;
    stretch.width = kNewsWidth - 20.0f;
    stretch.height = kNewsPageHeight;
    layout.cellSize = Vec2(stretch.width, stretch.height);
    view.content = eng::Ref<eng::ui::RectTransform>(*grid.GetComponent<eng::ui::RectTransform>());

    WhatsNewScroller& scroller = card.AddComponent<WhatsNewScroller>();
    for (const NewsPage& p : kNewsPages) {
        eng::Object& page = Node(grid, "Page");
        // The page's picture is drawn at its own size and fitted to the height of its room.
        eng::Object& room = Node(page, "PictureRoom");
        Place(room, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 4.0f), Vec2(72.0f, 72.0f));
        eng::ui::Image& picture = Icon(room, p.icon);
        Place(picture.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(48.0f));
        FitToPanelHeight& fit = picture.GetObject().AddComponent<FitToPanelHeight>();
        fit.reference = eng::Ref<eng::ui::RectTransform>(*room.GetComponent<eng::ui::RectTransform>());
        fit.element =
            eng::Ref<eng::ui::RectTransform>(*picture.GetObject().GetComponent<eng::ui::RectTransform>());
        fit.fitOnStart = true;
        eng::ui::Text& title = Label(page, p.title, 28.0f, Surface::Paper);
        Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 80.0f), Vec2(260.0f, 34.0f));
        eng::ui::Text& line = Label(page, p.line, 19.0f, Surface::Paper);
        line.settings.wrap = true;
        line.settings.minSize = 14.0f;
        Place(line.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 114.0f), Vec2(260.0f, 52.0f));
        scroller.screens.emplace_back(page);
    }
    ScrollLoop& loop = carousel.AddComponent<ScrollLoop>();
    loop.gridLayout = eng::Ref<eng::ui::GridLayout>(layout);
    loop.scrollRect = eng::Ref<eng::ui::ScrollView>(view);
    loop.SelfScroll = true;

    // The dots: the template is the first; the scroller copies it for the other pages.
    eng::Object& dots = Node(holder, "Dots");
    Place(dots, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -14.0f), Vec2(200.0f, 26.0f));
    eng::ui::RowLayout& row = dots.AddComponent<eng::ui::RowLayout>();
    row.align = eng::ui::LayoutAlign::Center;
    row.spacing = 10.0f;
    eng::Object& dot = Node(dots, "Dot");
    Place(dot, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(22.0f, 16.0f));
    eng::ui::BoxStyle ring;
    ring.radius = 8.0f;
    ring.outline = 2.5f;
    ring.outlineColor = kInk;
    ring.face = eng::PackRgba(0x1b, 0x23, 0x50, 0x30);
    eng::ui::Image& ringImage = dot.AddComponent<eng::ui::Image>();
    ringImage.SetBox(ring);
    ringImage.raycastTarget = false;
    NavigationDots& nav = dot.AddComponent<NavigationDots>();
    nav.activeStartSize = 22.0f;
    nav.inactiveStartSize = 16.0f;
    eng::Object& inner = Panel(dot, "Inner");
    Stretch(inner, Vec4(4.5f));
    eng::ui::BoxStyle fill;
    fill.radius = 6.0f;
    fill.face = kNavigate;
    eng::ui::Image& fillImage = inner.AddComponent<eng::ui::Image>();
    fillImage.SetBox(fill);
    fillImage.raycastTarget = false;
    nav.innerDot = eng::Ref<eng::Object>(inner);
    scroller.navigationDotToDuplicate = eng::Ref<eng::Object>(dot);

    WhatsNewNavigationDotsManager& manager = holder.AddComponent<WhatsNewNavigationDotsManager>();
    manager.scrollLoop = eng::Ref<ScrollLoop>(loop);
    manager.whatsNewScroller = eng::Ref<WhatsNewScroller>(scroller);
    holder.SetActive(true);
}

} // namespace

MenuMain2New& BuildMenuMain2New(eng::Object& layer, eng::Object& overlays, MenuWorld& world) {
    // The screen's behaviour stays active while its panel is hidden, so that its routines (the
    // run start above all) outlive the panel.
    eng::Object& screen = Panel(layer, "MenuMain2NewScreen");
    MenuMain2New& hub = screen.AddComponent<MenuMain2New>();
    eng::Object& panel = Panel(screen, "MenuMain2New");
    hub.world = &world;
    hub.Panel = panel;
    hub.showTopBar = true;
    hub.showBanner = true;
    if (world.topBar)
        hub.topBar = world.topBar;
    hub.startTile = BuildStartTile(world);
    hub.fadePanel = FadePanel(overlays, "HubFade");

    // The usual buttons; the event invitation takes their place while it is open.
    eng::Object& items = Panel(panel, "NormalMenuItems");
    hub.normalMenuItemsHolder = items;
    hub.adHolder = items.GetComponent<eng::ui::RectTransform>(); // kept clear of the banner

    // Top right, under the top bar: the side panel's button.
    eng::ui::Button& hamburger =
        SideButton(items, "hamburgerButton", kNavigate, "hub_menu.svg", "Menu", true, 0);
    hub.hamburgerButton = hamburger;
    eng::Object& hamburgerDot = Badge(hamburger.GetObject(), "1");
    hub.hamburglerNotificationDot = hamburgerDot;
    StillOnPotatos(AddShake(hamburgerDot), world);
    hamburgerDot.SetActive(false);
    // While mail waits the button's icon turns between the menu and the letter.
    if (eng::Object* content = hamburger.GetObject().Find("Content"))
        if (eng::Object* icon = content->Find("Icon")) {
            ImageLooper& looper = icon->AddComponent<ImageLooper>();
            looper.sprites = {"hub_menu.svg", "hub_inbox.svg"};
            looper.waitTime = 0.6f;
            looper.SetEnabled(false);
            hub.hamburgerNotifLooper = looper;
        }

    // Left: the daily keys towards the legendary crate, then the free crate.
    eng::ui::Button& keys =
        SideButton(items, "legendaryCrateButton", kNavigate, "hub_key.svg", "0/50", false, 0);
    hub.legendaryCrateButton = keys;
    hub.legendaryChestSliderText = LabelOf(keys);
    eng::ui::Image& keysFill = ProgressBar(keys.GetObject(), kPay, 0.0f);
    Place(*keysFill.GetObject().Parent(), Vec2(0.5f, 1.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 4.0f),
          Vec2(kSideButton - 8.0f, 12.0f));
    hub.legendaryCrateSlider = keysFill;
    eng::ui::Button& openLegendary = BigButton(items, "legendaryCrateOpenButton", kGo, "Open", "", 22.0f);
    Place(openLegendary.GetObject(), kTopLeft, kTopLeft, Vec2(kMargin + kSideButton + 8.0f, kTopRow + 18.0f),
          Vec2(86.0f, 48.0f));
    hub.legendaryCrateOpenButton = openLegendary;
    openLegendary.GetObject().SetActive(false);

    eng::ui::Button& freeCrate =
        SideButton(items, "freeCrateOpenButton", kNavigate, "hub_crate.svg", "Free", false, 1);
    StillOnPotatos(AddShake(Badge(freeCrate.GetObject())), world);
    hub.freeCrateOpenButton = freeCrate;
    freeCrate.GetObject().SetActive(false);
    eng::ui::Button& videoCrate =
        SideButton(items, "freeVideoCrateOpenButton", kVideo, "hub_crate.svg", "Free", false, 1);
    eng::ui::Image& videoMark = Icon(videoCrate.GetObject(), "video.svg");
    Place(videoMark.GetObject(), Vec2(1.0f, 0.0f), Vec2(0.5f), Vec2(-8.0f, 6.0f), Vec2(34.0f));
    hub.freeVideoCrateOpenButton = videoCrate;
    videoCrate.GetObject().SetActive(false);
    // The next free crate's countdown, on a pill under the crate's place.
    eng::Object& freeTimer = Pill(items, "hud_timer.svg", "");
    Place(freeTimer, kTopLeft, kTopLeft, Vec2(kMargin, kTopRow + kSideButton + kSideGap + kSideButton + 2.0f),
          Vec2(kSideButton, 24.0f));
    if (eng::ui::Text* text = freeTimer.GetComponentInChildren<eng::ui::Text>(true)) {
        text->settings.autoShrink = true;
        hub.freeCrateTimerText = text;
    }

    // Right: the video gifts, the events and the seasonal event.
    eng::ui::Button& gift = SideButton(items, "videoRewardButton", kVideo, "hub_gift.svg", "Gift", true, 1);
    hub.videoRewardButton = gift;
    // The gift hangs in its button and sways.
    if (eng::Object* content = gift.GetObject().Find("Content"))
        if (eng::Object* icon = content->Find("Icon"))
            StillOnPotatos(AddSwing(*icon), world);
    hub.xpRewardButton = SideButton(items, "xpRewardButton", kVideo, "star.svg", "XP", true, 2);
    hub.eventsHubButton =
        SideButton(items, "eventsHubButton", kNavigate, "hub_parachute.svg", "Events", true, 3);
    eng::ui::Button& seasonal =
        SideButton(items, "seasonalEventButton", kPay, "trophy.svg", "Event", false, 2);
    hub.seasonalEventButton = seasonal;
    seasonal.GetObject().SetActive(false);

    // The trial character's offer, at the trial character's feet, clear of the right-hand column.
    constexpr float kTrialRight = kMargin + kSideButton + kSideGap;
    eng::ui::Button& trial = BigButton(items, "trialCharacterButton", kVideo, "Try me!", "video.svg", 24.0f);
    Place(trial.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f),
          Vec2(-kTrialRight, -(kMargin + kNavHeight + kNavGap + kPlayHeight + 24.0f + kCrateRowRoom)),
          Vec2(150.0f, 56.0f));
    hub.trialCharacterButton = trial;
    trial.GetObject().SetActive(false);
    eng::ui::Image& tapper = Icon(items, "hub_hand.svg");
    Place(tapper.GetObject(), Vec2(1.0f, 1.0f), Vec2(0.5f, 0.0f),
          Vec2(-kTrialRight - 75.0f,
               -(kMargin + kNavHeight + kNavGap + kPlayHeight + 24.0f + kCrateRowRoom) + 8.0f),
          Vec2(56.0f));
    hub.trialTutorialTapper = tapper.GetObject();
    tapper.GetObject().SetActive(false);

    // Bottom: PLAY, and the three screens below it.
    eng::ui::Button& play = BigButton(items, "playButton", kGo, "PLAY", "", 64.0f);
    Place(play.GetObject(), kBottom, kBottom, Vec2(0.0f, -(kMargin + kNavHeight + kNavGap + 8.0f)),
          Vec2(kPlayWidth, kPlayHeight));
    hub.playButton = play;
    StillOnPotatos(AddShine(play, Vec2(kPlayWidth, kPlayHeight)), world);

    // The crate row's place; its slots are the row's own.
    eng::Object& crateRow = Node(items, "supplyDropRowHolder");
    Place(crateRow, kBottom, kBottom,
          Vec2(0.0f, -(kMargin + kNavHeight + kNavGap + 8.0f + kPlayHeight + kCrateRowGap)),
          Vec2(kCrateRowWidth, kCrateRowHeight));
    hub.supplyDropRowHolder = crateRow;

    const float navWidth = (540.0f - 2.0f * kMargin - 2.0f * kNavGap) / 3.0f;
    auto nav = [&](const char* field, eng::Rgba8 color, const char* icon, const char* label, int column) {
        eng::ui::Button& button = IconButton(items, field, color, icon, label);
        // A third of the width each, whatever the canvas's width.
        eng::ui::RectTransform& rect = *button.GetObject().GetComponent<eng::ui::RectTransform>();
        const float inner = static_cast<float>(column) / 3.0f, outer = static_cast<float>(column + 1) / 3.0f;
        rect.anchorMin = Vec2(inner, 1.0f);
        rect.anchorMax = Vec2(outer, 1.0f);
        rect.pivot = Vec2(0.5f, 1.0f);
        const float left = column == 0 ? kMargin : kNavGap * 0.5f,
                    right = column == 2 ? kMargin : kNavGap * 0.5f;
        rect.sizeDelta = Vec2(-(left + right), kNavHeight);
        rect.anchoredPosition = Vec2((left - right) * 0.5f, -kMargin);
        if (eng::ui::Text* text = LabelOf(button))
            text->settings.autoShrink = true;
        return std::ref(button);
    };
    eng::ui::Button& characters = nav("charactersButton", kNavigate, "hub_character.svg", "Characters", 0);
    hub.charactersButton = characters;
    eng::Object& characterBadge = Badge(characters.GetObject());
    hub.characterExclamation = characterBadge;
    StillOnPotatos(AddShake(characterBadge), world);
    characterBadge.SetActive(false);
    eng::ui::Button& shop = nav("shopButton", kPay, "shop.svg", "Shop", 1);
    hub.shopButton = shop;
    // The shop's news on a slanted ribbon across the button's top edge.
    eng::Object& shopBanner = Node(shop.GetObject(), "ShopBanner");
    Place(shopBanner, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.5f), Vec2(0.0f, 2.0f), Vec2(navWidth - 16.0f, 34.0f));
    hub.shopButtonBanner = shopBanner;
    hub.shopButtonBannerText = Ribbon(shopBanner, kWarn, "", 20.0f);
    shopBanner.SetActive(false);
    eng::ui::Button& career = nav("careerButton", kNavigate, "trophy.svg", "Career", 2);
    hub.careerButton = career;
    eng::Object& careerBadge = Badge(career.GetObject());
    hub.careerExclamation = careerBadge;
    StillOnPotatos(AddShake(careerBadge), world);
    careerBadge.SetActive(false);

    // The side panel: settings and inbox over a dimmed screen.
    eng::Object& side = Panel(panel, "HamburgerPanel");
    side.AddComponent<eng::ui::Image>().color = eng::PackRgba(0x10, 0x16, 0x38, 0x90);
    hub.hamburglerPanel = side;
    eng::Object& sideCard = Card(side);
    Place(sideCard, kTopRight, kTopRight, Vec2(-kMargin, kTopRow), Vec2(300.0f, 290.0f));
    eng::ui::Text& sideTitle = Label(sideCard, "Menu", 36.0f, Surface::Paper);
    Place(sideTitle.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 14.0f), Vec2(200.0f, 48.0f));
    eng::ui::Button& close = BigButton(sideCard, "hamburgerCloseButton", kWarn, "", "hub_close.svg", 30.0f);
    Place(close.GetObject(), kTopRight, kTopRight, Vec2(-10.0f, 10.0f), Vec2(52.0f));
    hub.hamburgerCloseButton = close;
    eng::ui::Button& settings =
        BigButton(sideCard, "settingsButton", kNavigate, "Settings", "hub_gear.svg", 30.0f);
    Place(settings.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 84.0f), Vec2(250.0f, 78.0f));
    hub.settingsButton = settings;
    eng::ui::Button& inbox = BigButton(sideCard, "inboxButton", kNavigate, "Inbox", "hub_inbox.svg", 30.0f);
    Place(inbox.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 180.0f), Vec2(250.0f, 78.0f));
    hub.inboxButton = inbox;
    eng::Object& inboxDot = Badge(inbox.GetObject(), "1");
    hub.inboxNotifDot = inboxDot;
    StillOnPotatos(AddShake(inboxDot), world);
    inboxDot.SetActive(false);
    BuildWhatsNew(side, kTopRow + 290.0f + 12.0f);
    side.SetActive(false);

    // The onboarding's crate hint and the first-time events hint, over the usual buttons and
    // under the side panel.
    eng::Object& hints = Panel(panel, "Hints");
    hints.SetSiblingIndex(side.SiblingIndex());
    eng::ui::Button* crateHint = nullptr;
    hub.supplyDropTutorial =
        Hint(hints, "SupplyDropTutorial", "supplyDropTutorialButton", "A free crate is waiting for you!",
             "Open it", crateHint, -(kMargin + kNavHeight + kNavGap + kPlayHeight + 40.0f + kCrateRowRoom));
    hub.supplyDropTutorialButton = *crateHint;
    eng::ui::Button* eventsHint = nullptr;
    hub.eventOnboardingTutorial =
        Hint(hints, "EventOnboardingTutorial", "eventOnboardingButton", "Race other players in live events!",
             "Let's go", eventsHint, -(kMargin + kNavHeight + kNavGap + kPlayHeight + 40.0f + kCrateRowRoom));
    hub.eventOnboardingButton = *eventsHint;
    // The events hint hangs below the Events button, its hand under the button pointing up at it;
    // both stand above the darkening that covers the rest of the hub, and the side panel, opened
    // over the hint, above them.
    {
        eng::Object& lesson = *hub.eventOnboardingTutorial.Get();
        const float buttonBottom = kTopRow + 3.0f * (kSideButton + kSideGap) + kSideButton;
        constexpr float kHand = 64.0f;
        Place(*lesson.Child(0), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, buttonBottom + kHand + 8.0f),
              Vec2(400.0f, 170.0f));
        Place(*lesson.Child(1), kTopRight, Vec2(0.5f, 0.0f),
              Vec2(-kMargin - kSideButton * 0.5f, buttonBottom + 2.0f), Vec2(kHand));
        if (world.topBar) {
            world.topBar->StandAboveTutorialDarken(lesson);
            world.topBar->StandAboveTutorialDarken(hub.eventsHubButton.Get()->GetObject());
            world.topBar->StandAboveTutorialDarken(side);
        }
    }

    // The event invitation, in place of the usual buttons.
    eng::Object& invite = Panel(panel, "EventLobbyInvite");
    hub.eventLobbyInviteHolder = invite;
    eng::Object& inviteCard = Card(invite);
    Place(inviteCard, kCentre, kCentre, Vec2(0.0f, 80.0f), Vec2(440.0f, 300.0f));
    eng::ui::Text& inviteTitle = Label(inviteCard, "Event Invite", 40.0f, Surface::Paper);
    Place(inviteTitle.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 16.0f),
          Vec2(400.0f, 50.0f));
    eng::ui::Text& inviteSubtitle = Label(inviteCard, "", 26.0f, Surface::Paper);
    Place(inviteSubtitle.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 70.0f),
          Vec2(400.0f, 36.0f));
    hub.eventLobbyInviteSubtitleText = inviteSubtitle;
    eng::ui::Image& countdown = ProgressBar(inviteCard, kXp, 1.0f);
    Place(*countdown.GetObject().Parent(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(-30.0f, 124.0f),
          Vec2(320.0f, 24.0f));
    hub.eventLobbyInviteCountdownSlider = countdown;
    eng::ui::Text& countdownText = Label(inviteCard, "", 28.0f, Surface::Paper, eng::ui::HAlign::Left);
    Place(countdownText.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.0f, 0.0f), Vec2(140.0f, 116.0f),
          Vec2(70.0f, 40.0f));
    hub.eventLobbyInviteCountdownText = countdownText;
    eng::ui::Button& decline =
        BigButton(inviteCard, "eventLobbyInviteDeclineButton", kWarn, "Later", "", 30.0f);
    Place(decline.GetObject(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(24.0f, -24.0f), Vec2(180.0f, 76.0f));
    hub.eventLobbyInviteDeclineButton = decline;
    eng::ui::Button& accept = BigButton(inviteCard, "eventLobbyInviteAcceptButton", kGo, "Join", "", 30.0f);
    Place(accept.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-24.0f, -24.0f), Vec2(180.0f, 76.0f));
    hub.eventLobbyInviteAcceptButton = accept;
    invite.SetActive(false);

    // The balances show on the shared top bar, whose currency buttons reach this screen's
    // CoinClick, GemClick and EventTokensOnClick.
    panel.SetActive(false);
    return hub;
}

MenuMain& BuildMenuMain(eng::Object& layer, eng::Object& overlays, MenuWorld& world) {
    eng::Object& screen = Panel(layer, "MenuMainScreen");
    MenuMain& menu = screen.AddComponent<MenuMain>();
    eng::Object& panel = Panel(screen, "MenuMain");
    menu.world = &world;
    menu.Panel = panel;
    if (world.topBar)
        menu.topBar = world.topBar;
    menu.fadePanel = FadePanel(overlays, "FirstRunFade");

    eng::Object& holder = Panel(panel, "UiHolder");
    menu.uiHolder = holder;
    eng::ui::Text& title = Label(holder, "FERNQUILL", 72.0f);
    Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 60.0f), Vec2(500.0f, 90.0f));
    eng::ui::Button& play = BigButton(holder, "playButton", kGo, "TAP TO PLAY", "", 48.0f);
    Place(play.GetObject(), kBottom, kBottom, Vec2(0.0f, -60.0f), Vec2(380.0f, 100.0f));
    menu.playButton = play;
    holder.SetActive(false);

    // The first-run menu stands its character on the hub's tile.
    panel.SetActive(false);
    return menu;
}

} // namespace fq
