/*
 * Builds the widget trees of the reward and celebration screens and stores references to their
 * parts in the screen components, which drive them later. A screen's builder stretches a holder
 * over the layer, adds the component to it, hangs the visible parts under an ink panel and leaves
 * that panel inactive. Helpers in the unnamed namespace supply the pieces the screens share, down
 * to a whole template for the item popups. In the layout numbers y grows downwards, and anchors
 * and pivots run from 0 at the left or top to 1 at the right or bottom.
 */
#include "progression/rewards/rewards_layout.h"

#include "engine/core/image.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image/sprite_atlas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/backdrop.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/raw_image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/effects/animation_hooks.h"
#include "menus/effects/effect_parts.h"
#include "menus/items/item_select_scrolling.h"
#include "menus/items/render_tex_cam_manager.h"
#include "menus/widgets/star_row.h"
#include "progression/rewards/celebration_parts.h"
#include "progression/rewards/in_game_notification_manager.h"
#include "progression/rewards/menu_highscore_panel.h"
#include "progression/rewards/menu_item_unlocked.h"
#include "progression/rewards/menu_level_rewards.h"
#include "progression/rewards/menu_level_up_panel.h"
#include "progression/rewards/menu_weapon_onboarding_choice.h"
#include "progression/rewards/ui_confetti.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec3;
using eng::Vec4;

// Width over height of the popups' preview. It has to match the 420 by 420 picture in
// BuildItemPopup, or the model would look stretched.
constexpr float kPreviewAspect = 1.0f;

// Searches upwards for the canvas, so the object must already hang under one. The result is null
// otherwise, and Picture then leaves its image without a sprite.
eng::ui::UiResources* ResourcesOf(eng::Object& layer) {
    eng::ui::Canvas* canvas = layer.GetComponentInParent<eng::ui::Canvas>();
    return canvas ? &canvas->Resources() : nullptr;
}

// A celebration's panel under the screen's holder: ink that blocks the touches below, under rays
// turning about a point `raysY` (0 top .. 1 bottom) down; the screen is set up for it.
eng::Object& InkPanel(eng::Object& holder, IMenu& screen, MenuWorld& world, float raysY) {
    screen.world = &world;
    eng::Object& panel = Panel(holder, "Panel");
    screen.Panel = panel;
    // The OR sets the alpha byte to 255, which makes the ink fully opaque.
    panel.AddComponent<eng::ui::Image>().color = 0xFF000000u | kInk;
    RaysPanel(panel, ResourcesOf(holder), raysY);
    return panel;
}

// Thin beams turning about the middle: the burst behind a level or a trophy.
eng::Image BurstTexels(int size, int beams) {
    // Works texel by texel in polar terms: the angle decides whether a texel lies in a beam, the
    // radius how far the beam has faded.
    eng::Image image(size, size);
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Maps texel centres to the range -1 to 1. The half texel keeps the picture symmetric:
            // at size 256 the first column gives -0.996 and the last 0.996.
            const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            // The cosine peaks once for each 2π of `a`, so a full turn holds half as many bright
            // beams as `beams` says: 16 gives 8 beams with 8 gaps. An even number lets the pattern
            // run on smoothly at the left, where atan2 jumps from π to -π.
            const float a = std::atan2(dy, dx) * static_cast<float>(beams) * 0.5f;
            // A soft edge of a few texels, so the beams stay smooth when drawn large.
            const float beam = std::clamp((std::cos(a) - 0.45f) * 6.0f, 0.0f, 1.0f);
            // Reaches zero on the circle that touches the square's sides. The corners lie beyond
            // it and are clamped to zero, so the square's outline does not show while the burst
            // turns.
            const float fade = std::clamp(1.0f - r, 0.0f, 1.0f);
            uint8_t* p = image.At(x, y);
            // White texels let the image's own colour do the tinting, and clear texels that are
            // white too leave no dark fringe when the picture is filtered.
            p[0] = p[1] = p[2] = 0xFF;
            // The peak is 170 of 255, so even the middle of a beam is only about two thirds
            // opaque.
            p[3] = static_cast<uint8_t>(beam * fade * 170.0f);
        }
    return image;
}

// Makes a decorative image from generated texels, which are added to the canvas's sprite atlas.
// Every call adds a new sprite, so this belongs in building a screen and not in showing it.
eng::ui::Image& Picture(eng::Object& parent, const char* name, eng::ui::UiResources* resources,
                        const eng::Image& texels, eng::Rgba8 colour) {
    eng::Object& o = Node(parent, name);
    eng::ui::Image& image = o.AddComponent<eng::ui::Image>();
    if (resources)
        image.SetSprite(resources->Sprites().Add(texels));
    image.color = colour;
    // Decoration must not catch taps meant for a button it overlaps.
    image.raycastTarget = false;
    return image;
}

// Hangs a one-piece heading from the top middle of its parent, `top` units down. Text too long for
// the width shrinks to no less than half its size: a 54 unit title stops at 27.
eng::ui::Text& Title(eng::Object& parent, const std::string& text, float size, float top, float height,
                     float width = 500.0f) {
    eng::ui::Text& label = Label(parent, text, size);
    label.settings.autoShrink = true;
    label.settings.minSize = size * 0.5f;
    Place(label.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, top), Vec2(width, height));
    return label;
}

