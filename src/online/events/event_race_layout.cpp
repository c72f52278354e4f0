/*
 * Builds the lobby, the shop and the result screen of the skydiving race, and fills each menu
 * component with handles to the parts it will change later. Small helpers make the repeated
 * pieces, and the builders only add positions and names. Offsets run right and down from the
 * anchor, so a negative y on a bottom anchor moves a part up. Characters and parachutes are seen
 * through preview cameras, each on a stage at its own depth, drawn from one counter that all three
 * screens share. Each builder ends by hiding its panel and leaves the holder with the component
 * active.
 */
#include "online/events/event_race_layout.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image/sprite_atlas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/backdrop.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/raw_image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/imenu.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/items/render_tex_cam_manager.h"
#include "online/events/menu_event_complete.h"
#include "online/events/menu_event_lobby.h"
#include "online/events/menu_event_shop.h"

#include <cmath>
#include <string>

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec3;
using eng::Vec4;

// The width of each screen's body; the columns and rows below are worked out to fit into it.
constexpr float kWidth = 500.0f;

// Each preview has a stage of its own, far from every other stage of the preview layer.
float nextStageDepth = -1000.0f;

// Where every preview's camera stands, and its vertical field of view.
constexpr Vec3 kPreviewCamera{0.0f, 1.05f, -5.3f};
// In degrees. FloorShareOfPicture works from the same camera values that PreviewCamera uses, so a
// change here moves the podium pictures along with the view.
constexpr float kPreviewPitch = 4.0f, kPreviewFov = 30.0f;

// How far down a preview picture, as a share of its height, the stage's floor under the model
// shows: where a character's feet are.
float FloorShareOfPicture() {
    constexpr float kDegrees = 3.14159265f / 180.0f;
    // The angle from the camera down to the floor point under the model, less the camera's own
    // tilt: about 11.2 - 4 = 7.2 degrees below the middle of the view. The next line sets its
    // tangent against that of the half angle, 15 degrees, which gives about 0.74 of the picture's
    // height. It holds for a model standing at the stage's origin.
    const float below = std::atan2(kPreviewCamera.y, -kPreviewCamera.z) - kPreviewPitch * kDegrees;
    return 0.5f + 0.5f * std::tan(below) / std::tan(kPreviewFov * 0.5f * kDegrees);
}

// Makes a stage with its camera and ties it to `picture`. `aspect` must be the picture's width
// over its height, or the model looks stretched; callers derive both from the same numbers.
RenderTexCamManager& PreviewCamera(eng::Object& parent, eng::ui::RawImage& picture, float aspect) {
    RenderTexCamManager& manager = BuildPreviewCamera(parent.GetScene(), picture,
                                                      {.stageName = "EventPreviewStage",
                                                       .stagePosition = Vec3(0.0f, nextStageDepth, 0.0f),
                                                       .cameraName = "EventPreviewCamera",
                                                       .cameraPosition = kPreviewCamera,
                                                       .cameraEuler = Vec3(kPreviewPitch, 0.0f, 0.0f),
                                                       .aspect = aspect});
    // The first stages lie at -1000, -1040 and -1080. The counter is not set back between screens,
    // so a screen built later does not land on the stage of an earlier one.
    nextStageDepth -= 40.0f;
    // Under `parent`, so that hiding it hides the preview.
    if (eng::Object* stage = manager.GetObject().Parent())
        stage->SetParent(&parent, false);
    return manager;
}

eng::ui::RawImage& Picture(eng::Object& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    eng::Object& picture = Node(parent, "Picture");
    Place(picture, anchor, Vec2(0.5f, 0.0f), position, size);
    eng::ui::RawImage& image = picture.AddComponent<eng::ui::RawImage>();
    // The picture takes no touches, so it cannot keep them from what lies under it.
    image.raycastTarget = false;
    return image;
}

// One line of text that shrinks to its box instead of wrapping; callers that want two lines turn
// wrapping on afterwards. The box is centred on `position` whatever `align` says, because
// alignment only moves the text inside the box.
eng::ui::Text& Line(eng::Object& parent, const std::string& text, float size, Vec2 position, Vec2 box,
                    eng::ui::HAlign align = eng::ui::HAlign::Center, Surface surface = Surface::World) {
    eng::ui::Text& t = Label(parent, text, size, surface, align);
    t.settings.autoShrink = true;
    t.settings.wrap = false;
    Place(t.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), position, box);
    return t;
}

