/*
 * Builds the object tree of the gift panel and stores references to its parts in the
 * VideoRewardDecider, which does the switching later. One card carries two holders of the same
 * size, one for the free gift and one for the XP gift, so just one of them should be active at a
 * time. The tree is handed over with the panel hidden, the free gift's holder on and the XP holder
 * off. Texts, icons and the bar start with placeholder values that the decider overwrites before
 * it shows the panel.
 */
#include "progression/gifts/gifts_layout.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/effects/effect_parts.h"
#include "progression/gifts/video_reward_decider.h"
#include "progression/layout_parts.h"

#include <cmath>

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

// Fractions of the parent's rectangle with y running downwards, so something placed at kBottom
// needs a negative y offset to move up into the card.
const Vec2 kLeft(0.0f, 0.5f), kCentre(0.5f, 0.5f), kTop(0.5f, 0.0f), kBottom(0.5f, 1.0f);

eng::ui::Text& PaperText(eng::Object& parent, const std::string& text, float size) {
    eng::ui::Text& t = Label(parent, text, size, Surface::Paper);
    // Shrinking without wrapping keeps a long text on one line inside the box its caller places.
    t.settings.autoShrink = true;
    t.settings.wrap = false;
    return t;
}

// A few sparkles scattered over `parent`, shown together.
eng::Object& Sparkles(eng::Object& parent, const char* name, float spread) {
    eng::Object& o = Node(parent, name);
    Stretch(o);
    // The spots are fractions of `spread`: with 200 the first star stands at (-84, -60) from the
    // centre.
    const Vec2 spots[] = {{-0.42f, -0.3f}, {0.4f, -0.36f}, {-0.3f, 0.34f}, {0.36f, 0.3f}, {0.0f, -0.46f}};
    float size = 34.0f;
    for (const Vec2& spot : spots) {
        eng::ui::Image& star = Icon(o, "star.svg");
        star.preserveAspect = true;
        star.raycastTarget = false;
        Place(star.GetObject(), kCentre, kCentre, spot * spread, Vec2(size));
        // The five stars come out at 34, 30, 26, 36 and 32, so neighbours differ in size.
        size = size > 26.0f ? size - 4.0f : 36.0f;
    }
    // Handed back hidden: the free gift switches its sparkles on at once, while the decider turns
    // the XP panel's two sets on and off as the bar fills and the level rises.
    o.SetActive(false);
    return o;
}

void BuildFreeGift(eng::Object& card, VideoRewardDecider& gifts) {
    eng::Object& main = Node(card, "mainHolder");
    Stretch(main);
    gifts.mainHolder = main;
    eng::ui::Text& title = PaperText(main, "Free Gift!", 48.0f);
    Place(title.GetObject(), kTop, kTop, Vec2(0.0f, 22.0f), Vec2(380.0f, 60.0f));

    // The reward's picture stands on the card itself, among its sparkles.
    eng::Object& slot = Node(main, "Slot");
    Place(slot, kTop, kTop, Vec2(0.0f, 96.0f), Vec2(180.0f));
    eng::ui::Image& icon = Icon(slot, "hub_key.svg");
    icon.preserveAspect = true;
    Stretch(icon.GetObject(), Vec4(24.0f));
    gifts.rewardPanelRewardIcon = icon;
    Sparkles(slot, "Sparkles", 200.0f).SetActive(true);

    eng::ui::Text& amount = PaperText(main, "2 Keys", 44.0f);
    Place(amount.GetObject(), kTop, kTop, Vec2(0.0f, 290.0f), Vec2(380.0f, 56.0f));
    gifts.rewardAmountText = amount;

    eng::Object& doubled = Node(main, "rewardBonusTextObject");
    Place(doubled, kTop, kTop, Vec2(0.0f, 350.0f), Vec2(200.0f, 44.0f));
    doubled.AddComponent<eng::ui::Image>().SetBox(ButtonBox(kVideo, 22.0f));
    eng::ui::Text& doubledText = Label(doubled, "DOUBLED!", 26.0f);
    doubledText.settings.autoShrink = true;
    Stretch(doubledText.GetObject(), Vec4(10.0f, 2.0f, 10.0f, 2.0f));
    gifts.rewardBonusTextObject = doubled;
    // Stays hidden until BonusButtonVideoWatched has paid the second half.
    doubled.SetActive(false);

    eng::ui::Button& bonus = BigButton(main, "rewardBonusButton", kVideo, "Double it!", "video.svg", 30.0f);
    // Continue covers 24 to 104 above the card's bottom edge and this button 118 to 198, which
    // leaves a gap of 14 between them.
    Place(bonus.GetObject(), kBottom, kBottom, Vec2(0.0f, -118.0f), Vec2(320.0f, 80.0f));
    gifts.rewardBonusButton = bonus;
    eng::ui::Button& next = BigButton(main, "rewardContinueButton", kGo, "Continue", "", 32.0f);
    Place(next.GetObject(), kBottom, kBottom, Vec2(0.0f, -24.0f), Vec2(260.0f, 80.0f));
    gifts.rewardContinueButton = next;
}