// A camera of its own, at a stage far from every other preview, draws one model copy into
// `picture`.
RenderTexCamManager& PreviewCamera(eng::Scene& scene, const char* name, Vec3 stagePosition,
                                   eng::ui::RawImage& picture, float aspect) {
    // The far clip of 20 is shorter than the 60 units between the stages used below, so as built a
    // camera does not reach the model on the next stage.
    return BuildPreviewCamera(scene, picture,
                              {.stageName = name,
                               .stagePosition = stagePosition,
                               .nearClip = 0.1f,
                               .farClip = 20.0f,
                               .aspect = aspect});
}

// A transparent button over a part of the screen: taps anywhere on it count.
eng::ui::Button& TapArea(eng::Object& parent, const char* fieldName) {
    eng::Object& o = Node(parent, fieldName);
    // The alpha is zero, so nothing is drawn, but the image is still there to take the taps; its
    // raycastTarget is left as it is for that reason.
    o.AddComponent<eng::ui::Image>().color = 0x00FFFFFFu;
    eng::ui::Button& button = o.AddComponent<eng::ui::Button>();
    button.fieldName = fieldName;
    button.sinkDistance = 0.0f;
    return button;
}

// One reward: an icon with its amount under it. Over the world the icon sits on a slot; on a
// paper card it stands on the card itself, as pictures do, so icons and pictures read alike.
void RewardSlot(eng::Object& parent, const char* name, float x, float width, eng::Ref<eng::Object>* holder,
                eng::Ref<eng::ui::Image>* icon, eng::Ref<eng::ui::Text>* amount, Surface surface) {
    eng::Object& slot = Node(parent, name);
    // The slot is a square box with 44 units under it for the amount: a width of 90 makes it 134
    // high, and 104 makes it 148. Rows that hold slots are sized to fit this.
    Place(slot, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(x, 0.0f), Vec2(width, width + 44.0f));
    const bool onPaper = surface == Surface::Paper;
    eng::Object& box = onPaper ? Node(slot, "Spot") : Slot(slot);
    Place(box, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f), Vec2(width));
    // The coin is a placeholder, as is the empty amount below; the owning screen puts in the real
    // reward through the references handed out at the end.
    eng::ui::Image& picture = Icon(box, "coin.svg");
    picture.preserveAspect = true;
    // The margin scales with the slot. At width 104 it is about 6 units a side on paper and about
    // 17 inside a slot box, whose frame needs the room.
    Stretch(picture.GetObject(), Vec4(width * (onPaper ? 0.06f : 0.16f)));
    eng::ui::Text& label = Label(slot, "", 30.0f, surface);
    label.settings.autoShrink = true;
    label.settings.minSize = 14.0f;
    // The label is 20 units wider than the box, so neighbouring slots have to stand further apart
    // than that. The rows here do: 104 wide slots are 145 apart, 90 wide ones 130.
    Place(label.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f), Vec2(width + 20.0f, 44.0f));
    // `holder` may be null when the screen has no use for the slot as a whole. `icon` and `amount`
    // are written without a check and must be given.
    if (holder)
        *holder = slot;
    *icon = picture;
    *amount = label;
}

// The family's layout, shared by the four popups: rays, the title, the preview, the name, the
// stars, play and close.
void BuildItemPopup(eng::Object& holder, ItemUnlockedPopup& popup, MenuWorld& world, const char* title,
                    const char* stageName, Vec3 stagePosition) {
    // With the top bar off, the close button can sit near the top edge, at 24, and ends at 96; the
    // title starts just under it at 104.
    popup.showTopBar = false;
    eng::ui::UiResources* resources = ResourcesOf(holder);
    eng::Object& panel = InkPanel(holder, popup, world, 0.38f);

    eng::Object& top = Node(panel, "titleObject");
    // Below the close button, which would otherwise cover the end of a long title.
    Place(top, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 104.0f), Vec2(520.0f, 120.0f));
    // Both lines of the title hang in one node, so the popup can show, hide or move them together
    // through `titleObject`.
    eng::ui::Text& heading = Title(top, title, 58.0f, 0.0f, 74.0f);
    heading.color = kPay;
    Title(top, "UNLOCKED!", 40.0f, 70.0f, 50.0f);
    popup.titleObject = top;

    // The preview, in the middle, over a glow.
    eng::Object& middle = Node(panel, "Preview");
    // The insets keep the preview between the other blocks: the title block ends at 104 + 120 =
    // 224, above the 230 here, and the bottom block is 330 high. Change them together.
    Stretch(middle, Vec4(0.0f, 230.0f, 0.0f, 330.0f));
    eng::ui::Image& glow = Picture(middle, "Glow", resources, GlowSpot(64, 220.0f), kXp);
    // The glow is 100 units wider than the picture, so it shows as a rim round the preview.
    Place(glow.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(520.0f));
    eng::Object& square = Node(middle, "Picture");
    Place(square, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(420.0f));
    eng::ui::RawImage& picture = square.AddComponent<eng::ui::RawImage>();
    picture.raycastTarget = false;
    // The camera draws into `picture`, so the picture has to exist first. The popup keeps the
    // camera's manager, through which it can change the model shown.
    popup.renderManager =
        &PreviewCamera(holder.GetScene(), stageName, stagePosition, picture, kPreviewAspect);

    eng::Object& bottom = Node(panel, "Bottom");
    // From the top of this block: the name takes 0 to 66, the stars start at 74, and the play
    // button fills 190 to 290, leaving 40 units below it.
    Place(bottom, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f), Vec2(540.0f, 330.0f));
    eng::ui::Text& name = Title(bottom, "", 52.0f, 0.0f, 66.0f, 500.0f);
    popup.nameLabel = name;
    StarRow stars = Stars(bottom, 74.0f, {});
    // The filled stars, their backs and the empty ones are handed over as separate arrays, so the
    // popup can set the row for whichever item it shows.
    popup.abilityStarsArray = stars.filled;
    popup.abilityStarsBackArray = stars.backs;
    popup.abilityStarsInactiveArray = stars.empty;
    eng::ui::Button& play = BigButton(bottom, "playButton", kGo, "PLAY", "", 48.0f);
    Place(play.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -40.0f), Vec2(300.0f, 100.0f));
    popup.playButton = play;
    eng::ui::Button& close = CloseButton(panel);
    Place(close.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-18.0f, 24.0f), Vec2(72.0f));
    popup.closeButton = close;
    // Just the panel is switched off. The popup component sits on the holder, which stays active
    // and can be asked to show itself.
    panel.SetActive(false);
}