eng::Object& Backdrop(eng::Object& layer, eng::Object& panel) {
    // The small picture of rays is stretched over the whole panel. Without a canvas above `layer`
    // there is no atlas to add it to, and the image stays without a sprite. Each call adds a
    // sprite of its own.
    eng::ui::Image& rays = panel.AddComponent<eng::ui::Image>();
    if (eng::ui::Canvas* canvas = layer.GetComponentInParent<eng::ui::Canvas>())
        rays.SetSprite(canvas->Resources().Sprites().Add(RaysBackdrop(108, 192, 0.3f)));
    return panel;
}

// A button's own label, for a price written on it.
eng::ui::Text* ButtonText(eng::ui::Button& button) {
    // Callers dereference the result, so the button must have been made with a label.
    return button.GetObject().GetComponentInChildren<eng::ui::Text>(true);
}

} // namespace

// --- the lobby ---

MenuEventLobby& BuildMenuEventLobby(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Panel(layer, "MenuEventLobby");
    MenuEventLobby& menu = holder.AddComponent<MenuEventLobby>();
    eng::Object& panel = Panel(holder, "Panel");
    // The menu keeps a plain pointer, so the world has to outlive it.
    menu.world = &world;
    menu.topBar = world.topBar;
    menu.Panel = panel;
    Backdrop(layer, panel);

    eng::Object& body = Node(panel, "Body");
    Place(body, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 10.0f), Vec2(kWidth, 880.0f));
    Line(body, "Skydiving Event", 46.0f, Vec2(0.0f, 0.0f), Vec2(360.0f, 56.0f));
    eng::ui::Text& status = Line(body, "Finding Lobby...", 28.0f, Vec2(0.0f, 58.0f), Vec2(kWidth, 36.0f));
    menu.lobbyInfoText = status;

    // Three players as characters: two standing at the sides, one seated in the middle.
    eng::Object& stageCard = Slot(body);
    Place(stageCard, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 104.0f), Vec2(kWidth, 262.0f));
    // The stages hang from a scene object of their own, not from the panel, so switching the panel
    // does not switch them.
    eng::Object& cameras = layer.GetScene().CreateObject("EventLobbyStages");
    for (int i = 0; i < 3; ++i) {
        eng::Object& place = Node(stageCard, "lobbyPlayer");
        // The centres are -164, 0 and 164; with a width of 156 the outer edges reach 242 to each
        // side, inside the card's 250.
        const float x = (static_cast<float>(i) - 1.0f) * 164.0f;
        Place(place, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(x, 6.0f), Vec2(156.0f, 250.0f));
        eng::ui::RawImage& picture = Picture(place, Vec2(0.5f, 0.0f), Vec2(0.0f, 0.0f), Vec2(150.0f, 188.0f));
        MenuEventLobby::PlayerLobbyMesh mesh;
        mesh.meshHolder = place;
        mesh.shouldBeSat = i == 1;
        // The same 150 by 188 as the picture above; change both together.
        mesh.characterMesh = PreviewCamera(cameras, picture, 150.0f / 188.0f);
        // A long name takes two lines.
        eng::ui::Text& name = Line(place, "", 20.0f, Vec2(0.0f, 186.0f), Vec2(156.0f, 44.0f));
        name.settings.wrap = true;
        mesh.nameText = name;
        mesh.levelText = Line(place, "", 18.0f, Vec2(0.0f, 228.0f), Vec2(156.0f, 22.0f));
        place.SetActive(false);
        // The list receives a copy, so every field has to be filled before this line.
        menu.lobbyPlayers.push_back(mesh);
    }

    // The 25 seats, filling up.
    eng::Object& seats = Card(body);
    Place(seats, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 380.0f), Vec2(kWidth, 318.0f));
    for (int i = 0; i < MenuEventLobby::kLobbySize; ++i) {
        eng::Object& seat = Slot(seats);
        // Left to right, then down: seat 7 is column 2 of row 1, at x 0 and y 72. The fifth row
        // ends at 12 + 240 + 54 = 306 of the card's 318, so a larger lobby would need a taller
        // card or smaller seats.
        const int column = i % 5, row = i / 5;
        Place(seat, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f),
              Vec2((static_cast<float>(column) - 2.0f) * 92.0f, 12.0f + static_cast<float>(row) * 60.0f),
              Vec2(84.0f, 54.0f));
        eng::ui::Image& icon = Icon(seat, MenuEventLobby::kFreeSeatIcon);
        Stretch(icon.GetObject(), Vec4(4.0f));
        // The list index is the seat's number in that reading order.
        menu.seatIcons.push_back(icon);
    }

    // The feed: the last three arrivals and departures, newest first.
    eng::Object& feed = Node(body, "Feed");
    Place(feed, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 712.0f), Vec2(kWidth, 168.0f));
    // Pointers to the menu's three separate fields let one loop build the lines; playerInfo1 is
    // the top one. They are used only while building.
    MenuEventLobby::PlayerInfoItem* lines[3] = {&menu.playerInfo1, &menu.playerInfo2, &menu.playerInfo3};
    for (int i = 0; i < 3; ++i) {
        eng::Object& line = Slot(feed);
        Place(line, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, static_cast<float>(i) * 56.0f),
              Vec2(kWidth, 50.0f));
        eng::ui::Image& icon = Icon(line, "character.svg");
        Place(icon.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(8.0f, 0.0f), Vec2(40.0f));
        eng::ui::Text& number = Label(line, "#1", 22.0f, Surface::World, eng::ui::HAlign::Left);
        Place(number.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(54.0f, 0.0f), Vec2(54.0f, 40.0f));
        eng::ui::Text& info = Label(line, "", 22.0f, Surface::World, eng::ui::HAlign::Left);
        info.settings.autoShrink = true;
        info.settings.wrap = false;
        Place(info.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(110.0f, 0.0f), Vec2(300.0f, 40.0f));
        eng::ui::Image& levelIcon = Icon(line, "level.svg");
        Place(levelIcon.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-8.0f, 0.0f),
              Vec2(46.0f, 40.0f));
        // A child of the level icon, so the number lies on the icon and moves with it.
        eng::ui::Text& level = Label(levelIcon.GetObject(), "1", 18.0f);
        level.settings.autoShrink = true;
        Stretch(level.GetObject());
        lines[i]->holder = line;
        lines[i]->playerIcon = icon;
        lines[i]->playerNumberText = number;
        lines[i]->playerInfoText = info;
        lines[i]->playerLevelText = level;
        line.SetActive(false);
    }

    // The countdown, over the seats.
    eng::Object& starting = Node(body, "startingObject");
    // It starts at 712, where the feed starts, and is 120 high: it lies over the first two feed
    // lines and the upper edge of the third.
    Place(starting, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 712.0f), Vec2(kWidth, 120.0f));
    starting.AddComponent<eng::ui::Image>().SetBox(ButtonBox(kGo, 24.0f));
    eng::ui::Text& countdown = Label(starting, "Starting in... 3", 44.0f);
    countdown.settings.autoShrink = true;
    Stretch(countdown.GetObject(), Vec4(12.0f));
    menu.startingObject = starting;
    menu.startingText = countdown;
    starting.SetActive(false);

    eng::ui::Button& close = CloseButton(panel, "closeButton");
    Place(close.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-16.0f, 16.0f), Vec2(72.0f));
    menu.closeButton = close;

    // Only the panel is hidden, so the menu component on the holder stays on an active object.
    panel.SetActive(false);
    return menu;
}

