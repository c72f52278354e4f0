/*
 * Builds the settings screen hidden and hands back its MenuOptions with the references wired.
 * Small helpers make the cards, headings, rows and buttons, and the builder stacks them in a
 * scrolling list between a fixed title and footer. The frame-rate readout and the wipe's veil go
 * under the overlays instead, apart from the screen's own panel. The toggle captions and the
 * footer text are placeholders that MenuOptions::Show replaces, and the wiring at the end has to
 * be done before that first Show.
 */
#include "menus/settings/menu_options_layout.h"

#include "engine/core/image.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image/sprite_atlas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/backdrop.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/effects/layout_adjusters.h"
#include "menus/settings/fps_counter.h"
#include "menus/settings/menu_options.h"

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

constexpr float kWidth = 500.0f;       // the cards, reference pixels
constexpr float kRowHeight = 78.0f;    // one setting
constexpr float kToggleWidth = 132.0f; // its button
constexpr float kTitleHeight = 110.0f;
constexpr float kFooterHeight = 70.0f;

// A paper card whose height follows its rows.
eng::Object& SectionCard(eng::Object& list, const char* name) {
    // The height of 100 is only a start, as ContentSizeFit takes it from the rows: the sound
    // card's four come to 4 * 78 + 3 * 8 + 2 * 14 = 364. The width stays fixed, and the side
    // padding of 18 leaves 500 - 36 = 464 for the rows.
    eng::Object& card = Card(list);
    card.SetName(name);
    Place(card, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kWidth, 100.0f));
    auto& column = card.AddComponent<eng::ui::ColumnLayout>();
    column.padding = Vec4(18.0f, 14.0f, 18.0f, 14.0f);
    column.spacing = 8.0f;
    column.stretchWidth = true;
    auto& fit = card.AddComponent<eng::ui::ContentSizeFit>();
    fit.fitWidth = false;
    fit.fitHeight = true;
    return card;
}

// A section's heading over the world, between the cards.
eng::Object& Heading(eng::Object& list, const char* name, const std::string& text,
                     eng::ui::Text** label = nullptr) {
    eng::Object& o = Node(list, name);
    Place(o, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kWidth, 44.0f));
    eng::ui::Text& t = Label(o, text, 30.0f, Surface::World, eng::ui::HAlign::Left);
    t.settings.autoShrink = true;
    t.settings.wrap = false;
    Stretch(t.GetObject(), Vec4(10.0f, 0.0f, 10.0f, 0.0f));
    // The label is handed out only when asked for; the game-services heading needs it so that
    // MenuOptions can rename it.
    if (label)
        *label = &t;
    return o;
}

eng::Object& Row(eng::Object& card, const char* name) {
    eng::Object& row = Node(card, name);
    // 36 is the card's padding of 18 on both sides, so a row fills the space between at 464.
    // Change the two together.
    Place(row, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kWidth - 36.0f, kRowHeight));
    return row;
}

// An icon and a title at the row's left.
void RowTitle(eng::Object& row, const std::string& icon, const std::string& title,
              float buttonWidth = kToggleWidth) {
    eng::ui::Image& i = Icon(row, icon);
    i.preserveAspect = true;
    Place(i.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(54.0f));
    eng::ui::Text& t = Label(row, title, 30.0f, Surface::Paper, eng::ui::HAlign::Left);
    t.settings.wrap = true;
    t.settings.autoShrink = true;
    t.settings.minSize = 16.0f;
    t.settings.lineSpacing = 0.9f;
    t.settings.vAlign = eng::ui::VAlign::Middle;
    // The title takes what the icon and button leave: 68 is the 54 icon and a gap of 14, and on
    // the right the 132 button and a gap of 12 make 144. In a 464 row that leaves 252, so longer
    // titles wrap and may shrink to size 16.
    Stretch(t.GetObject(), Vec4(68.0f, 4.0f, buttonWidth + 12.0f, 4.0f));
}

// The button must have a Text beneath it, since the result is dereferenced.
eng::ui::Text& Caption(eng::ui::Button& button) {
    return *button.GetObject().GetComponentInChildren<eng::ui::Text>(true);
}