// Adds the concrete popup to a holder of its own and fills in the shared layout. T must derive
// from ItemUnlockedPopup, since BuildItemPopup takes it by that base; the caller still gets the
// concrete type back.
template <class T>
T& ItemPopup(eng::Object& layer, MenuWorld& world, const char* name, const char* title, const char* stage,
             Vec3 stagePosition) {
    eng::Object& holder = Node(layer, name);
    Stretch(holder);
    T& popup = holder.AddComponent<T>();
    BuildItemPopup(holder, popup, world, title, stage, stagePosition);
    return popup;
}

} // namespace

// --- notifications ---

InGameNotificationManager& BuildInGameNotificationManager(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Node(layer, "InGameNotificationManager");
    Stretch(holder);
    InGameNotificationManager& manager = holder.AddComponent<InGameNotificationManager>();
    manager.world = &world;

    // The banner: a paper card in a strip of its own, above the strip's top edge (and clipped
    // away) until it drops. The manager places the strip clear of the bar's and the HUD's items.
    eng::Object& lane = Node(holder, "NotificationLane");
    lane.AddComponent<eng::ui::RectMask>();
    // Dereferenced without a check: this relies on Node giving its objects a RectTransform.
    eng::ui::RectTransform& laneRect = *lane.GetComponent<eng::ui::RectTransform>();
    manager.notificationLane = laneRect;
    eng::Object& banner = Node(lane, "Notification");
    eng::ui::RectTransform& bannerRect = *banner.GetComponent<eng::ui::RectTransform>();
    // The anchors span the lane's top edge and the pivot is the banner's top middle, so the banner
    // follows the lane's width and its y is measured from that edge.
    bannerRect.anchorMin = Vec2(0.0f, 0.0f);
    bannerRect.anchorMax = Vec2(1.0f, 0.0f);
    bannerRect.pivot = Vec2(0.5f, 0.0f);
    // The y is negated because a negative y lies above the lane's top edge here, where the mask
    // hides the banner.
    bannerRect.anchoredPosition = Vec2(InGameNotificationManager::origNotificationPos.x,
                                       -InGameNotificationManager::origNotificationPos.y);
    // With anchors at both sides, the x of sizeDelta is added to the lane's width; 0 means exactly
    // as wide.
    bannerRect.sizeDelta = Vec2(0.0f, 124.0f);
    eng::Object& card = Card(banner);
    // The 8 unit inset at the top leaves a card of 116 units. The title at 10 to 48 and the
    // description at 50 to 110 have to fit into that.
    Stretch(card, Vec4(0.0f, 8.0f, 0.0f, 0.0f));
    eng::Object& iconBox = Slot(card);
    Place(iconBox, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(12.0f, 0.0f), Vec2(72.0f));
    eng::ui::Image& icon = Icon(iconBox, "trophy.svg");
    icon.preserveAspect = true;
    Stretch(icon.GetObject(), Vec4(10.0f));
    // Both texts take the card's width right of the icon.
    auto beside = [](eng::ui::Text& text, float top, float height) {
        eng::ui::RectTransform& rt = *text.GetObject().GetComponent<eng::ui::RectTransform>();
        rt.anchorMin = Vec2(0.0f, 0.0f);
        rt.anchorMax = Vec2(1.0f, 0.0f);
        rt.pivot = Vec2(0.0f, 0.0f);
        // 96 is the icon's left margin of 12, its width of 72 and another 12 of space.
        rt.anchoredPosition = Vec2(96.0f, top);
        // Takes off the 96 units on the left and a 12 unit margin on the right: on a card 400 wide
        // the text gets 292.
        rt.sizeDelta = Vec2(-108.0f, height);
    };
    eng::ui::Text& title = Label(card, "", 28.0f, Surface::Paper, eng::ui::HAlign::Left);
    title.settings.autoShrink = true;
    title.settings.minSize = 16.0f;
    beside(title, 10.0f, 38.0f);
    eng::ui::Text& description = Label(card, "", 20.0f, Surface::Paper, eng::ui::HAlign::Left);
    // Wraps first and also shrinks, down to 13, so a longer description still has to fit the 60
    // units of height.
    description.settings.wrap = true;
    description.settings.autoShrink = true;
    description.settings.minSize = 13.0f;
    beside(description, 50.0f, 60.0f);
    banner.SetActive(false);
    manager.notificationObject = banner;
    manager.notificationRect = bannerRect;
    manager.notificationImage = icon;
    manager.notificationTitle = title;
    manager.notificationDescription = description;

    // The level-up box: the new level on its star with an arrow, and the three rewards.
    eng::Object& box = Node(holder, "LevelUpMessage");
    // The level-up box hangs from the holder and not from the lane, so the banner's mask does not
    // clip it.
    Place(box, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 150.0f), Vec2(440.0f, 250.0f));
    eng::Object& boxCard = Card(box);
    Stretch(boxCard);
    eng::ui::Text& heading = Label(boxCard, "LEVEL UP!", 36.0f, Surface::Paper, eng::ui::HAlign::Left);
    Place(heading.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(136.0f, 18.0f), Vec2(280.0f, 46.0f));
    eng::Object& star = Node(boxCard, "LevelStar");
    Place(star, Vec2(0.0f), Vec2(0.0f), Vec2(18.0f, 10.0f), Vec2(90.0f));
    Stretch(Icon(star, "level.svg").GetObject());
    eng::ui::Text& level = Label(star, "", 34.0f);
    Stretch(level.GetObject(), Vec4(0.0f, 6.0f, 0.0f, 0.0f));
    manager.levelUpLevelText = level;
    eng::Object& arrowRoom = Node(boxCard, "ArrowRoom");
    // Spans 92 to 126 across, so it overlaps the star's right side and ends short of the heading
    // at 136.
    Place(arrowRoom, Vec2(0.0f), Vec2(0.0f), Vec2(92.0f, 18.0f), Vec2(34.0f, 40.0f));
    eng::Object& arrow = Node(arrowRoom, "Arrow");
    // The manager gets the inner rectangle. Moving it shifts the arrow within its room, which
    // stays put beside the star.
    eng::ui::RectTransform& arrowRect = Place(arrow, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 26.0f), Vec2(34.0f));
    Stretch(Icon(arrow, "hud_arrow_up.svg").GetObject());
    manager.levelUpArrowHolder = arrowRect;
    eng::Object& rewards = Node(boxCard, "Rewards");
    Place(rewards, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -14.0f), Vec2(420.0f, 134.0f));
    // No holder is passed for these three slots: the manager can change icons and amounts but gets
    // no reference to a slot as a whole.
    RewardSlot(rewards, "Reward1", -130.0f, 90.0f, nullptr, &manager.levelUpReward1Icon,
               &manager.levelUpReward1Amount, Surface::Paper);
    RewardSlot(rewards, "Reward2", 0.0f, 90.0f, nullptr, &manager.levelUpReward2Icon,
               &manager.levelUpReward2Amount, Surface::Paper);
    RewardSlot(rewards, "Reward3", 130.0f, 90.0f, nullptr, &manager.levelUpReward3Icon,
               &manager.levelUpReward3Amount, Surface::Paper);
    // The banner and this box start hidden one by one, because the manager has no panel to switch
    // off for both.
    box.SetActive(false);
    manager.levelUpMessageBox = box;
    return manager;
}