// --- the shop ---

namespace {

// Plain pointers to the parts of a tile just built. They serve the builder only; the menu takes
// its own handles from them.
struct ShopSlot {
    eng::ui::Button* button = nullptr;
    eng::ui::Text* name = nullptr;
    eng::ui::Text* cost = nullptr;
    eng::Object* blocker = nullptr;
    eng::Object* slot = nullptr;
};

// A tile of the shop: a picture or icon, a name and a price button.
ShopSlot ShopTile(eng::Object& parent, const char* buttonName, const std::string& icon,
                  const std::string& title, const std::string& currency, eng::Rgba8 face, Vec2 position,
                  Vec2 size) {
    ShopSlot tile;
    eng::Object& slot = Slot(parent);
    Place(slot, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), position, size);
    tile.slot = &slot;
    // An empty icon name leaves the upper part free, which the parachute tiles use for their
    // preview.
    if (!icon.empty()) {
        eng::ui::Image& picture = Icon(slot, icon);
        Place(picture.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 8.0f),
              Vec2(size.x - 40.0f, size.y - 110.0f));
    }
    // The lower 110 of a tile belong to the name and the price. In a tile 250 high the name spans
    // 150 to 178 and the button 184 to 242; in one 200 high, 100 to 128 and 134 to 192.
    eng::ui::Text& name = Line(slot, title, 20.0f, Vec2(0.0f, size.y - 100.0f), Vec2(size.x - 12.0f, 28.0f));
    tile.name = &name;
    eng::ui::Button& buy = BigButton(slot, buttonName, face, "0", currency, 24.0f);
    Place(buy.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -8.0f),
          Vec2(size.x - 16.0f, 58.0f));
    tile.button = &buy;
    tile.cost = ButtonText(buy);
    return tile;
}

} // namespace