void BuildXpGift(eng::Object& card, VideoRewardDecider& gifts) {
    eng::Object& xp = Node(card, "xpPostHolder");
    Stretch(xp);
    gifts.xpPostHolder = xp;
    eng::ui::Text& title = PaperText(xp, "XP Gift!", 48.0f);
    Place(title.GetObject(), kTop, kTop, Vec2(0.0f, 22.0f), Vec2(380.0f, 60.0f));
    gifts.xpPanelTitleText = title;

    // A ring of stars behind the level star that bursts out as the level goes up.
    eng::Object& burst = Node(xp, "xpPanelLevelUpAnimation");
    Place(burst, kTop, kTop, Vec2(0.0f, 96.0f), Vec2(150.0f));
    for (int i = 0; i < 8; ++i) {
        // 0.785398 is an eighth of a turn in radians. Sine for x and minus cosine for y put the
        // first star at the top, (0, -92), and the third at the right, (92, 0), so the ring runs
        // clockwise; the even, larger stars fall on the four main directions.
        const float angle = static_cast<float>(i) * 0.785398f;
        eng::ui::Image& ray = Icon(burst, "star.svg");
        ray.preserveAspect = true;
        ray.raycastTarget = false;
        Place(ray.GetObject(), kCentre, kCentre, Vec2(std::sin(angle), -std::cos(angle)) * 92.0f,
              Vec2(i % 2 == 0 ? 36.0f : 26.0f));
    }
    gifts.xpPanelLevelUpAnimation = AddLevelUpBurst(burst);

    eng::Object& star = Node(xp, "LevelStar");
    // Same place and size as the burst, so the ring is centred on the star. They are separate
    // objects because LevelUpFlourish scales the star alone.
    Place(star, kTop, kTop, Vec2(0.0f, 96.0f), Vec2(150.0f));
    gifts.xpPanelLevelText =
        progression_layout::LevelStar(star, "1", 50.0f, Vec4(30.0f, 40.0f, 30.0f, 26.0f));
    gifts.xpPanelLevelStar = star;
    gifts.xpPanelLevelParticles = Sparkles(star, "xpPanelLevelParticles", 190.0f);

    eng::Object& bar = Node(xp, "Bar");
    Place(bar, kTop, kTop, Vec2(0.0f, 270.0f), Vec2(360.0f, 46.0f));
    gifts.xpPanelXpFill = ProgressBar(bar, kXp, 0.0f);
    eng::ui::Image& mark = Icon(bar, "xp.svg");
    mark.preserveAspect = true;
    // Anchored at the bar's left end but pivoted at its own centre, so half of the mark, 29 units,
    // sticks out beyond the bar.
    Place(mark.GetObject(), kLeft, kCentre, Vec2(0.0f), Vec2(58.0f));
    gifts.xpPanelParticles = Sparkles(bar, "xpPanelParticles", 300.0f);

    eng::ui::Text& amount = PaperText(xp, "0 XP", 40.0f);
    Place(amount.GetObject(), kTop, kTop, Vec2(0.0f, 328.0f), Vec2(380.0f, 52.0f));
    gifts.xpPanelXpAmountText = amount;

    // Claim, "No thanks" and the green Continue share one place at the bottom, so the decider must
    // hide one before it shows another; the doubling button has its own place above them.
    eng::ui::Button& claim = BigButton(xp, "xpPanelClaimButton", kGo, "Claim", "", 34.0f);
    Place(claim.GetObject(), kBottom, kBottom, Vec2(0.0f, -24.0f), Vec2(260.0f, 84.0f));
    gifts.xpPanelClaimButton = claim;
    eng::ui::Button& twice = BigButton(xp, "xpPanelDoubleUpButton", kVideo, "x2 XP", "video.svg", 32.0f);
    Place(twice.GetObject(), kBottom, kBottom, Vec2(0.0f, -118.0f), Vec2(300.0f, 80.0f));
    gifts.xpPanelDoubleUpButton = twice;
    eng::ui::Button& next = BigButton(xp, "xpPanelContinueButton", kNavigate, "No thanks", "", 28.0f);
    Place(next.GetObject(), kBottom, kBottom, Vec2(0.0f, -24.0f), Vec2(240.0f, 76.0f));
    gifts.xpPanelContinueButton = next;
    eng::ui::Button& done = BigButton(xp, "xpPanelContinueGreenButton", kGo, "Continue", "", 32.0f);
    Place(done.GetObject(), kBottom, kBottom, Vec2(0.0f, -24.0f), Vec2(260.0f, 84.0f));
    gifts.xpPanelContinueGreenButton = done;
    for (eng::ui::Button* b : {&claim, &twice, &next, &done})
        b->GetObject().SetActive(false);
    xp.SetActive(false);
}

} // namespace

VideoRewardDecider& BuildVideoRewardDecider(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Panel(layer, "VideoRewardDecider");
    // The component sits on the holder and not on rewardPanel, so hiding the panel leaves the
    // object that carries the decider active.
    VideoRewardDecider& gifts = holder.AddComponent<VideoRewardDecider>();
    // The button references have to be filled before the component's Start runs, as that is where
    // the handlers are attached and an empty reference is skipped.
    gifts.world = &world;

    eng::Object& panel = Panel(holder, "rewardPanel");
    // The alpha of 0xB0 is 176 of 255, so about a third of the hub's colours show through around
    // the card.
    panel.AddComponent<eng::ui::Image>().color = eng::PackRgba(0x10, 0x16, 0x38, 0xB0);
    gifts.rewardPanel = panel;
    eng::Object& card = Card(panel);
    Place(card, kCentre, kCentre, Vec2(0.0f, 10.0f), Vec2(440.0f, 620.0f));
    BuildFreeGift(card, gifts);
    BuildXpGift(card, gifts);
    panel.SetActive(false);
    return gifts;
}

} // namespace fq