NotificationManager& BuildNotificationManager(eng::Object& layer) {
    // A plain scene object under the layer, without the Node and Stretch used for the others: this
    // component is given no widgets and no world here.
    eng::Object& holder = layer.GetScene().CreateObject("NotificationManager", &layer);
    return holder.AddComponent<NotificationManager>();
}

// --- level up ---

MenuLevelUpPanel& BuildMenuLevelUpPanel(eng::Object& layer, MenuWorld& world) {
    eng::ui::UiResources* resources = ResourcesOf(layer);
    eng::Object& holder = Node(layer, "MenuLevelUpPanel");
    Stretch(holder);
    MenuLevelUpPanel& screen = holder.AddComponent<MenuLevelUpPanel>();
    // The top bar stays visible over this screen, so the content starts at 96.
    screen.showTopBar = true;
    eng::Object& panel = InkPanel(holder, screen, world, 0.3f);

    // The title's letters bob in a wave.
    eng::Object& titleRoom = Node(panel, "Title");
    Place(titleRoom, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 96.0f), Vec2(500.0f, 80.0f));
    WavyTitle(titleRoom, "LEVEL UP!", 64.0f).color = kPay;

    // The level on its star, the burst and the small stars behind it, the arrow beside it. The
    // badge rocks gently and the burst turns behind it.
    eng::Object& levelRoom = Node(panel, "Level");
    // The pivot is the badge's middle, so it rocks about its own centre. The room reaches from 210
    // to 470, clear of the title above it, which ends at 176, and the card below at 500.
    Place(levelRoom, Vec2(0.5f, 0.0f), Vec2(0.5f), Vec2(0.0f, 340.0f), Vec2(260.0f));
    // Acts on the whole room, so the burst, stars, number and arrow rock along with the badge.
    AddRock(levelRoom, 5.0f, 2.6f);
    eng::ui::Image& burst = Picture(levelRoom, "starburst", resources, BurstTexels(256, 16), kPay);
    // Much larger than the 260 unit badge, so that the beams reach out past the star in front of
    // them.
    Place(burst.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(460.0f));
    AddSpin(burst.GetObject(), 16.0f);
    screen.starburst = eng::Ref<eng::Object>(burst.GetObject());
    // The small stars twinkle in one by one each time the holder shows.
    eng::Object& miniHolder = Node(levelRoom, "miniStarsHolder");
    Stretch(miniHolder);
    eng::Object& mini = Node(miniHolder, "Sparkles");
    Stretch(mini);
    StaggeredParticles& stagger = miniHolder.AddComponent<StaggeredParticles>();
    stagger.stageStaggerGap = 0.2f;
    // A single stage: `mini` is the object that carries it, and the five stars are its particles,
    // started 0.14 apart.
    StaggeredParticles::Stage sparkles;
    sparkles.stage = eng::Ref<eng::Object>(mini);
    sparkles.staggeredStart = true;
    sparkles.staggerGapTime = 0.14f;
    // These are not positions in space: x and y are the offset from the badge's middle and z is
    // the star's size. The first entry is a 34 unit star, 150 to the left and 90 up.
    const Vec3 miniStars[] = {{-150.0f, -90.0f, 34.0f},
                              {150.0f, -70.0f, 28.0f},
                              {-130.0f, 110.0f, 26.0f},
                              {140.0f, 100.0f, 36.0f},
                              {0.0f, -150.0f, 24.0f}};
    for (const Vec3& s : miniStars) {
        eng::ui::Image& small = Icon(mini, "star.svg");
        Place(small.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(s.x, s.y), Vec2(s.z));
        // The stars start inactive, as does their parent below, so none is seen before the
        // staggered start turns it on.
        small.GetObject().SetActive(false);
        sparkles.particles.emplace_back(small.GetObject());
    }
    mini.SetActive(false);
    // Stages receives a copy, so the particle list has to be complete at this point; stars added
    // to `sparkles` later would be lost.
    stagger.Stages.push_back(sparkles);
    // The screen gets the outer node with the staggering component on it, not the inner one that
    // the stage switches.
    screen.miniStarsHolder = miniHolder;
    eng::ui::Image& star = Icon(levelRoom, "level.svg");
    Stretch(star.GetObject());
    eng::ui::Text& level = Label(levelRoom, "", 96.0f);
    level.settings.autoShrink = true;
    level.settings.minSize = 40.0f;
    Place(level.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 14.0f), Vec2(180.0f, 120.0f));
    screen.levelText = level;
    eng::Object& arrowRoom = Node(levelRoom, "ArrowRoom");
    // Anchored to the badge's top right corner but centred on its own pivot, so the arrow stands
    // half outside the badge.
    Place(arrowRoom, Vec2(1.0f, 0.0f), Vec2(0.5f), Vec2(10.0f, 40.0f), Vec2(72.0f));
    eng::Object& arrow = Node(arrowRoom, "arrowHolder");
    // As in the notification box, the screen moves the inner rectangle, here from 60 units below
    // the middle of its fixed room.
    screen.arrowHolderTransform = Place(arrow, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 60.0f), Vec2(72.0f));
    Stretch(Icon(arrow, "hud_arrow_up.svg").GetObject());

    // The three rewards on a card.
    eng::Object& card = Card(panel);
    Place(card, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 500.0f), Vec2(480.0f, 210.0f));
    eng::ui::Text& caption = Label(card, "Rewards", 30.0f, Surface::Paper);
    Place(caption.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 10.0f), Vec2(300.0f, 36.0f));
    eng::Object& row = Node(card, "Rewards");
    // The row's top lies at 210 - 12 - 150 = 48 on the card, just under the caption, which ends at
    // 46.
    Place(row, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -12.0f), Vec2(460.0f, 150.0f));
    // Both arrays run left to right and share the loop's index, so their order must stay the same.
    MenuLevelUpPanel::LevelUpReward* slots[3] = {&screen.rewardOne, &screen.rewardTwo, &screen.rewardThree};
    const char* names[3] = {"rewardOne", "rewardTwo", "rewardThree"};
    // The slots stand at x -145, 0 and 145. Unlike the notification box, this screen also gets the
    // slot objects, so it can treat a reward as a whole.
    for (int i = 0; i < 3; ++i)
        RewardSlot(row, names[i], -145.0f + 145.0f * static_cast<float>(i), 104.0f, &slots[i]->rewardHolder,
                   &slots[i]->rewardIcon, &slots[i]->rewardAmountText, Surface::Paper);

    // The offer, and the way out below it.
    eng::ui::Button& doubleUp =
        BigButton(panel, "coinsDoubleUpButton", kVideo, "Double coins", "video.svg", 36.0f);
    Place(doubleUp.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -126.0f), Vec2(340.0f, 92.0f));
    screen.coinsDoubleUpButton = doubleUp;
    eng::ui::Text& doubled = Label(panel, "Coins doubled!", 40.0f);
    doubled.color = kPay;
    // Lies over the same part of the screen as the offer's button, so the screen has to show one
    // or the other. Neither is hidden here.
    Place(doubled.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -170.0f), Vec2(400.0f, 56.0f));
    screen.coinsDoubledText = doubled;
    // One tap area serves both captions below, so the way on is the same button whichever caption
    // is showing.
    eng::ui::Button& tap = TapArea(panel, "tapToContinueButton");
    Place(tap.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -20.0f), Vec2(400.0f, 110.0f));
    screen.tapToContinueButton = tap;
    eng::ui::Text& tapText = Label(tap.GetObject(), "TAP TO CONTINUE", 40.0f);
    Stretch(tapText.GetObject());
    // Despite its name this refers to the large caption and not to the button: hiding it leaves
    // the tap area working.
    screen.continueButtonObject = eng::Ref<eng::Object>(tapText.GetObject());
    // Fills the same area as the large caption, so the two would print over each other if both
    // were shown. This one goes with the offer, which it declines.
    eng::ui::Text& smallText = Label(tap.GetObject(), "No thanks, tap to continue", 26.0f);
    Stretch(smallText.GetObject());
    screen.continueTextHolder = eng::Ref<eng::Object>(smallText.GetObject());
    panel.SetActive(false);
    return screen;
}

