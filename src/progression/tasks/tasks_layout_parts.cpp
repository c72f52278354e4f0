/*
 * Builds the common skeleton of the four career pages and the small pieces that fill their lists.
 * BuildFrame sets the screen's own menu fields, lays out title, tabs, list and play button, and
 * returns them in a Frame, from which TakeFrame fills the screen's button and badge fields. The
 * vertical layout is added up from kTopBar, kTitle, kTabs and kFooter, so changing one moves
 * whatever depends on it. Page values index the Frame's arrays, which ties the enum to their size
 * of four. The remaining functions each add one styled piece to a parent.
 */
#include "progression/tasks/tasks_layout_parts.h"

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
#include "menus/core/imenu.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/effects/layout_adjusters.h"

namespace fq::tasks_layout {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

namespace {

// TabFor fills these with string literals, so a TabInfo can be copied and returned without owning
// anything.
struct TabInfo {
    const char* field;
    const char* icon;
    const char* label;
};

// The four pages in tab order; each page names its own buttons to the other three.
TabInfo TabFor(Page page, Page tab) {
    switch (tab) {
    case Page::DailyTasks:
        // The career hub uses the singular name and the other pages the plural; TakeFrame tests
        // for both fields.
        return {page == Page::CareerHub ? "dailyTaskButton" : "dailyTasksButton", "check.svg", "Tasks"};
    case Page::Challenges:
        return {"challengesButton", "trophy.svg", "Awards"};
    case Page::CareerHub:
        return {"careerHubButton", "level.svg", "Career"};
    case Page::Collections:
        return {"collectionsButton", "character.svg", "Collection"};
    }
    // Reached only by a value outside the four pages; empty strings keep the three pointers
    // readable.
    return {"", "", ""};
}

} // namespace

// The Frame holds plain pointers, good only while the objects under the holder exist. The screen
// keeps the address of world, which must therefore outlive it.
Frame BuildFrame(eng::Object& holder, IMenu& screen, MenuWorld& world, const std::string& title, Page page) {
    Frame f;
    eng::ui::Canvas* canvas = holder.GetComponentInParent<eng::ui::Canvas>();
    f.holder = &holder;
    screen.world = &world;
    screen.topBar = eng::Ref<MenuTopBar>(world.topBar);
    screen.showTopBar = true;
    screen.showPlusButtons = true;
    screen.fillSafeArea = true;

    eng::Object& panel = Panel(holder, "Panel");
    screen.Panel = &panel;
    f.panel = &panel;
    eng::ui::Image& sky = panel.AddComponent<eng::ui::Image>();
    // Without a canvas above the holder there is no atlas to add the backdrop to, and the rest of
    // the page is built all the same.
    if (canvas)
        sky.SetSprite(canvas->Resources().Sprites().Add(RaysBackdrop(135, 240, 0.22f)));

    eng::Object& safe = Panel(panel, "Safe");
    screen.adHolder = eng::Ref<eng::ui::RectTransform>(*safe.GetComponent<eng::ui::RectTransform>());
    f.safe = &safe;

    // The title between the back button and the right edge.
    eng::Object& titleRow = Node(safe, "Title");
    Place(titleRow, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, kTopBar),
          Vec2(kCardWidth + 16.0f, kTitle));
    eng::ui::Button& close = IconButton(titleRow, "closeButton", kNavigate, "back.svg", "");
    // The icon gets its own margins only if the button has a child named Content with an image in
    // it; otherwise it stays as IconButton laid it out.
    if (eng::Object* face = close.GetObject().Find("Content"))
        if (auto* icon = face->GetComponentInChildren<eng::ui::Image>(true))
            Stretch(icon->GetObject(), Vec4(10.0f, 6.0f, 10.0f, 6.0f));
    Place(close.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(60.0f));
    f.closeButton = &close;
    eng::ui::Text& heading = Label(titleRow, title, 46.0f);
    heading.settings.wrap = false;
    heading.settings.autoShrink = true;
    heading.settings.minSize = 20.0f;
    heading.settings.vAlign = eng::ui::VAlign::Middle;
    // The 70 on the left clears the 60 wide back button, and the same on the right keeps the
    // title's area centred in the row.
    Stretch(heading.GetObject(), Vec4(70.0f, 0.0f, 70.0f, 0.0f));