MenuEventShop& BuildMenuEventShop(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Panel(layer, "MenuEventShop");
    MenuEventShop& menu = holder.AddComponent<MenuEventShop>();
    // Takes the menu and the world itself, so the fields that the lobby's builder sets by hand are
    // not set here.
    eng::Object& panel = TopBarPanel(holder, menu, world);
    Backdrop(layer, panel);

    eng::Object& body = Node(panel, "Body");
    Place(body, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 40.0f), Vec2(kWidth, 820.0f));
    Line(body, "Event Shop", 46.0f, Vec2(0.0f, 0.0f), Vec2(300.0f, 54.0f));
    eng::Object& tokens = Pill(body, "token.svg", "0");
    Place(tokens, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(-120.0f, 60.0f), Vec2(200.0f, 48.0f));
    // Dereferenced at once, so this relies on the pill having a text among its children.
    menu.eventTokensText = *tokens.GetComponentInChildren<eng::ui::Text>(true);
    eng::ui::Text& timer = Line(body, "", 22.0f, Vec2(120.0f, 60.0f), Vec2(220.0f, 48.0f));
    menu.timerText = timer;

    // The parachutes of the rotation: epic, rare, common.
    eng::Object& cameras = layer.GetScene().CreateObject("EventShopStages");
    // One row of the table for each rarity, holding the addresses of the menu's fields, so that a
    // single loop can fill them. The addresses stay valid because `menu` does not move while this
    // function runs.
    struct ParachuteFields {
        const char* button;
        eng::Ref<eng::ui::Button>* buyButton;
        eng::Ref<eng::ui::Text>* name;
        eng::Ref<eng::ui::Text>* cost;
        eng::Ref<RenderTexCamManager>* image;
        eng::Ref<eng::Object>* blocker;
    };
    const ParachuteFields parachutes[3] = {
        {"epicParachuteBuyButton", &menu.epicParachuteBuyButton, &menu.epicParachuteNameText,
         &menu.epicParachuteCostText, &menu.epicParachuteImage, &menu.epicParachuteBuyBlocker},
        {"rareParachuteBuyButton", &menu.rareParachuteBuyButton, &menu.rareParachuteNameText,
         &menu.rareParachuteCostText, &menu.rareParachuteImage, &menu.rareParachuteBuyBlocker},
        {"commonParachuteBuyButton", &menu.commonParachuteBuyButton, &menu.commonParachuteNameText,
         &menu.commonParachuteCostText, &menu.commonParachuteImage, &menu.commonParachuteBuyBlocker},
    };
    for (int i = 0; i < 3; ++i) {
        // Three tiles of 158, set 170 apart, leave gaps of 12 and take 498 of the body's 500.
        // Downwards the rows follow with gaps of 14: 120 to 370, 384 to 584 and 598 to 808.
        const Vec2 size(158.0f, 250.0f);
        ShopSlot tile = ShopTile(body, parachutes[i].button, "", "", "token.svg", kPay,
                                 Vec2((static_cast<float>(i) - 1.0f) * 170.0f, 120.0f), size);
        // The picture is 146 by 138, and the camera's aspect below repeats the same two
        // expressions. It ends at 144, just above the name at 150.
        eng::ui::RawImage& picture =
            Picture(*tile.slot, Vec2(0.5f, 0.0f), Vec2(0.0f, 6.0f), Vec2(size.x - 12.0f, size.y - 112.0f));
        *parachutes[i].image = PreviewCamera(cameras, picture, (size.x - 12.0f) / (size.y - 112.0f));
        *parachutes[i].buyButton = *tile.button;
        *parachutes[i].name = *tile.name;
        *parachutes[i].cost = *tile.cost;
        eng::Object& blocker = Node(*tile.slot, "BuyBlocker");
        // The same anchor, offset and size that ShopTile gives the buy button, so that the "Owned"
        // plate covers it exactly; a change there has to be repeated here.
        Place(blocker, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -8.0f), Vec2(size.x - 16.0f, 58.0f));
        blocker.AddComponent<eng::ui::Image>().SetBox(ButtonBox(kGo, 16.0f));
        eng::ui::Text& owned = Label(blocker, "Owned", 24.0f);
        Stretch(owned.GetObject());
        // Hidden until the menu finds the parachute owned.
        blocker.SetActive(false);
        *parachutes[i].blocker = blocker;
    }

    // Crates.
    struct CrateFields {
        const char* button;
        const char* icon;
        const char* name;
        eng::Ref<eng::ui::Button>* buyButton;
        eng::Ref<eng::ui::Text>* cost;
    };
    const CrateFields crates[3] = {
        {"legendaryCrateBuyButton", "crate_legendary.svg", "Legendary", &menu.legendaryCrateBuyButton,
         &menu.legendaryCrateCostText},
        {"epicCrateBuyButton", "crate_epic.svg", "Epic", &menu.epicCrateBuyButton, &menu.epicCrateCostText},
        {"rareCrateBuyButton", "crate_rare.svg", "Rare", &menu.rareCrateBuyButton, &menu.rareCrateCostText},
    };
    for (int i = 0; i < 3; ++i) {
        // The titles are fixed here, so unlike the parachutes the crates hand the menu no name
        // text.
        ShopSlot tile = ShopTile(body, crates[i].button, crates[i].icon, crates[i].name, "token.svg", kPay,
                                 Vec2((static_cast<float>(i) - 1.0f) * 170.0f, 384.0f), Vec2(158.0f, 200.0f));
        *crates[i].buyButton = *tile.button;
        *crates[i].cost = *tile.cost;
    }

    // XP and the skydiving boosts.
    ShopSlot xp = ShopTile(body, "xpBuyButton", "xp.svg", "+500 XP", "token.svg", kPay, Vec2(-170.0f, 598.0f),
                           Vec2(158.0f, 210.0f));
    menu.xpBuyButton = *xp.button;
    menu.xpCostText = *xp.cost;
    eng::Object& boost = Slot(body);
    // As wide as two tiles and the gap between them, 158 + 12 + 158 = 328, so its right edge lines
    // up with the tiles above.
    Place(boost, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(85.0f, 598.0f), Vec2(328.0f, 210.0f));
    eng::ui::Image& rocket = Icon(boost, "hud_rocket.svg");
    Place(rocket.GetObject(), Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(12.0f, 10.0f), Vec2(76.0f));
    // Left aligned in a box centred 44 right of the middle: the box begins at 164 + 44 - 110 = 98,
    // clear of the rocket, which ends at 88.
    Line(boost, "Skydiving Boost", 24.0f, Vec2(44.0f, 12.0f), Vec2(220.0f, 32.0f), eng::ui::HAlign::Left);
    eng::ui::Text& amount = Line(boost, "Current Amount: 0", 20.0f, Vec2(44.0f, 48.0f), Vec2(220.0f, 28.0f),
                                 eng::ui::HAlign::Left);
    menu.boosterAmountText = amount;
    eng::ui::Button& buyBoost = BigButton(boost, "boostBuyButton", kPay, "1", "gem.svg", 26.0f);
    // Two ways to the same boost, side by side: 10 + 146 + 16 + 146 + 10 fills the width of 328.
    Place(buyBoost.GetObject(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(10.0f, -10.0f), Vec2(146.0f, 62.0f));
    menu.boostBuyButton = buyBoost;
    menu.boosterCostText = *ButtonText(buyBoost);
    eng::ui::Button& video = BigButton(boost, "boostVideoButton", kVideo, "Free", "video.svg", 26.0f);
    Place(video.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-10.0f, -10.0f), Vec2(146.0f, 62.0f));
    menu.boostVideoButton = video;

    // Under the top bar, at the right.
    eng::ui::Button& back = BigButton(panel, "backButton", kNavigate, "", "back.svg", 40.0f);
    Place(back.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-16.0f, 62.0f), Vec2(72.0f, 68.0f));
    menu.backButton = back;

    panel.SetActive(false);
    return menu;
}