MenuLevelRewards& BuildMenuLevelRewards(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Node(layer, "MenuLevelRewards");
    Stretch(holder);
    MenuLevelRewards& screen = holder.AddComponent<MenuLevelRewards>();
    screen.showTopBar = true;
    eng::Object& panel = InkPanel(holder, screen, world, 0.2f);
    Title(panel, "Level Rewards", 54.0f, 96.0f, 70.0f, 320.0f); // clear of the close button

    // Describes a card by its texts and by pointers to the screen's fields it must fill, so one
    // loop can build the three cards. The pointers are used during this call only.
    struct Entry {
        const char* name;
        const char* title;
        MenuLevelRewards::RewardHolder* rewards;
        eng::Ref<eng::Object>* holder;
        eng::Ref<eng::ui::Text>* titleText;
    };
    // The first card's heading is fixed, so it has no title reference; the other two start empty
    // and get their text from the screen.
    const Entry entries[3] = {
        {"nextHolder", "Next Level", &screen.nextReward, &screen.nextHolder, nullptr},
        {"nextNextHolder", "", &screen.nextNextReward, &screen.nextNextHolder, &screen.nextNextTitleText},
        {"nextNextNextHolder", "", &screen.nextNextNextReward, &screen.nextNextNextHolder,
         &screen.nextNextNextTitleText}};
    for (int i = 0; i < 3; ++i) {
        const Entry& e = entries[i];
        eng::Object& card = Card(panel);
        card.SetName(e.name);
        // The cards are 236 apart and 222 high, which leaves gaps of 14: they start at 190, 426
        // and 662, and the last ends at 884.
        Place(card, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 190.0f + 236.0f * static_cast<float>(i)),
              Vec2(480.0f, 222.0f));
        eng::ui::Text& title = Label(card, e.title, 32.0f, Surface::Paper);
        Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 10.0f), Vec2(400.0f, 40.0f));
        if (e.titleText)
            *e.titleText = title;
        *e.holder = card;
        eng::Object& row = Node(card, "Rewards");
        // The row starts 222 - 12 - 150 = 60 units down the card, below the title, which ends at
        // 50.
        Place(row, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -12.0f), Vec2(460.0f, 150.0f));
        MenuLevelRewards::RewardHolder& r = *e.rewards;
        RewardSlot(row, "rewardOne", -145.0f, 104.0f, nullptr, &r.rewardOneIcon, &r.rewardOneAmount,
                   Surface::Paper);
        RewardSlot(row, "rewardTwo", 0.0f, 104.0f, nullptr, &r.rewardTwoIcon, &r.rewardTwoAmount,
                   Surface::Paper);
        RewardSlot(row, "rewardThree", 145.0f, 104.0f, nullptr, &r.rewardThreeIcon, &r.rewardThreeAmount,
                   Surface::Paper);
    }
    // Shown in place of the cards when no level is left. It lies where the first two cards are, so
    // the screen must hide those when it turns this on.
    eng::ui::Text& top =
        Title(panel, "Top level reached!\nNo more level rewards.", 40.0f, 300.0f, 120.0f, 460.0f);
    top.settings.wrap = true;
    screen.topLevelMessage = eng::Ref<eng::Object>(top.GetObject());
    top.GetObject().SetActive(false);

    eng::ui::Button& close = CloseButton(panel);
    // Set level with the title at 96, lower than in the item popups, because this screen keeps the
    // top bar.
    Place(close.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-18.0f, 96.0f), Vec2(72.0f));
    screen.closeButton = close;
    panel.SetActive(false);
    return screen;
}

