/*
 * Sets up off-screen drawing for the demo tools and fills a canvas with a fixed arrangement of
 * themed widgets holding sample values. The two public functions are independent: one makes the
 * engine and the resources a canvas needs, the other needs just the root object of a canvas.
 * Positions are offsets from an anchor with y growing downwards, so the upper groups hang from the
 * top edge while the main actions use negative offsets from the bottom. The numbers fit a canvas
 * of 540 by 960 units. Layout and drawing are left to the caller.
 */
#include "demo_screen.h"

#include "engine/render/gl_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"

#include <cmath>
#include <cstdio>
#include <string>

using namespace eng;
using namespace eng::ui;
using namespace eng::ui::theme;

namespace demo {

namespace {
// Adds one line to a card, y units below its top edge, and returns it so that the caller can put
// more on it. A null icon or value leaves that part out.
Object& Row(Object& card, float y, const char* icon, const char* name, const char* value) {
    Object& row = Panel(card, "Row");
    RectTransform& rt = *row.GetComponent<RectTransform>();
    // Anchoring to both sides makes the width follow the card, and the negative size trims it: a
    // card 492 wide gives a row of 492 - 44 = 448, centred by the pivot with 22 free on each side.
    rt.anchorMin = Vec2(0.0f, 0.0f);
    rt.anchorMax = Vec2(1.0f, 0.0f);
    rt.pivot = Vec2(0.5f, 0.0f);
    rt.anchoredPosition = Vec2(0.0f, y);
    rt.sizeDelta = Vec2(-44.0f, 40.0f);
    if (icon)
        Place(Icon(row, std::string(icon) + ".svg").GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f),
              Vec2(0.0f), Vec2(36.0f));
    Text& label = Label(row, name, 26.0f, Surface::Paper, HAlign::Left);
    // With an icon the text starts at 46, clearing the 36 wide icon by 10; without one it starts
    // at the row's left edge.
    Stretch(label.GetObject(), Vec4(icon ? 46.0f : 0.0f, 0.0f, 0.0f, 0.0f));
    if (value) {
        Text& v = Label(row, value, 26.0f, Surface::Paper, HAlign::Right);
        (void)v;
    }
    return row;
}

} // namespace

OffscreenDemo MakeOffscreenDemo(const char* tool, const char* iconFolder) {
    std::string error;
    EngineConfig config;
    config.renderer = MakeOffscreenGlRenderer(error);
    OffscreenDemo demo;
    // Test the renderer before the config is moved into the engine. On this path both pointers in
    // the returned demo are still null.
    if (!config.renderer) {
        std::fprintf(stderr, "%s: %s\n", tool, error.c_str());
        return demo;
    }
    demo.engine = std::make_unique<Engine>(std::move(config));
    UiResourceSettings settings;
    settings.assetRoot = iconFolder;
    // The resources are built on the renderer the engine now owns, so they have to go before the
    // engine does. Members are destroyed in reverse order and the struct declares the engine
    // first, which gives that order.
    demo.resources = std::make_unique<UiResources>(*demo.engine->GetRenderer(), settings);
    return demo;
}