// A row with an icon, a title and an on/off button at its right; returns the button.
eng::ui::Button& ToggleRow(eng::Object& card, const char* name, const std::string& icon,
                           const std::string& title, const char* field) {
    eng::Object& row = Row(card, name);
    RowTitle(row, icon, title);
    // Starts green and "ON" whatever is saved; Show puts in the real state through SetToggle.
    eng::ui::Button& button = BigButton(row, field, kGo, "ON", "", 30.0f);
    Place(button.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(kToggleWidth, 68.0f));
    return button;
}

// A full-width action button in a card.
eng::ui::Button& ActionButton(eng::Object& card, const char* field, eng::Rgba8 colour,
                              const std::string& label, const std::string& icon = "") {
    eng::ui::Button& button = BigButton(card, field, colour, label, icon, 30.0f);
    Place(button.GetObject(), Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kWidth - 36.0f, 72.0f));
    Caption(button).settings.autoShrink = true;
    return button;
}

// A full-screen ink veil that takes every touch.
eng::Object& Blocker(eng::Object& parent, const char* name) {
    eng::Object& o = Panel(parent, name);
    o.AddComponent<eng::ui::Image>().color = eng::PackRgba(0x10, 0x16, 0x38, 0xB0);
    // Starts inactive; MenuOptions raises it once a wipe is confirmed.
    o.SetActive(false);
    return o;
}

} // namespace

