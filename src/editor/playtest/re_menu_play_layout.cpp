/*
 * Builds the test-run HUD's object tree and hands its parts to the REMenuPlay component.
 * BuildREMenuPlay is the entry: it makes a holder with the component, an inner panel and a
 * margin-inset area, then calls one helper for each group. A helper creates its objects, places
 * them and stores references in the HUD's fields, which the HUD's methods later use to fill in and
 * switch the parts. Groups that answer an event start inactive, so a reference left unset here
 * would mean a part that never appears.
 */
#include "editor/playtest/playtest_layout.h"
#include "editor/playtest/playtest_layout_kit.h"
#include "editor/playtest/re_menu_play.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"

namespace fq {

using namespace eng::ui::theme;
using namespace playtest;
using eng::Vec2;
using eng::Vec4;

namespace {

// Shared by the tile card, the helmet label, the section cards and the nitro bar, which form one
// left column; changing it resizes them all.
constexpr float kInfoWidth = 228.0f;
constexpr float kInfoLine = 52.0f; // one label of the tile card: its caption and its value

// Used for groups that are switched as a whole: the ordinary run, the boss fight and the two
// sections.
eng::Object& Holder(eng::Object& parent, const char* name) {
    eng::Object& o = Panel(parent, name);
    return o;
}

// An icon that takes no touch.
eng::Object& Guide(eng::Object& parent, const char* name, const char* svg, Vec2 position) {
    eng::Object& o = Node(parent, name);
    eng::ui::Image& icon = Icon(o, svg);
    // The picture lies over the play area, so it must not catch the touches that steer the runner.
    icon.raycastTarget = false;
    // The icon fills its node, so callers place and switch the node alone.
    Stretch(icon.GetObject());
    Place(o, kCentre, kCentre, position, Vec2(96.0f));
    o.SetActive(false);
    return o;
}

// The card that tells where the runner is.
void TileCard(eng::Object& parent, REMenuPlay& hud) {
    eng::Object& card = Slot(parent);
    card.SetName("TileInfo");
    // Height is 4 * 52 + 16 = 224, which leaves 8 units of padding above and below the four lines.
    Place(card, kTopLeft, kTopLeft, Vec2(0.0f, 160.0f), Vec2(kInfoWidth, 4 * kInfoLine + 16.0f));
    // Pointers to the HUD's own fields, in the order the lines appear from top to bottom, so that
    // the loop can bind each label as it makes it.
    eng::Ref<eng::ui::Text>* labels[] = {&hud.segmentName, &hud.tileName, &hud.tileType,
                                         &hud.segmentSubTheme};
    for (int i = 0; i < 4; ++i) {
        // Lines start at 8, 60, 112 and 164; the last ends at 216 of 224.
        eng::ui::Text& label = PlacedLabel(card, "", 20.0f, kTopLeft, Vec2(12.0f, 8.0f + i * kInfoLine),
                                           Vec2(kInfoWidth - 24.0f, kInfoLine), eng::ui::HAlign::Left);
        label.outlineWidth = 2.0f;
        *labels[i] = label;
    }
}

// A start-of-run boost: a wide button whose label is its amount.
void BoostButton(eng::Object& parent, const char* field, eng::Rgba8 color, const char* icon, float x,
                 REMenuPlay::Powerup& boost) {
    eng::ui::Button& button = BigButton(parent, field, color, REMenuPlay::kUnlimited, icon, 18.0f);
    // Callers pass x = -128 and 128. At a width of 244 each button reaches 122 to either side of
    // its centre, which leaves a gap of 12 between the two.
    Place(button.GetObject(), kBottom, kBottom, Vec2(x, -20.0f), Vec2(244.0f, 86.0f));
    boost.PowerupButtonObject = button.GetObject();
    boost.PowerupButton = button;
    if (eng::ui::Text* amount = button.GetObject().GetComponentInChildren<eng::ui::Text>(true)) {
        // The amount is a long phrase, so it may shrink to stay inside the button.
        amount->settings.autoShrink = true;
        boost.PowerupAmount = *amount;
    }
    button.GetObject().SetActive(false);
}

// Makes three separate siblings, the meter and the tap and steer prompts, because the HUD shows
// and hides each of them at different moments of a glide.
void GliderMeter(eng::Object& parent, REMenuPlay& hud) {
    eng::Object& meter = Node(parent, "GliderBarObject");
    Place(meter, kBottom, kBottom, Vec2(0.0f, -140.0f), Vec2(320.0f, 70.0f));
    PlacedLabel(meter, "GLIDER", 24.0f, kTop, Vec2(0.0f, 0.0f), Vec2(200.0f, 28.0f));
    eng::ui::Image& fill = ProgressBar(meter, kXp, 0.0f);
    // ProgressBar returns the fill image; the bar's frame is the fill's parent, so the parent is
    // what gets placed. The other bars in this HUD are placed the same way.
    Place(*fill.GetObject().Parent(), kBottom, kBottom, Vec2(0.0f), Vec2(320.0f, 30.0f));
    hud.GliderBarFill = fill;
    eng::ui::Text& full = PlacedLabel(meter, "MAX!", 26.0f, kRight, Vec2(-6.0f, 16.0f), Vec2(80.0f, 30.0f));
    full.color = kPay;
    // The mark sits inside the meter, so it needs both its own flag and the meter's to be seen.
    // UpdateGliderBar switches it when the power reaches 1.
    full.GetObject().SetActive(false);
    hud.MaxBoostText = full.GetObject();
    hud.GliderBarObject = meter;
    meter.SetActive(false);

    eng::Object& tap = Node(parent, "TapGliderCenter");
    // Above the lesson prompts, which a glide on a lesson tile shows as well.
    Place(tap, kCentre, kCentre, Vec2(0.0f, -60.0f), Vec2(300.0f, 160.0f));
    eng::Object& tapIcon = Guide(tap, "Finger", "hud_tap.svg", Vec2(0.0f, -30.0f));
    // Guide returns a hidden node. Here the whole prompt is switched through its parent, so the
    // finger must be on by itself or only the words would show.
    tapIcon.SetActive(true);
    PlacedLabel(tap, "TAP TO GLIDE!", 36.0f, kBottom, Vec2(0.0f, 0.0f), Vec2(300.0f, 44.0f));
    tap.SetActive(false);
    hud.TapGliderCenter = tap;

    eng::Object& tilt = Node(parent, "TiltGliderCenter");
    Place(tilt, kCentre, kCentre, Vec2(0.0f, -20.0f), Vec2(320.0f, 60.0f));
    PlacedLabel(tilt, "SWIPE TO STEER!", 36.0f, kCentre, Vec2(0.0f), Vec2(320.0f, 50.0f));
    tilt.SetActive(false);
    hud.TiltGliderCenter = tilt;
}

// Unlike the other event panels, the banner is never switched off: its position alone keeps it out
// of sight. With y up, the rest place puts its lower edge 80 above the top of the screen and the
// shown place puts it 90 below.
void NotificationBanner(eng::Object& parent, REMenuPlay& hud) {
    eng::Object& banner = Card(parent);
    banner.SetName("NotificationObject");
    // Hangs from its lower edge: at rest it waits wholly above the screen.
    Place(banner, kTop, kBottom, REIMenu::OnCanvas(hud.OrigNotificationPos), Vec2(460.0f, 96.0f));
    // A first picture only; DropDownNotification sets the icon of the entry it shows.
    eng::ui::Image& icon = Icon(banner, hud.notifSprite.missionSprite);
    icon.raycastTarget = false;
    Place(icon.GetObject(), kLeft, kLeft, Vec2(14.0f, 0.0f), Vec2(64.0f));
    hud.notificationImage = icon;
    eng::ui::Text& title = Label(banner, "", 28.0f, Surface::Paper, eng::ui::HAlign::Left);
    title.settings.autoShrink = true;
    Place(title.GetObject(), kTopLeft, kTopLeft, Vec2(92.0f, 10.0f), Vec2(350.0f, 34.0f));
    hud.NotificationTitle = title;
    eng::ui::Text& description = Label(banner, "", 22.0f, Surface::Paper, eng::ui::HAlign::Left);
    description.settings.autoShrink = true;
    Place(description.GetObject(), kTopLeft, kTopLeft, Vec2(92.0f, 48.0f), Vec2(350.0f, 38.0f));
    hud.NotificationDescription = description;
    // Groups the two word labels so that they appear together, and only for an entry that carries
    // a word. ShowNotification queues entries with both words empty, so those leave the group
    // hidden.
    eng::Object& words = Node(banner, "WordHolder");
    Stretch(words);
    hud.WordBlack = Label(words, "", 22.0f, Surface::Paper);
    hud.WordWhite = Label(words, "", 22.0f);
    words.SetActive(false);
    hud.WordHolder = words;
    hud.NotificationObject = banner;
}

// Takes both parents: the fight's bars keep to the inset area, while the end screen goes on the
// panel so that the margins do not cut it.
void BossPanels(eng::Scene& scene, eng::Object& safe, eng::Object& panel, REMenuPlay& hud) {
    eng::Object& boss = Holder(safe, "bossFightHolder");
    // Under the score and the pills, which stay in a fight.
    hud.bossNameText = PlacedLabel(boss, "", 40.0f, kTop, Vec2(0.0f, 166.0f), Vec2(400.0f, 48.0f));
    eng::ui::Image& energy = ProgressBar(boss, kXp, 1.0f);
    Place(*energy.GetObject().Parent(), kTop, kTop, Vec2(0.0f, 220.0f), Vec2(360.0f, 24.0f));
    hud.bossEnergyBarFill = energy;
    eng::ui::Image& health = ProgressBar(boss, kWarn, 1.0f);
    Place(*health.GetObject().Parent(), kTop, kTop, Vec2(0.0f, 252.0f), Vec2(360.0f, 24.0f));
    hud.bossHealthBarFill = health;
    hud.bossTutorialText = PlacedLabel(boss, "", 26.0f, kTop, Vec2(0.0f, 286.0f), Vec2(440.0f, 40.0f));
    eng::Object& grunts = Pill(boss, "hud_skull.svg", "0");
    Place(grunts, kTopRight, kTopRight, Vec2(0.0f, 100.0f), Vec2(130.0f, 44.0f));
    hud.bossGruntsKilledText = *grunts.GetComponentInChildren<eng::ui::Text>();
    boss.SetActive(false);
    hud.bossFightHolder = boss;

    // Kept outside bossFightHolder because the warning shows before the fight, while that holder
    // is still off.
    eng::ui::Text& incoming =
        PlacedLabel(safe, "BOSS INCOMING!", 48.0f, kCentre, Vec2(0.0f, -160.0f), Vec2(440.0f, 60.0f));
    incoming.color = kWarn;
    incoming.GetObject().SetActive(false);
    hud.bossIncomingText = incoming;

    // The colour starts with alpha 0; FadeDanceScreen raises and lowers it.
    eng::ui::Image& ended = Backdrop(panel, "bossFightEndedHolder", eng::PackRgba(0x1b, 0x23, 0x50, 0));
    hud.bossFightEndBossNameText =
        PlacedLabel(ended.GetObject(), "", 52.0f, kTop, Vec2(0.0f, 160.0f), Vec2(440.0f, 64.0f));
    PlacedLabel(ended.GetObject(), "DEFEATED!", 64.0f, kTop, Vec2(0.0f, 230.0f), Vec2(440.0f, 76.0f)).color =
        kGo;
    ended.GetObject().SetActive(false);
    hud.bossFightEndedHolder = ended;

    // The dancer stands in the world, on its own rendering layer, far from the track.
    eng::Object& dance = scene.CreateObject("dancingCharacterHolder");
    // Created in the scene and not under the panel, so switching the panel does not reach it.
    dance.SetPosition(eng::Vec3(0.0f, -200.0f, 0.0f));
    hud.dancingCharacterHolder = dance;
}

// A section panel: a card with the running value and the three medal lines.
eng::Object& SectionCard(eng::Object& safe, const char* name, eng::Ref<eng::ui::Text>& current,
                         eng::Ref<eng::ui::Text>& gold, eng::Ref<eng::ui::Text>& silver,
                         eng::Ref<eng::ui::Text>& bronze) {
    eng::Object& holder = Holder(safe, name);
    eng::Object& card = Slot(holder);
    // Same corner as the tile card, which ends up underneath unless normalRunHolder is off.
    // StartRaceMode and StartShootingMode therefore hide that holder as they show this one.
    Place(card, kTopLeft, kTopLeft, Vec2(0.0f, 160.0f), Vec2(kInfoWidth, 196.0f));
    current = PlacedLabel(card, "0", 44.0f, kTop, Vec2(0.0f, 8.0f), Vec2(kInfoWidth - 20.0f, 52.0f));
    gold = PlacedLabel(card, "", 24.0f, kTopLeft, Vec2(12.0f, 70.0f), Vec2(kInfoWidth - 24.0f, 30.0f),
                       eng::ui::HAlign::Left);
    silver = PlacedLabel(card, "", 24.0f, kTopLeft, Vec2(12.0f, 104.0f), Vec2(kInfoWidth - 24.0f, 30.0f),
                         eng::ui::HAlign::Left);
    bronze = PlacedLabel(card, "", 24.0f, kTopLeft, Vec2(12.0f, 138.0f), Vec2(kInfoWidth - 24.0f, 30.0f),
                         eng::ui::HAlign::Left);
    // Get needs no check here: the three labels were bound just above.
    gold.Get()->color = kPay;
    silver.Get()->color = eng::PackRgba(0xdd, 0xe4, 0xf0);
    bronze.Get()->color = eng::PackRgba(0xe0, 0x93, 0x5a);
    holder.SetActive(false);
    return holder;
}

// Slots go by index and not by power: tops at 100, 152, 204 and 256. A hidden bar leaves its slot
// empty and the others do not move up.
void PowerBars(eng::Object& safe, REMenuPlay& hud) {
    for (size_t i = 0; i < hud.powerBars.size(); ++i) {
        eng::Object& holder = Node(safe, "PowerFill");
        Place(holder, kTopRight, kTopRight, Vec2(0.0f, 100.0f + 52.0f * static_cast<float>(i)),
              Vec2(180.0f, 44.0f));
        // Every bar starts with the magnet. PowerFill::SetValue picks the icon for its power, but
        // only once SetUp has given the bar its play-test HUD.
        eng::ui::Image& icon = Icon(holder, hud.magnetSprite);
        icon.raycastTarget = false;
        Place(icon.GetObject(), kLeft, kLeft, Vec2(0.0f), Vec2(44.0f));
        eng::ui::Image& fill = ProgressBar(holder, kGo, 0.0f);
        // The 180 units of the holder hold the 44 wide icon at the left, a gap of 8 and the 128
        // wide bar at the right.
        Place(*fill.GetObject().Parent(), kRight, kRight, Vec2(0.0f), Vec2(128.0f, 24.0f));
        REMenuPlay::PowerFill& bar = hud.powerBars[i];
        bar.holder = holder;
        bar.powerBar = fill;
        bar.powerImg = icon;
        holder.SetActive(false);
    }
}

} // namespace

// The component sits on the outer holder and its Panel field names the inner one, so hiding the
// HUD's picture does not switch off the object that carries the component. The world is stored as
// a plain pointer and must outlive the HUD.
REMenuPlay& BuildREMenuPlay(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Panel(layer, "REMenuPlayScreen");
    REMenuPlay& hud = holder.AddComponent<REMenuPlay>();
    eng::Object& panel = Panel(holder, "REMenuPlay");
    hud.world = &world;
    hud.Panel = panel;
    hud.ShouldPlayMusic = true;

    eng::Object& safe = Panel(panel, "Safe");
    Stretch(safe, Vec4(14.0f, 16.0f, 14.0f, 16.0f));

    // --- score, coins, speed and pause ---
    hud.ScoreText =
        PlacedLabel(safe, "0", 54.0f, kTopLeft, Vec2(4.0f, 0.0f), Vec2(300.0f, 60.0f), eng::ui::HAlign::Left);
    // The left column is stacked by hand with gaps of 4: score 0 to 60, coins 64 to 108, speed 112
    // to 156, then the card at 160. Making one taller means moving those below it.
    eng::Object& coins = Pill(safe, "coin.svg", "0");
    Place(coins, kTopLeft, kTopLeft, Vec2(0.0f, 64.0f), Vec2(170.0f, 44.0f));
    // Dereferenced without a check, so this relies on the pill having a text label; the speed and
    // grunt pills do too.
    hud.CoinText = *coins.GetComponentInChildren<eng::ui::Text>();
    eng::Object& speed = Pill(safe, "speed.svg", "0.00");
    Place(speed, kTopLeft, kTopLeft, Vec2(0.0f, 112.0f), Vec2(170.0f, 44.0f));
    hud.speedText = *speed.GetComponentInChildren<eng::ui::Text>();
    eng::ui::Button& pause = IconButton(safe, "PauseButton", kNavigate, "hud_pause.svg", "");
    Place(pause.GetObject(), kTopRight, kTopRight, Vec2(0.0f), Vec2(76.0f, 80.0f));
    pause.GetObject().SetActive(false);
    hud.PauseButton = pause;

    // --- the ordinary run: where the runner is, the free helmet and the boosts ---
    eng::Object& normal = Holder(safe, "normalRunHolder");
    // Sections and boss fights hide this holder, and with it the tile card and the helmet label.
    hud.normalRunHolder = normal;
    TileCard(normal, hud);
    // Starts at 160 + 208 + 24 = 392, which is 8 under the end of the tile card at 384.
    eng::ui::Text& helmet = PlacedLabel(normal, REMenuPlay::kUnlimited, 18.0f, kTopLeft,
                                        Vec2(0.0f, 160.0f + 4 * kInfoLine + 24.0f), Vec2(kInfoWidth, 26.0f),
                                        eng::ui::HAlign::Left);
    helmet.color = kPay;
    hud.helmetAmount = helmet;
    // The boosts hang on the panel and not on normalRunHolder, so hiding that holder leaves them
    // as they are.
    BoostButton(panel, "SuperBoostButton", kGo, "hud_rocket.svg", -128.0f, hud.SuperBoostPowerup);
    BoostButton(panel, "DeathRocketButton", kWarn, "hud_skull.svg", 128.0f, hud.DeathRocketPowerup);

    // --- sections and boss ---
    hud.raceModeHolder = SectionCard(safe, "raceModeHolder", hud.raceModeCurrentTime, hud.raceModeGoldTime,
                                     hud.raceModeSilverTime, hud.raceModeBronzeTime);
    // The nitro bar belongs to the race holder and comes and goes with it. Its top at 364 is 8
    // under the card, which ends at 160 + 196 = 356.
    if (eng::Object* race = hud.raceModeHolder.Get()) {
        eng::ui::Image& nitro = ProgressBar(*race, kXp, 0.0f);
        Place(*nitro.GetObject().Parent(), kTopLeft, kTopLeft, Vec2(0.0f, 364.0f), Vec2(kInfoWidth, 24.0f));
        hud.raceModeNitroFill = nitro;
    }
    hud.shootingModeHolder =
        SectionCard(safe, "shootingModeHolder", hud.shootingModeCurrentTime, hud.shootingModeGoldKills,
                    hud.shootingModeSilverKills, hud.shootingModeBronzeKills);
    BossPanels(holder.GetScene(), safe, panel, hud);
    PowerBars(safe, hud);
    GliderMeter(safe, hud);

    // --- the lesson prompts ---
    eng::Object& tutorial = Node(safe, "tutorial");
    // Centred at 130 and 220 high, this covers 20 to 240 below the middle. The tap prompt covers
    // -140 to 20, so the two meet without overlapping.
    Place(tutorial, kCentre, kCentre, Vec2(0.0f, 130.0f), Vec2(480.0f, 220.0f));
    hud.tutorialText = PlacedLabel(tutorial, "", 40.0f, kTop, Vec2(0.0f), Vec2(480.0f, 100.0f));
    // All five guides share one spot under the text, so two shown at once would lie on top of each
    // other.
    hud.TutorialLeftArrow = Guide(tutorial, "TutorialLeftArrow", "hud_arrow_left.svg", Vec2(0.0f, 60.0f));
    hud.TutorialRightArrow = Guide(tutorial, "TutorialRightArrow", "hud_arrow_right.svg", Vec2(0.0f, 60.0f));
    hud.TutorialUpArrow = Guide(tutorial, "TutorialUpArrow", "hud_arrow_up.svg", Vec2(0.0f, 60.0f));
    hud.TutorialDownArrow = Guide(tutorial, "TutorialDownArrow", "hud_arrow_down.svg", Vec2(0.0f, 60.0f));
    hud.FingerTap = Guide(tutorial, "FingerTap", "hud_tap.svg", Vec2(0.0f, 60.0f));
    tutorial.SetActive(false);
    hud.tutorial = tutorial;

    // --- the resume countdown ---
    eng::ui::Text& resume =
        PlacedLabel(panel, "GET READY", 40.0f, kCentre, Vec2(0.0f, -190.0f), Vec2(440.0f, 52.0f));
    resume.GetObject().SetActive(false);
    hud.ResumeLabel = resume;
    // Covers -160 to -20, just under the label above it, which ends at -164.
    eng::ui::Text& count = PlacedLabel(panel, "3", 120.0f, kCentre, Vec2(0.0f, -90.0f), Vec2(200.0f, 140.0f));
    count.GetObject().SetActive(false);
    hud.ResumeCountdownLabel = count;

    // Placed on the panel and not in the inset area, so that its rest and shown places count from
    // the panel's own top edge.
    NotificationBanner(panel, hud);

    panel.SetActive(false);
    return hud;
}

} // namespace fq