void BuildWidgetScreen(Object& root) {
    // Top bar: level and experience, coins, gems, back.
    {
        Object& level = Pill(root, "level.svg", "");
        Place(level, Vec2(0.0f), Vec2(0.0f), Vec2(12.0f, 14.0f), Vec2(128.0f, 44.0f));
        // The icon is slightly taller than its pill: 46 against 44, centred and raised by 1, it
        // reaches 2 above the top edge and ends level with the bottom.
        Place(level.FindDeep("Icon")[0], Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f, -1.0f), Vec2(46.0f));
        ui::Image& xp = ProgressBar(level, kXp, 0.62f);
        // ProgressBar returns an image inside the bar, so the object to place is that image's
        // parent.
        Place(xp.GetObject().Parent()[0], Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(48.0f, 0.0f),
              Vec2(68.0f, 24.0f));
        Place(Pill(root, "coin.svg", "12,345"), Vec2(0.0f), Vec2(0.0f), Vec2(150.0f, 14.0f),
              Vec2(152.0f, 44.0f));
        Place(Pill(root, "gem.svg", "48"), Vec2(0.0f), Vec2(0.0f), Vec2(312.0f, 14.0f), Vec2(136.0f, 44.0f));
        Button& backButton = BigButton(root, "backButton", kNavigate, "", "back.svg", 30.0f);
        Place(backButton.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-12.0f, 8.0f),
              Vec2(66.0f, 58.0f));
    }

    // Score with a count-up.
    {
        Text& title = Label(root, "Score", 32.0f);
        title.color = PackRgba(0xd6, 0xf4, 0xff);
        Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 96.0f), Vec2(300.0f, 40.0f));
        Text& score = Label(root, "0", 104.0f);
        score.color = PackRgba(0xff, 0xd0, 0x3a);
        score.outlineWidth = 7.0f;
        score.shadowOffset = Vec2(0.0f, 6.0f);
        Place(score.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 136.0f), Vec2(480.0f, 96.0f));
        CountUp& count = score.GetObject().AddComponent<CountUp>();
        count.label = Ref<Text>(score);
        count.format = [](int64_t v) {
            std::string s = std::to_string(v);
            // Commas go in from the right, so an insertion never shifts the positions still to
            // come. For 18420 the length is 5, i starts at 2 and gives 18,420, then drops to -1
            // and the loop ends. Three digits or fewer stay as they are.
            for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3)
                s.insert(static_cast<size_t>(i), ",");
            return s;
        };
        count.CountTo(18420);
        // Steps the count by hand through one second in sixty ticks, since a still picture has no
        // running frames to advance it.
        for (int i = 0; i < 60; ++i)
            count.Tick(1.0f / 60.0f);
    }

    // The results card.
    {
        Object& card = Card(root);
        Place(card, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 256.0f), Vec2(492.0f, 214.0f));
        // Rows are 40 high and start 46 apart, which leaves gaps of 6. The last one ends at 156 +
        // 40 = 196, so the card's 214 keeps the same 18 free below as above.
        Row(card, 18.0f, "trophy", "Best", "21,075");
        Row(card, 64.0f, "coin", "Coins", "236");
        Row(card, 110.0f, "star", "XP", "<color=#2f8cf0>+412");
        // No value here: the right side of the row is kept for the bar, whose 300 of the row's 448
        // leaves 148 for the label.
        Object& levelRow = Row(card, 156.0f, nullptr, "Level 7", nullptr);
        ui::Image& bar = ProgressBar(levelRow, kXp, 0.6f);
        Place(bar.GetObject().Parent()[0], Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f),
              Vec2(300.0f, 26.0f));
    }

    // Chests: two buttons (one with a badge) and empty slots.
    {
        Object& row = Panel(root, "Chests");
        Place(row, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 492.0f), Vec2(470.0f, 92.0f));
        Button& open = IconButton(row, "openChestButton", kNavigate, "chest.svg", "Open");
        Place(open.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(86.0f, 92.0f));
        Badge(open.GetObject());
        Button& timer = IconButton(row, "chestTimerButton", kNavigate, "chest.svg", "3H 00M");
        Place(timer.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(96.0f, 0.0f), Vec2(86.0f, 92.0f));
        // The slots carry on the 96 step of the two buttons, at 192, 288 and 384. The last ends at
        // 384 + 86 = 470, exactly the panel's width.
        for (int i = 0; i < 3; ++i)
            Place(Slot(row), Vec2(0.0f), Vec2(0.0f), Vec2(192.0f + i * 96.0f, 0.0f), Vec2(86.0f, 86.0f));
    }

    // A text field and a pay button.
    {
        TextField& field = Field(root, "nameField", "Your name");
        Place(field.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(24.0f, 602.0f), Vec2(236.0f, 60.0f));
        field.maxLength = 16;
        Button& pay =
            BigButton(root, "upgradeButton", kPay, "<size=70%>Upgrade</size> 19,800", "coin.svg", 28.0f);
        Place(pay.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(272.0f, 596.0f), Vec2(244.0f, 70.0f));
    }

    // A check box and a slider.
    {
        Toggle& music = CheckBox(root, "musicToggle", "check.svg");
        Place(music.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(24.0f, 680.0f), Vec2(48.0f, 48.0f));
        music.SetIsOn(true, false);
        Text& label = Label(root, "Music", 26.0f, Surface::World, HAlign::Left);
        Place(label.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(84.0f, 684.0f), Vec2(100.0f, 40.0f));
        Slider& volume = ThemedSlider(root, "volumeSlider", kGo);
        Place(volume.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(196.0f, 680.0f), Vec2(316.0f, 48.0f));
        volume.SetValue(0.7f, false);
    }

    // The video offer, then the main actions, large and low.
    {
        // Measured from the bottom edge, this button spans 140 to 212 and the two below it 26 to
        // 116, leaving 24 between them. On a canvas 960 high its top is at 748, 20 below the
        // slider row.
        Button& video = BigButton(root, "doubleCoinsButton", kVideo, "Double coins", "video.svg", 34.0f);
        Place(video.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -140.0f),
              Vec2(340.0f, 72.0f));
        Button& shop = BigButton(root, "shopButton", kNavigate, "Shop", "shop.svg", 30.0f);
        Place(shop.GetObject(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(24.0f, -26.0f), Vec2(170.0f, 90.0f));
        Button& play = BigButton(root, "playButton", kGo, "PLAY", "", 52.0f);
        Place(play.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-24.0f, -26.0f),
              Vec2(300.0f, 90.0f));
        Badge(shop.GetObject());
    }
}

} // namespace demo