// --- item-unlocked popups ---

MenuCharacterUnlocked& BuildMenuCharacterUnlocked(eng::Object& layer, MenuWorld& world) {
    // The stages for the four popups and the two gun pictures lie in a row at y -600, at x 60, 120
    // and so on to 360. A new preview needs a free place of its own, or two cameras would see the
    // same models.
    return ItemPopup<MenuCharacterUnlocked>(layer, world, "MenuCharacterUnlocked", "NEW CHARACTER",
                                            "CharacterUnlockedStage", Vec3(60.0f, -600.0f, 0.0f));
}

MenuHoverboardUnlocked& BuildMenuHoverboardUnlocked(eng::Object& layer, MenuWorld& world) {
    return ItemPopup<MenuHoverboardUnlocked>(layer, world, "MenuHoverboardUnlocked", "NEW HOVERBOARD",
                                             "HoverboardUnlockedStage", Vec3(120.0f, -600.0f, 0.0f));
}

MenuParachuteUnlocked& BuildMenuParachuteUnlocked(eng::Object& layer, MenuWorld& world) {
    return ItemPopup<MenuParachuteUnlocked>(layer, world, "MenuParachuteUnlocked", "NEW PARACHUTE",
                                            "ParachuteUnlockedStage", Vec3(180.0f, -600.0f, 0.0f));
}

