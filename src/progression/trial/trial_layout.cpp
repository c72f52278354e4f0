/*
 * Builds the object trees of the trial's two screens and wires their widgets into the menu
 * components. Each builder makes a holder with the menu on it and an inner panel with the visible
 * parts, fills in the menu's world, top bar and widget handles, and returns the menu with its
 * panel inactive. The handles set here are the ones the menu's Start subscribes to and its Show
 * writes to, so a widget left unwired simply stays silent. Shared helpers make the preview
 * picture, its camera and the result rows. Positions are in canvas units, with y growing downwards
 * from the top.
 */
#include "progression/trial/trial_layout.h"

#include "engine/render/camera.h"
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
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/items/item_select_scrolling.h"
#include "menus/items/render_tex_cam_manager.h"
#include "progression/trial/menu_trial.h"

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

// Width of the offer's card and of the closing screen's body; rows and texts derive theirs from
// it, for instance 470 - 40 = 430 for a result row.
constexpr float kWidth = 470.0f;

// A camera of its own draws the trial character into `picture`, from a stage far from the
// other previews.
RenderTexCamManager& TrialCamera(eng::Scene& scene, eng::ui::RawImage& picture, const char* name,
                                 float depth) {
    // The aspect of 0.8 has to match the pictures the camera draws into, or the character would
    // look stretched: 320 by 400 on the offer and 224 by 280 on the closing screen are both 0.8.
    // `depth` becomes the stage's y, and the two callers pass different values so that neither
    // camera stands on the other's stage.
    return BuildPreviewCamera(scene, picture,
                              {.stageName = name,
                               .stagePosition = eng::Vec3(0.0f, depth, 0.0f),
                               .cameraName = "TrialCamera",
                               .cameraPosition = eng::Vec3(0.0f, 1.05f, -5.3f),
                               .cameraEuler = eng::Vec3(4.0f, 0.0f, 0.0f),
                               .aspect = 0.8f});
}

eng::ui::RawImage& Picture(eng::Object& parent, Vec2 position, Vec2 size) {
    eng::Object& picture = Node(parent, "CharacterPicture");
    Place(picture, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), position, size);
    eng::ui::RawImage& image = picture.AddComponent<eng::ui::RawImage>();
    // The picture takes no touches, so it cannot swallow a press meant for something beneath it.
    image.raycastTarget = false;
    return image;
}

// One line of the results: an icon, a name and the value at the right.
eng::ui::Text& ResultRow(eng::Object& card, const char* icon, const char* title, float y) {
    // Rows are 60 high and the caller steps them by 70, which leaves gaps of 10. The icon ends at
    // 10 + 42 = 52, and the name starts at 64.
    eng::Object& row = eng::ui::theme::Slot(card);
    Place(row, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, y), Vec2(kWidth - 40.0f, 60.0f));
    eng::ui::Image& image = Icon(row, icon);
    image.preserveAspect = true;
    Place(image.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(10.0f, 0.0f), Vec2(42.0f));
    eng::ui::Text& name = Label(row, title, 28.0f, Surface::World, eng::ui::HAlign::Left);
    Stretch(name.GetObject(), Vec4(64.0f, 6.0f, 200.0f, 6.0f));
    eng::ui::Text& value = Label(row, "0", 30.0f, Surface::World, eng::ui::HAlign::Right);
    // Long figures shrink to fit the space at the right. The "0" stays only until the menu's Show
    // writes the real value through the returned text.
    value.settings.autoShrink = true;
    Stretch(value.GetObject(), Vec4(200.0f, 6.0f, 14.0f, 6.0f));
    return value;
}

} // namespace

// The menu component goes on the holder and not on the panel, so switching the panel off hides the
// popup while the component's own object stays active.
MenuTrialCharacter& BuildMenuTrialCharacter(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Panel(layer, "MenuTrialCharacter");
    MenuTrialCharacter& menu = holder.AddComponent<MenuTrialCharacter>();
    eng::Object& panel = Panel(holder, "Panel");
    menu.world = &world;
    menu.topBar = world.topBar;
    menu.Panel = panel;
    // The alpha of 0xB0 is 176 of 255, about 69 percent, so the screen beneath shows faintly
    // through the popup's surround.
    panel.AddComponent<eng::ui::Image>().color = eng::PackRgba(0x10, 0x16, 0x38, 0xB0);

    eng::Object& card = Card(panel);
    // The card's 720 units are shared out from the top: title 20 to 78, pitch 80 to 144, stage 152
    // to 552. The try button hangs from the bottom edge and covers 596 to 692. A taller part has
    // to take its room from the gaps between these.
    Place(card, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 10.0f), Vec2(kWidth, 720.0f));
    eng::ui::Text& title = Label(card, "Try Armstrong!", 48.0f, Surface::Paper);
    title.settings.autoShrink = true;
    Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 20.0f),
          Vec2(kWidth - 40.0f, 58.0f));
    eng::ui::Text& pitch =
        Label(card, "Run once with his hoverboard and gun, free for a video", 24.0f, Surface::Paper);
    pitch.settings.wrap = true;
    pitch.settings.autoShrink = true;
    Place(pitch.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 80.0f),
          Vec2(kWidth - 60.0f, 64.0f));

    eng::Object& stage = eng::ui::theme::Slot(card);
    Place(stage, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 152.0f), Vec2(kWidth - 40.0f, 400.0f));
    // The character stands in a burst of blue rays, as the item-unlocked popups show theirs.
    eng::Object& rays = Node(stage, "Rays");
    Stretch(rays, Vec4(6.0f));
    eng::ui::Image& raysImage = rays.AddComponent<eng::ui::Image>();
    raysImage.raycastTarget = false;
    // The sprite is added to the atlas of the canvas above the layer. With no canvas there, the
    // rays image is left without a sprite and the rest of the popup is still built.
    if (eng::ui::Canvas* canvas = layer.GetComponentInParent<eng::ui::Canvas>())
        raysImage.SetSprite(canvas->Resources().Sprites().Add(RaysBackdrop(108, 96, 0.55f)));
    eng::ui::RawImage& picture = Picture(stage, Vec2(0.0f, 0.0f), Vec2(320.0f, 400.0f));
    menu.renderCamManager = TrialCamera(layer.GetScene(), picture, "TrialOfferStage", -450.0f);

    eng::ui::Button& tryButton = BigButton(card, "tryButton", kVideo, "Try", "video.svg", 40.0f);
    Place(tryButton.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -28.0f), Vec2(300.0f, 96.0f));
    menu.tryButton = tryButton;

    eng::ui::Button& close = IconButton(card, "closeButton", kWarn, "close.svg", "");
    // The pivot is the button's centre, 16 in from the card's top right corner, so the 72-wide
    // button sticks out by 36 - 16 = 20 on both sides of that corner.
    Place(close.GetObject(), Vec2(1.0f, 0.0f), Vec2(0.5f, 0.5f), Vec2(-16.0f, 16.0f), Vec2(72.0f));
    menu.closeButton = close;

    panel.SetActive(false);
    return menu;
}