    // The tabs: the other pages are buttons, this one a lit plate.
    eng::Object& tabs = Node(safe, "Tabs");
    Place(tabs, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, kTopBar + kTitle + 4.0f),
          Vec2(kCardWidth, kTabs - 8.0f));
    auto& row = tabs.AddComponent<eng::ui::RowLayout>();
    row.spacing = 8.0f;
    row.align = eng::ui::LayoutAlign::Center;
    row.stretchHeight = true;
    // Three gaps of 8 come off the width before it is shared: (500 - 24) / 4 = 119, so four tabs
    // and their gaps fill the card width exactly.
    const float tabWidth = (kCardWidth - 3.0f * 8.0f) / 4.0f;
    for (Page tab : {Page::DailyTasks, Page::Challenges, Page::CareerHub, Page::Collections}) {
        const TabInfo info = TabFor(page, tab);
        // The enum's value picks the slot in the Frame, while the order of the list above decides
        // the order on screen.
        const int k = static_cast<int>(tab);
        // The page's own tab is an image without a button. The continue below skips the storing
        // step, so its slots in the Frame stay null.
        if (tab == page) {
            eng::Object& lit = Node(tabs, "CurrentTab");
            lit.AddComponent<eng::ui::Image>().SetBox(ButtonBox(kPay));
            Place(lit, Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(tabWidth, kTabs - 8.0f));
            eng::ui::Image& icon = Icon(lit, info.icon);
            Place(icon.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 6.0f), Vec2(42.0f));
            eng::ui::Text& label = Label(lit, info.label, 20.0f);
            label.settings.autoShrink = true;
            label.settings.minSize = 10.0f;
            label.settings.wrap = false;
            Place(label.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -10.0f),
                  Vec2(tabWidth - 8.0f, 26.0f));
            continue;
        }
        eng::ui::Button& button = IconButton(tabs, info.field, kNavigate, info.icon, info.label);
        Place(button.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(tabWidth, kTabs - 8.0f));
        eng::Object& badge = Badge(button.GetObject());
        // Badges start switched off; a screen that has a field for one lights it in its Show.
        badge.SetActive(false);
        f.tabs[k] = &button;
        f.badges[k] = &badge;
    }

    eng::ui::ScrollView& list = List(safe);
    list.GetObject().AddComponent<ResetScrollView>(); // back at the top each time it closes
    // The list starts at 72 + 64 + 92 + 4 = 232. The tabs begin at 140 and are 84 high, ending at
    // 224, which leaves a gap of 8. The bottom margin keeps the list clear of the play button.
    Stretch(list.GetObject(), Vec4(0.0f, kTopBar + kTitle + kTabs + 4.0f, 0.0f, kFooter));
    eng::Object& content = list.content.Get()->GetObject();
    if (auto* column = content.GetComponent<eng::ui::ColumnLayout>()) {
        // Cards keep the width they were placed with instead of being widened to the list.
        column->stretchWidth = false;
        column->padding = Vec4(0.0f, 6.0f, 0.0f, 24.0f);
        column->spacing = 12.0f;
    }
    f.content = &content;

    eng::ui::Button& play = BigButton(safe, "playButton", kGo, "PLAY", "", 54.0f);
    // 14 up from the bottom and 84 high, the button reaches 98 and so stays within the 104 of
    // kFooter.
    Place(play.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -14.0f), Vec2(300.0f, 84.0f));
    f.playButton = &play;
    return f;
}

// The height of 100 is only a starting value: the fitter takes the height from the column of
// children and leaves the width as given.
eng::Object& ColumnCard(eng::Object& list, const char* name, float width) {
    eng::Object& card = Card(list);
    card.SetName(name);
    Place(card, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(width, 100.0f));
    auto& column = card.AddComponent<eng::ui::ColumnLayout>();
    // The side paddings of 16 leave 468 of the default 500, which is the default width of a Row;
    // change them together.
    column.padding = Vec4(16.0f, 12.0f, 16.0f, 14.0f);
    column.spacing = 6.0f;
    auto& fit = card.AddComponent<eng::ui::ContentSizeFit>();
    fit.fitWidth = false;
    fit.fitHeight = true;
    return card;
}