// --- the result screen ---

namespace {

// Builds one finisher: the character's picture, and below it a step `step` high with the texts.
// `number` must be 1 to 3, since it also picks the medal colour. The preview's stage goes under
// `cameras`, so it is switched apart from the place itself.
MenuEventComplete::PodiumItem PodiumPlace(eng::Object& parent, eng::Object& cameras, const char* name,
                                          Vec2 position, float step, int number) {
    MenuEventComplete::PodiumItem item;
    eng::Object& place = Node(parent, name);
    Place(place, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), position, Vec2(160.0f, 350.0f));
    // The character stands on its step: the picture reaches down over the step's top until the
    // floor under the model meets it (the picture is clear below the feet).
    constexpr float kStepTop = 184.0f;
    constexpr Vec2 kPicture{182.0f, 230.0f};
    // The picture is moved so that its floor line falls 3 below the step's top edge: 184 + 3 -
    // 0.74 * 230 is about 18. A new picture size or camera angle carries through without touching
    // this line.
    const float pictureTop = kStepTop + 3.0f - FloorShareOfPicture() * kPicture.y;
    eng::ui::RawImage& picture = Picture(place, Vec2(0.5f, 0.0f), Vec2(0.0f, pictureTop), kPicture);
    item.characterObject = PreviewCamera(cameras, picture, kPicture.x / kPicture.y);
    // The holder is the picture alone, so hiding it leaves the step and its texts in view.
    item.characterHolder = picture.GetObject();
    // The step under the character: the finisher's name (two lines when long), time and level,
    // and the place in its medal's colour.
    eng::Object& block = Node(place, "Step");
    // The texts reach down to 94 + 30 = 124, so a step lower than that would not hold them; the
    // lowest one in use is 126.
    Place(block, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, kStepTop), Vec2(152.0f, step));
    block.AddComponent<eng::ui::Image>().SetBox(ButtonBox(kNavigate, 14.0f));
    eng::ui::Text& nameText = Line(block, "", 20.0f, Vec2(0.0f, 4.0f), Vec2(144.0f, 44.0f));
    nameText.settings.wrap = true;
    item.nameText = nameText;
    item.timeText = Line(block, "00:00.000", 20.0f, Vec2(0.0f, 48.0f), Vec2(144.0f, 24.0f));
    item.levelText = Line(block, "", 18.0f, Vec2(0.0f, 72.0f), Vec2(144.0f, 22.0f));
    static const eng::Rgba8 kMedals[3] = {kPay, eng::PackRgba(0xD8, 0xE0, 0xEA),
                                          eng::PackRgba(0xE0, 0x8A, 0x4A)};
    eng::ui::Text& placeText =
        Line(block, std::to_string(number), 30.0f, Vec2(0.0f, 94.0f), Vec2(60.0f, 30.0f));
    // Place 1 takes the first colour; a number outside 1 to 3 would read past the table.
    placeText.color = kMedals[number - 1];
    return item;
}