MenuWeaponUnlocked& BuildMenuWeaponUnlocked(eng::Object& layer, MenuWorld& world) {
    return ItemPopup<MenuWeaponUnlocked>(layer, world, "MenuWeaponUnlocked", "NEW GUN", "WeaponUnlockedStage",
                                         Vec3(240.0f, -600.0f, 0.0f));
}

// --- the onboarding's gun choice ---

MenuWeaponOnboardingChoice& BuildMenuWeaponOnboardingChoice(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Node(layer, "MenuWeaponOnboardingChoice");
    Stretch(holder);
    MenuWeaponOnboardingChoice& screen = holder.AddComponent<MenuWeaponOnboardingChoice>();
    // The rays turn about the middle of the screen, between the two cards.
    eng::Object& panel = InkPanel(holder, screen, world, 0.5f);
    Title(panel, "CHOOSE YOUR GUN", 54.0f, 70.0f, 70.0f).color = kPay;

    // As with the level cards, a row of this table pairs the names and positions of one gun's card
    // with the screen fields that must refer to it.
    struct Choice {
        const char* background;
        const char* button;
        float anchorY;
        eng::Ref<eng::ui::Text>* boxText;
        eng::Ref<eng::ui::Text>* buttonText;
        eng::Ref<eng::ui::Button>* backgroundButton;
        eng::Ref<eng::ui::Button>* chooseButton;
        eng::Ref<RenderTexCamManager>* picture;
        Vec3 stage;
    };
    // The upper gun's card hangs from the top of the column and the lower one's stands on its
    // bottom, so a taller screen widens the gap between them instead of moving the pair.
    const Choice choices[2] = {{"upperGunBackgroundButton", "upperGunButton", 0.0f, &screen.upperGunBoxText,
                                &screen.upperGunButtonText, &screen.upperGunBackgroundButton,
                                &screen.upperGunButton, &screen.upperGunImage, Vec3(300.0f, -600.0f, 0.0f)},
                               {"lowerGunBackgroundButton", "lowerGunButton", 1.0f, &screen.lowerGunBoxText,
                                &screen.lowerGunButtonText, &screen.lowerGunBackgroundButton,
                                &screen.lowerGunButton, &screen.lowerGunImage, Vec3(360.0f, -600.0f, 0.0f)}};
    eng::Object& column = Node(panel, "Choices");
    // The top inset of 160 clears the title, which ends at 70 + 70 = 140.
    Stretch(column, Vec4(20.0f, 160.0f, 20.0f, 40.0f));
    for (const Choice& c : choices) {
        // The whole card is the background button; the green button on it says the gun's name.
        eng::Object& cardRoom = Node(column, c.background);
        // `anchorY` serves as anchor and pivot, and the 10 unit offset points inwards at either
        // end. In a column 760 high the cards take 10 to 360 and 400 to 750; below 720 they would
        // overlap.
        Place(cardRoom, Vec2(0.5f, c.anchorY), Vec2(0.5f, c.anchorY),
              Vec2(0.0f, c.anchorY > 0.5f ? -10.0f : 10.0f), Vec2(480.0f, 350.0f));
        eng::Object& card = Card(cardRoom);
        Stretch(card);
        eng::ui::Button& background = cardRoom.AddComponent<eng::ui::Button>();
        background.fieldName = c.background;
        // A small sink, as the whole card moves with a press.
        background.sinkDistance = 2.0f;
        *c.backgroundButton = background;
        eng::ui::Text& name = Label(card, "", 34.0f, Surface::Paper);
        name.settings.autoShrink = true;
        name.settings.minSize = 18.0f;
        Place(name.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 12.0f), Vec2(440.0f, 44.0f));
        *c.boxText = name;
        eng::Object& pictureRoom = Node(card, "Picture");
        // 360 by 180 is the 2.0 aspect passed to PreviewCamera below. Change both together, or the
        // guns look stretched.
        Place(pictureRoom, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 58.0f), Vec2(360.0f, 180.0f));
        eng::ui::RawImage& picture = pictureRoom.AddComponent<eng::ui::RawImage>();
        // Lets a tap on the gun's picture reach the card's own button.
        picture.raycastTarget = false;
        *c.picture = &PreviewCamera(holder.GetScene(), "GunChoiceStage", c.stage, picture, 2.0f);
        eng::ui::Button& choose = BigButton(card, c.button, kGo, "Gun", "gun.svg", 32.0f);
        Place(choose.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -16.0f),
              Vec2(360.0f, 84.0f));
        *c.chooseButton = choose;
        // BigButton returns the button and not its label, so the text is looked up under the child
        // called "Content". If that child or its text is not there, the screen's reference stays
        // null.
        if (eng::Object* content = choose.GetObject().Find("Content"))
            if (auto* text = content->GetComponentInChildren<eng::ui::Text>(true)) {
                text->settings.autoShrink = true;
                text->settings.minSize = 16.0f;
                *c.buttonText = *text;
            }
    }
    panel.SetActive(false);
    return screen;
}