// The row has no layout of its own, so the caller places whatever goes inside it.
eng::Object& Row(eng::Object& card, const char* name, float height, float width) {
    eng::Object& row = Node(card, name);
    Place(row, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(width, height));
    return row;
}

eng::ui::Text& PaperText(eng::Object& parent, const std::string& text, float size, int align, bool wrap) {
    // Every value other than 0 and 1 aligns to the right.
    const eng::ui::HAlign h = align == 0   ? eng::ui::HAlign::Left
                              : align == 1 ? eng::ui::HAlign::Center
                                           : eng::ui::HAlign::Right;
    eng::ui::Text& t = Label(parent, text, size, Surface::Paper, h);
    t.settings.wrap = wrap;
    t.settings.autoShrink = true;
    t.settings.minSize = 10.0f;
    t.settings.lineSpacing = 0.9f;
    t.settings.vAlign = eng::ui::VAlign::Middle;
    return t;
}

// The name goes on the outer object, which gives the list's column a fixed height of 40; the text
// is a child stretched inside it.
eng::ui::Text& Heading(eng::Object& list, const char* name, const std::string& text, float width) {
    eng::Object& o = Node(list, name);
    Place(o, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(width, 40.0f));
    eng::ui::Text& t = Label(o, text, 30.0f, Surface::World, eng::ui::HAlign::Left);
    t.settings.autoShrink = true;
    t.settings.wrap = false;
    t.settings.vAlign = eng::ui::VAlign::Middle;
    Stretch(t.GetObject(), Vec4(8.0f, 0.0f, 8.0f, 0.0f));
    return t;
}

eng::ui::Image& LabelledBar(eng::Object& parent, eng::Rgba8 colour, eng::ui::Text** label, float labelSize) {
    eng::ui::Image& fill = ProgressBar(parent, colour, 0.0f);
    // The label hangs on the bar and not on the fill, so that it spans the whole bar however
    // little is filled. This relies on ProgressBar returning a fill that has the bar as its
    // parent.
    eng::Object& bar = *fill.GetObject().Parent();
    // A null label means no text is made at all, unlike RewardChip, where null only means the
    // widget is not reported back.
    if (label) {
        eng::ui::Text& t = Label(bar, "", labelSize);
        t.settings.wrap = false;
        t.settings.autoShrink = true;
        t.settings.minSize = 9.0f;
        t.settings.vAlign = eng::ui::VAlign::Middle;
        Stretch(t.GetObject(), Vec4(6.0f, 0.0f, 6.0f, 0.0f));
        *label = &t;
    }
    return fill;
}

// The chip itself is not placed here, so its position and size are up to the caller.
eng::Object& RewardChip(eng::Object& parent, const char* name, const std::string& icon,
                        eng::ui::Image** image, eng::ui::Text** amount) {
    eng::Object& chip = Node(parent, name);
    chip.AddComponent<eng::ui::Image>().SetBox(PillBox(44.0f));
    eng::ui::Image& i = Icon(chip, icon);
    Place(i.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(4.0f, 0.0f), Vec2(38.0f));
    eng::ui::Text& t = Label(chip, "0", 22.0f, Surface::World, eng::ui::HAlign::Center);
    t.settings.wrap = false;
    t.settings.autoShrink = true;
    t.settings.minSize = 9.0f;
    t.settings.vAlign = eng::ui::VAlign::Middle;
    // The icon starts at 4 and is 38 wide, so the amount begins at 42, right where it ends.
    Stretch(t.GetObject(), Vec4(42.0f, 0.0f, 8.0f, 0.0f));
    if (image)
        *image = &i;
    if (amount)
        *amount = &t;
    return chip;
}

} // namespace fq::tasks_layout