// The layer takes the screen itself and the overlays take what lies above it. The menu keeps a
// pointer to the world, which must therefore outlive it.
MenuOptions& BuildMenuOptions(eng::Object& layer, eng::Object& overlays, MenuWorld& world) {
    eng::ui::Canvas* canvas = layer.GetComponentInParent<eng::ui::Canvas>();
    eng::Object& holder = Node(layer, "MenuOptions");
    Stretch(holder);
    MenuOptions& menu = holder.AddComponent<MenuOptions>();
    menu.world = &world;
    menu.topBar = eng::Ref<MenuTopBar>(world.topBar);
    menu.showTopBar = false;
    menu.showBanner = false;
    menu.fillSafeArea = true;

    eng::Object& panel = Panel(holder, "Panel");
    eng::ui::Image& sky = panel.AddComponent<eng::ui::Image>();
    // The drawn backdrop is stored with the canvas's sprites, so with no canvas the image is left
    // without one.
    if (canvas)
        sky.SetSprite(canvas->Resources().Sprites().Add(RaysBackdrop(135, 315, 0.18f)));

    // Held clear of the cut-out: the title, the list and the footer.
    eng::Object& safe = Panel(panel, "Safe");
    menu.adHolder = eng::Ref<eng::ui::RectTransform>(*safe.GetComponent<eng::ui::RectTransform>());

    eng::Object& title = Node(safe, "Title");
    // Set 10 down and 90 tall, it ends at 100, inside the 110 kept clear above the list.
    Place(title, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 10.0f), Vec2(kWidth, kTitleHeight - 20.0f));
    eng::ui::Image& gear = Icon(title, "gear.svg");
    gear.preserveAspect = true;
    Place(gear.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(68.0f));
    eng::ui::Text& heading = Label(title, "Settings", 56.0f);
    heading.settings.wrap = false;
    heading.settings.autoShrink = true;
    heading.settings.vAlign = eng::ui::VAlign::Middle;
    // The insets clear the 68 gear and the 84 close button by 12 each, leaving 324 for the
    // heading.
    Stretch(heading.GetObject(), Vec4(80.0f, 0.0f, 96.0f, 0.0f));
    eng::ui::Button& close = CloseButton(title);
    Place(close.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(84.0f));

    eng::ui::ScrollView& list = List(safe);
    list.GetObject().AddComponent<ResetScrollView>(); // back at the top each time it closes
    Stretch(list.GetObject(), Vec4(0.0f, kTitleHeight, 0.0f, kFooterHeight));
    eng::Object& content = list.content.Get()->GetObject();
    if (auto* column = content.GetComponent<eng::ui::ColumnLayout>()) {
        // Left unstretched so that cards and headings keep kWidth; the cards do stretch their own
        // rows.
        column->stretchWidth = false;
        column->padding = Vec4(0.0f, 6.0f, 0.0f, 24.0f);
        column->spacing = 12.0f;
    }

    // Sound and play.
    eng::Object& sound = SectionCard(content, "SoundCard");
    eng::ui::Button& sfx = ToggleRow(sound, "SfxRow", "sound.svg", "Sound Effects", "sfxButton");
    eng::ui::Button& music = ToggleRow(sound, "MusicRow", "music.svg", "Music", "musicButton");
    eng::ui::Button& vibration =
        ToggleRow(sound, "VibrationRow", "vibrate.svg", "Vibration", "vibrationButton");
    eng::ui::Button& notifications =
        ToggleRow(sound, "NotificationsRow", "bell.svg", "Notifications", "notificationsButton");

    // Privacy, terms, support and the consent form.
    eng::Object& about = SectionCard(content, "AboutCard");
    // This button is also its own holder: personalisedAdsHolder points at it below, so hiding the
    // holder removes just this entry.
    eng::ui::Button& consent =
        ActionButton(about, "personalisedAdsButton", kVideo, "Advert Choices", "video.svg");
    eng::ui::Button& privacy =
        ActionButton(about, "privacyButton", kNavigate, "Privacy Policy", "privacy.svg");
    eng::ui::Button& terms = ActionButton(about, "termsButton", kNavigate, "Terms of Service", "page.svg");
    eng::ui::Button& support = ActionButton(about, "supportButton", kPay, "Contact Support", "mail.svg");

    // Game services.
    eng::ui::Text* servicesTitle = nullptr;
    // The heading and its card are separate objects in the list, so Show must switch both. "Game
    // Services" lasts until FirstShow writes "Google Play Games" over it.
    eng::Object& servicesHeader = Heading(content, "IntegrationsHeader", "Game Services", &servicesTitle);
    eng::Object& services = SectionCard(content, "IntegrationsCard");
    eng::Object& servicesRow = Row(services, "GameServicesRow");
    RowTitle(servicesRow, "controller.svg", "Achievements & Scores");
    eng::ui::Button& connect =
        BigButton(servicesRow, "gameServicesConnectButton", kNavigate, "Connect", "", 26.0f);
    Place(connect.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f),
          Vec2(kToggleWidth + 40.0f, 68.0f));
    Caption(connect).settings.autoShrink = true;

    // The saved data's wipe: out of sight but in developer mode.
    eng::Object& cloudHeader = Heading(content, "CloudSaveHeader", "Saved Data");
    eng::Object& cloud = SectionCard(content, "CloudSaveCard");
    eng::ui::Button& wipe =
        ActionButton(cloud, "deleteCloudSavesButton", kWarn, "Delete All Data", "close.svg");

    // The testers' cheat box.
    eng::Object& cheats = SectionCard(content, "CheatBox");
    // The title is inside the card, so hiding the one cheatBox object hides the whole section.
    eng::Object& cheatTitle = Node(cheats, "CheatTitle");
    Place(cheatTitle, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kWidth - 36.0f, 40.0f));
    Stretch(Label(cheatTitle, "Cheats", 28.0f, Surface::Paper).GetObject());
    eng::Object& xpRow = Node(cheats, "XpRow");
    Place(xpRow, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kWidth - 36.0f, 72.0f));
    auto& xpLayout = xpRow.AddComponent<eng::ui::RowLayout>();
    xpLayout.spacing = 10.0f;
    xpLayout.align = eng::ui::LayoutAlign::Center;
    // Three buttons share the 464 left by the padding, less two gaps of 10: (500 - 36 - 20) / 3 =
    // 148 each. The 20 must follow the spacing.
    const float xpWidth = (kWidth - 36.0f - 20.0f) / 3.0f;
    auto xpButton = [&](const char* field, const char* label) -> eng::ui::Button& {
        eng::ui::Button& b = BigButton(xpRow, field, kXp, label, "level.svg", 26.0f);
        Place(b.GetObject(), Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(xpWidth, 72.0f));
        Caption(b).settings.autoShrink = true;
        return b;
    };
    // The captions are plain text; the amounts granted are in MenuOptions' handlers, 500, 1000 and
    // 10000, and the two must be changed together.
    eng::ui::Button& smallXp = xpButton("addSmallXpButton", "+500");
    eng::ui::Button& mediumXp = xpButton("addMediumXpButton", "+1,000");
    eng::ui::Button& largeXp = xpButton("addLargeXpButton", "+10,000");
    eng::ui::Button& god = ActionButton(cheats, "godModeButton", kVideo, "Turn God Mode ON");

    // The footer: the version line over the developer-mode button, which shows nothing itself.
    eng::Object& footer = Node(safe, "Footer");
    // At 60 tall and 6 off the bottom it reaches 66, within the 70 the list leaves free.
    Place(footer, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -6.0f), Vec2(kWidth, kFooterHeight - 10.0f));
    eng::ui::Text& footerText = Label(footer, "", 20.0f);
    footerText.settings.wrap = true;
    footerText.settings.autoShrink = true;
    footerText.settings.minSize = 12.0f;
    footerText.settings.vAlign = eng::ui::VAlign::Middle;
    Stretch(footerText.GetObject());
    eng::Object& devArea = Panel(footer, "developerModeButton");
    // A fully transparent image gives the button an area to tap without hiding the version line.
    devArea.AddComponent<eng::ui::Image>().color = eng::PackRgba(0, 0, 0, 0);
    eng::ui::Button& developer = devArea.AddComponent<eng::ui::Button>();
    developer.fieldName = "developerModeButton";
    developer.sinkDistance = 0.0f;

    // The frame-rate readout of developer mode, over everything.
    eng::Object& fps = Node(overlays, "FpsCounter");
    Place(fps, Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(8.0f, -8.0f), Vec2(140.0f, 30.0f));
    eng::ui::Text& fpsText = Label(fps, "", 20.0f, Surface::World, eng::ui::HAlign::Left);
    // Lets touches pass to whatever lies beneath the readout.
    fpsText.raycastTarget = false;
    Stretch(fpsText.GetObject());
    fps.AddComponent<FpsCounter>().label = eng::Ref<eng::ui::Text>(fpsText);

    eng::Object& clearBlocker = Blocker(overlays, "ClearDataBlocker");

    // Wiring must be complete before the first Show: FirstShow subscribes just once and skips
    // empty references, so a button set later would never respond.
    menu.Panel = eng::Ref<eng::Object>(panel);
    menu.sfxButton = sfx;
    menu.musicButton = music;
    menu.vibrationButton = vibration;
    menu.notificationsButton = notifications;
    menu.personalisedAdsButton = consent;
    menu.privacyButton = privacy;
    menu.termsButton = terms;
    menu.supportButton = support;
    menu.developerModeButton = developer;
    menu.addSmallXpButton = smallXp;
    menu.addMediumXpButton = mediumXp;
    menu.addLargeXpButton = largeXp;
    menu.godModeButton = god;
    menu.deleteCloudSavesButton = wipe;
    menu.gameServicesConnectButton = connect;
    menu.closeButton = close;
    // SetToggle climbs from these captions to their buttons for the colour, so each must be the
    // text inside its own button.
    menu.sfxText = Caption(sfx);
    menu.musicText = Caption(music);
    menu.vibrationsText = Caption(vibration);
    menu.notificationsText = Caption(notifications);
    menu.footerText = footerText;
    menu.godModeButtonText = Caption(god);
    menu.gameServicesTitleText = eng::Ref<eng::ui::Text>(servicesTitle);
    menu.gameServicesConnectButtonText = Caption(connect);
    menu.personalisedAdsHolder = eng::Ref<eng::Object>(consent.GetObject());
    menu.cheatBox = eng::Ref<eng::Object>(cheats);
    menu.fpsCounter = eng::Ref<eng::Object>(fps);
    menu.clearDataBlocker = eng::Ref<eng::Object>(clearBlocker);
    menu.cloudSaveHeader = eng::Ref<eng::Object>(cloudHeader);
    menu.cloudSaveHolder = eng::Ref<eng::Object>(cloud);
    menu.integrationsHeader = eng::Ref<eng::Object>(servicesHeader);
    menu.integrationsHolder = eng::Ref<eng::Object>(services);
    menu.mainAreaRect = eng::Ref<eng::Object>(content);
    // The panel is hidden but the holder with the MenuOptions component stays active. The readout
    // waits for developer mode to show it.
    panel.SetActive(false);
    fps.SetActive(false);
    return menu;
}

} // namespace fq