// The same holder and panel arrangement as the offer, but the rays fill the whole panel and the
// contents sit in a body of fixed size instead of a card.
MenuTrialComplete& BuildMenuTrialComplete(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Panel(layer, "MenuTrialComplete");
    MenuTrialComplete& menu = holder.AddComponent<MenuTrialComplete>();
    eng::Object& panel = Panel(holder, "Panel");
    menu.world = &world;
    menu.topBar = world.topBar;
    menu.Panel = panel;
    eng::ui::Image& rays = panel.AddComponent<eng::ui::Image>();
    if (eng::ui::Canvas* canvas = layer.GetComponentInParent<eng::ui::Canvas>())
        rays.SetSprite(canvas->Resources().Sprites().Add(RaysBackdrop(108, 192, 0.2f)));

    eng::Object& body = Node(panel, "Body");
    // Down the body's 780 units come the title to 64, the picture from 64 to 344, the banner from
    // 300 to 350, the results card from 362 to 598, the sale line from 610 to 646 and the buy
    // button from 670 to 760. The banner lies over the picture's lowest 44 units, so nothing has
    // to move when it is switched off.
    Place(body, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 20.0f), Vec2(kWidth, 780.0f));
    // Narrow enough to keep clear of the close button at the top right.
    eng::ui::Text& title = Label(body, "Trial Complete", 54.0f);
    title.settings.autoShrink = true;
    Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 0.0f), Vec2(330.0f, 64.0f));

    eng::ui::RawImage& picture = Picture(body, Vec2(0.0f, 64.0f), Vec2(224.0f, 280.0f));
    menu.renderCamManager = TrialCamera(layer.GetScene(), picture, "TrialCompleteStage", -500.0f);

    eng::Object& banner = Node(body, "highscoreBanner");
    Place(banner, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 300.0f), Vec2(320.0f, 50.0f));
    banner.AddComponent<eng::ui::Image>().SetBox(ButtonBox(kPay, 25.0f));
    eng::ui::Text& best = Label(banner, "New High Score!", 30.0f);
    Stretch(best.GetObject());
    menu.highscoreBanner = banner;

    eng::Object& card = Card(body);
    Place(card, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 362.0f), Vec2(kWidth, 236.0f));
    // The last row ends at 160 + 60 = 220, inside the card's height of 236; a fourth row would
    // need a taller card.
    menu.scoreText = ResultRow(card, "trophy.svg", "Score", 20.0f);
    menu.coinsText = ResultRow(card, "coin.svg", "Coins", 90.0f);
    menu.xpText = ResultRow(card, "xp.svg", "XP", 160.0f);

    eng::ui::Text& offer = Label(body, "Keep Armstrong, his board and gun", 26.0f);
    offer.settings.autoShrink = true;
    Place(offer.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 610.0f), Vec2(kWidth, 36.0f));
    eng::ui::Button& buy = BigButton(body, "purchaseButton", kPay, "Buy", "", 38.0f);
    Place(buy.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -20.0f), Vec2(260.0f, 90.0f));
    menu.purchaseButton = buy;
    // The button's own caption doubles as the price text: Show replaces "Buy" with the store's
    // price when the bundle is known.
    if (eng::ui::Text* price = buy.GetObject().GetComponentInChildren<eng::ui::Text>(true))
        menu.purchasePriceText = *price;

    // Hung on the panel and not the body, so it keeps to the screen's corner whatever the body's
    // size.
    eng::ui::Button& close = IconButton(panel, "closeButton", kWarn, "close.svg", "");
    Place(close.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-20.0f, 110.0f), Vec2(80.0f));
    menu.closeButton = close;

    panel.SetActive(false);
    return menu;
}

} // namespace fq