// --- the new best score ---

MenuHighscorePanel& BuildMenuHighscorePanel(eng::Object& layer, MenuWorld& world) {
    eng::ui::UiResources* resources = ResourcesOf(layer);
    eng::Object& holder = Node(layer, "MenuHighscorePanel");
    Stretch(holder);
    MenuHighscorePanel& screen = holder.AddComponent<MenuHighscorePanel>();
    eng::Object& panel = InkPanel(holder, screen, world, 0.36f);

    // The title, the trophy and the score keep together about the middle of the screen, however
    // tall, with the way on at the foot.
    eng::Object& trophyRoom = Node(panel, "Trophy");
    // Measured from the screen's middle, the title takes -390 to -270, this room -250 to 50 and
    // the score 100 to 210. The three keep these distances at any screen height; moving one means
    // checking the others.
    Place(trophyRoom, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, -100.0f), Vec2(300.0f));
    eng::ui::Image& spot = Picture(trophyRoom, "spotlightObject", resources, GlowSpot(64, 220.0f), kPay);
    Place(spot.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(520.0f));
    AddGlowPulse(spot, eng::Vec4(1.0f, 0.72f, 0.13f, 0.6f), eng::Vec4(1.0f, 0.86f, 0.45f, 1.0f), 1.6f);
    screen.spotlightObject = eng::Ref<eng::Object>(spot.GetObject());
    // 18 gives nine bright beams, and at 600 units they reach past the 520 unit spotlight.
    eng::ui::Image& burst = Picture(trophyRoom, "starburstObject", resources, BurstTexels(256, 18), kWhite);
    Place(burst.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(600.0f));
    AddSpin(burst.GetObject(), 20.0f);
    screen.starburstObject = eng::Ref<eng::Object>(burst.GetObject());
    eng::Object& stars = Node(trophyRoom, "starsHolder");
    Stretch(stars);
    // Offsets and sizes packed as for the level-up stars, but these stars are left active: they
    // show and hide with `starsHolder`.
    const Vec3 starPlaces[] = {{-170.0f, -80.0f, 40.0f}, {175.0f, -110.0f, 34.0f}, {-150.0f, 120.0f, 30.0f},
                               {160.0f, 90.0f, 44.0f},   {-40.0f, -190.0f, 28.0f}, {60.0f, 180.0f, 26.0f}};
    for (const Vec3& s : starPlaces) {
        eng::ui::Image& small = Icon(stars, "star.svg");
        Place(small.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(s.x, s.y), Vec2(s.z));
    }
    screen.starsHolder = stars;
    eng::Object& podium = Node(trophyRoom, "trophyPodiumIcon");
    // Reaches 10 units below the room, so its top edge lies 90 units under the room's middle.
    Place(podium, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, 10.0f), Vec2(240.0f, 70.0f));
    eng::ui::Image& podiumImage = podium.AddComponent<eng::ui::Image>();
    podiumImage.SetBox(ButtonBox(kPay, 14.0f));
    podiumImage.raycastTarget = false;
    screen.trophyPodiumIcon = podiumImage;
    eng::ui::Text& best = Label(podium, "BEST", 34.0f);
    Stretch(best.GetObject(), Vec4(0.0f, 0.0f, 0.0f, 8.0f));
    eng::ui::Image& trophy = Icon(trophyRoom, "trophy.svg");
    trophy.preserveAspect = true;
    // The centre is 20 above the middle and the half height 110, so the trophy's foot comes to 90,
    // right on the podium's top edge. Resizing either one means moving the other.
    Place(trophy.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, -20.0f), Vec2(220.0f));
    screen.trophyIcon = trophy;

    eng::Object& title = Node(panel, "highscoreTextObject");
    Place(title, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, -330.0f), Vec2(520.0f, 120.0f));
    eng::ui::Text& heading = WavyTitle(title, "NEW HIGH SCORE!", 60.0f);
    // Lets the long heading shrink to half its size on its 520 units of width.
    heading.settings.minSize = 30.0f;
    heading.color = kPay;
    screen.highscoreTextObject = title;

    eng::ui::Text& amount = Label(panel, "0", 88.0f);
    amount.settings.autoShrink = true;
    amount.settings.minSize = 40.0f;
    // The pivot is at the top, so a change in height grows the score downwards, away from the
    // trophy.
    Place(amount.GetObject(), Vec2(0.5f), Vec2(0.5f, 0.0f), Vec2(0.0f, 100.0f), Vec2(520.0f, 110.0f));
    screen.highscoreAmountText = amount;

    eng::ui::Button& next = BigButton(panel, "continueButton", kGo, "Continue", "", 44.0f);
    Place(next.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -50.0f), Vec2(320.0f, 100.0f));
    screen.continueButton = next;

    eng::Object& confetti = Node(panel, "confettiParticles");
    // Stretched over the whole panel and not tied to the trophy, so the confetti has the full
    // screen to fall in.
    Stretch(confetti);
    screen.confettiParticles = confetti.AddComponent<UiConfetti>();
    panel.SetActive(false);
    return screen;
}

} // namespace fq