// Builds an icon with an amount beside it and returns the amount's text for the menu to fill. The
// cells are 150 wide and stand 160 apart, so a longer amount shrinks rather than running into the
// next cell.
eng::ui::Text& RewardRow(eng::Object& card, const char* icon, float x) {
    eng::Object& cell = Node(card, "Reward");
    Place(cell, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(x, 10.0f), Vec2(150.0f, 56.0f));
    eng::ui::Image& image = Icon(cell, icon);
    Place(image.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.0f), Vec2(40.0f));
    eng::ui::Text& value = Label(cell, "+0", 26.0f, Surface::Paper, eng::ui::HAlign::Left);
    value.settings.autoShrink = true;
    value.settings.wrap = false;
    Stretch(value.GetObject(), Vec4(46.0f, 4.0f, 0.0f, 4.0f));
    return value;
}

} // namespace

MenuEventComplete& BuildMenuEventComplete(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Panel(layer, "MenuEventComplete");
    MenuEventComplete& menu = holder.AddComponent<MenuEventComplete>();
    eng::Object& panel = TopBarPanel(holder, menu, world);
    Backdrop(layer, panel);

    eng::Object& body = Node(panel, "Body");
    Place(body, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 44.0f), Vec2(kWidth, 800.0f));
    eng::ui::Image& trophy = Icon(body, "event_trophy.svg");
    Place(trophy.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(-150.0f, 0.0f), Vec2(56.0f));
    Line(body, "Race Complete", 44.0f, Vec2(20.0f, 0.0f), Vec2(300.0f, 56.0f));

    eng::Object& stages = layer.GetScene().CreateObject("EventPodiumStages");
    // The menu gets the common parent and one holder for each layout, so it can switch all the
    // podium stages at once or just one layout's.
    menu.renderCamHolder = stages;
    eng::Object& winnerCameras = stages.GetScene().CreateObject("renderCamWinnerHolder", &stages);
    eng::Object& loserCameras = stages.GetScene().CreateObject("renderCamLoserHolder", &stages);
    menu.renderCamWinnerHolder = winnerCameras;
    menu.renderCamLoserHolder = loserCameras;
    // Switched off before the previews are hung below it, so they stay off until the menu turns
    // the parent on.
    stages.SetActive(false);

    // The podium: second at the left, first raised in the middle, third at the right.
    for (int layout = 0; layout < 2; ++layout) {
        eng::Object& podium = Node(body, layout == 0 ? "winnerHolder" : "loserHolder");
        Place(podium, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 64.0f), Vec2(kWidth, 350.0f));
        eng::Object& cameras = layout == 0 ? winnerCameras : loserCameras;
        // The lower places start further down but have lower steps, so all three end nearly level:
        // 184 + 160 = 344, 20 + 184 + 140 = 344 and 36 + 184 + 126 = 346.
        MenuEventComplete::PodiumItem first =
            PodiumPlace(podium, cameras, "FirstPlace", Vec2(0.0f, 0.0f), 160.0f, 1);
        MenuEventComplete::PodiumItem second =
            PodiumPlace(podium, cameras, "SecondPlace", Vec2(-166.0f, 20.0f), 140.0f, 2);
        MenuEventComplete::PodiumItem third =
            PodiumPlace(podium, cameras, "ThirdPlace", Vec2(166.0f, 36.0f), 126.0f, 3);
        if (layout == 0) {
            menu.winnerHolder = podium;
            menu.winnerFirstPlace = first;
            menu.winnerSecondPlace = second;
            menu.winnerThirdPlace = third;
        } else {
            menu.loserHolder = podium;
            menu.loserFirstPlace = first;
            menu.loserSecondPlace = second;
            menu.loserThirdPlace = third;
        }
        podium.SetActive(false);
    }

    // The player's own place, when it is not on the podium.
    eng::Object& loserHolder = *menu.loserHolder.Get();
    eng::Object& mine = Card(loserHolder);
    // Hangs just below the podium's own 350 but is still its child, so it shows and hides with the
    // loser's layout. On the body it ends at 64 + 352 + 96 = 512, above the rewards at 520.
    Place(mine, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 352.0f), Vec2(kWidth, 96.0f));
    eng::ui::Text& position = Label(mine, "4", 44.0f, Surface::Paper);
    position.settings.autoShrink = true;
    Place(position.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(14.0f, 0.0f), Vec2(80.0f, 64.0f));
    menu.loserPositionText = position;
    eng::ui::RawImage& myPicture = Picture(mine, Vec2(0.0f, 0.0f), Vec2(140.0f, 4.0f), Vec2(70.0f, 88.0f));
    // Under the loser's cameras, so this stage runs only with the layout that shows its picture.
    menu.loserYourPlace.characterObject = PreviewCamera(loserCameras, myPicture, 70.0f / 88.0f);
    menu.loserYourPlace.characterHolder = myPicture.GetObject();
    eng::ui::Text& myName =
        Line(mine, "ME", 26.0f, Vec2(80.0f, 10.0f), Vec2(200.0f, 34.0f), eng::ui::HAlign::Left);
    menu.loserYourPlace.nameText = myName;
    menu.loserYourPlace.timeText =
        Line(mine, "", 22.0f, Vec2(80.0f, 50.0f), Vec2(200.0f, 30.0f), eng::ui::HAlign::Left, Surface::Paper);
    menu.loserYourPlace.levelText = Line(mine, "", 20.0f, Vec2(200.0f, 30.0f), Vec2(80.0f, 30.0f),
                                         eng::ui::HAlign::Right, Surface::Paper);
    // The podium itself sits higher for the loser's layout so the own place fits under it.

    // The rewards.
    eng::Object& rewards = Card(body);
    // Child of the body and not of a podium, so both layouts share it.
    Place(rewards, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 520.0f), Vec2(kWidth, 76.0f));
    menu.coinsEarnedText = RewardRow(rewards, "coin.svg", -160.0f);
    menu.xpEarnedText = RewardRow(rewards, "xp.svg", 0.0f);
    menu.tokensEarnedText = RewardRow(rewards, "token.svg", 160.0f);

    eng::ui::Button& coinsPromo =
        BigButton(body, "coinsPromoButton", kVideo, "Double coins", "video.svg", 30.0f);
    Place(coinsPromo.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 610.0f),
          Vec2(330.0f, 76.0f));
    menu.coinsPromoButton = coinsPromo;
    eng::ui::Button& tokensPromo =
        BigButton(body, "tokensPromoButton", kVideo, "Double tokens", "video.svg", 30.0f);
    // Exactly where the coins button is. Both are built active, so the menu has to choose which of
    // the two is seen.
    Place(tokensPromo.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 610.0f),
          Vec2(330.0f, 76.0f));
    menu.tokensPromoButton = tokensPromo;

    eng::ui::Button& shop = IconButton(body, "shopButton", kNavigate, "shop.svg", "Shop");
    // The row along the bottom fills the width with gaps of 10: shop 0 to 110, exit 120 to 230 and
    // race again 240 to 500.
    Place(shop.GetObject(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(0.0f, 0.0f), Vec2(110.0f, 96.0f));
    menu.shopButton = shop;
    eng::ui::Button& exit = IconButton(body, "exitButton", kNavigate, "back.svg", "Exit");
    Place(exit.GetObject(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(120.0f, 0.0f), Vec2(110.0f, 96.0f));
    menu.exitButton = exit;
    eng::ui::Button& again = BigButton(body, "continueButton", kGo, "RACE AGAIN", "", 34.0f);
    Place(again.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(0.0f, 0.0f), Vec2(260.0f, 96.0f));
    menu.continueButton = again;

    // After the very first event: the way back to the hub, over the row of ways on.
    eng::Object& tutorial = Card(body);
    tutorial.SetName("tutorialExitHolder");
    // Made after the three buttons and a little larger than their row, 4 at each side and 8 above
    // and below, so it covers them all and leaves its own button as the way on.
    Place(tutorial, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, 8.0f), Vec2(kWidth + 8.0f, 112.0f));
    eng::ui::Text& hint = Label(tutorial, "Your first event is complete!", 26.0f, Surface::Paper);
    hint.settings.autoShrink = true;
    hint.settings.wrap = true;
    Place(hint.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(16.0f, 0.0f), Vec2(210.0f, 88.0f));
    eng::ui::Button& tutorialExit = BigButton(tutorial, "tutorialExitButton", kGo, "CONTINUE", "", 34.0f);
    Place(tutorialExit.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-12.0f, 0.0f),
          Vec2(256.0f, 88.0f));
    menu.tutorialExitButton = tutorialExit;
    tutorial.SetActive(false);
    menu.tutorialExitHolder = tutorial;

    // Where the hub's event button stands: the closing animation flies there.
    eng::Object& target = Node(panel, "mainMenuEventButtonTrans");
    Place(target, Vec2(1.0f, 0.0f), Vec2(0.5f, 0.5f), Vec2(-70.0f, 300.0f), Vec2(10.0f));
    menu.mainMenuEventButtonTrans = target;

    panel.SetActive(false);
    return menu;
}

} // namespace fq
