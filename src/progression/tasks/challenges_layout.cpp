/*
 * Builds the awards page: a heading with a counter, and a column of rows, one for each chain.
 * BuildRow makes a single row and stores its changeable parts in the row's component. The page
 * builder makes the first row itself and gives the menu a function that makes more, then lets the
 * menu set up its rows. Texts, stars and buttons start empty or neutral and are filled later
 * through the row component.
 */
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "progression/tasks/challenge_panel.h"
#include "progression/tasks/menu_challenges.h"
#include "progression/tasks/tasks_layout.h"
#include "progression/tasks/tasks_layout_parts.h"

namespace fq {

using namespace eng::ui::theme;
using namespace tasks_layout;
using eng::Vec2;
using eng::Vec4;

namespace {

constexpr float kInner = kCardWidth - 32.0f;
// Matches the three levels of each chain in ChallengeDefinitions; the space kept for the
// description follows from it too.
constexpr int kStars = 3;

// One chain's row: picture, text and stars above; progress, XP and the collect button below.
ChallengePanel& BuildRow(eng::Object& list, const char* name) {
    eng::Object& card = ColumnCard(list, name);
    ChallengePanel& row = card.AddComponent<ChallengePanel>();

    eng::Object& top = Row(card, "Top", 60.0f, kInner);
    eng::Object& picture = Node(top, "Picture");
    Place(picture, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(56.0f));
    picture.AddComponent<eng::ui::Image>().SetBox(SlotBox(14.0f));
    eng::ui::Image& icon = Icon(picture, "character.svg");
    Stretch(icon.GetObject(), Vec4(6.0f));
    row.challengeIcon = &icon;
    eng::Object& done = Node(picture, "challengeCompleteObj");
    // Anchored to the picture's corner but centred on its own middle, so the badge straddles the
    // corner, moved 4 inwards on both axes.
    Place(done, Vec2(1.0f, 1.0f), Vec2(0.5f), Vec2(-4.0f, -4.0f), Vec2(28.0f));
    done.AddComponent<eng::ui::Image>().SetBox(ButtonBox(kGo, 14.0f));
    Stretch(Icon(done, "check.svg").GetObject(), Vec4(4.0f));
    // Hidden until the chain is fully complete; SetDataFullyComplete switches it on and SetData
    // switches it off again.
    done.SetActive(false);
    row.challengeCompleteObj = &done;

    eng::ui::Text& description = PaperText(top, "", 26.0f, 0, true);
    // The left inset of 66 is the 56 wide picture plus 10, and the right one is the width of the
    // stars plus 8, which makes 98 for three.
    Stretch(description.GetObject(), Vec4(66.0f, 0.0f, 30.0f * kStars + 8.0f, 0.0f));
    row.descriptionText = &description;
    eng::Object& stars = Node(top, "Stars");
    Place(stars, Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(30.0f * kStars, 30.0f));
    for (int k = 0; k < kStars; ++k) {
        // Offsets are measured from the right edge: -60, -30 and 0 for three stars, so star 0 is
        // the leftmost and they light up from left to right.
        const Vec2 at(-30.0f * static_cast<float>(kStars - 1 - k), 0.0f);
        // Each star is a pair in the same place. The faint one stays visible as an empty slot, and
        // only the bright one is switched on and off.
        eng::ui::Image& back = Icon(stars, "star.svg");
        back.color = eng::PackRgba(0x1b, 0x23, 0x50, 0x40);
        Place(back.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), at, Vec2(28.0f));
        eng::ui::Image& front = Icon(stars, "star.svg");
        Place(front.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), at, Vec2(28.0f));
        // The order of adding counts, because ActivateStars matches a star's index to a level.
        row.progressMedals.emplace_back(front.GetObject());
    }

    eng::Object& bottom = Row(card, "Bottom", 48.0f, kInner);
    constexpr float kChip = 110.0f, kCollect = 124.0f;
    eng::Object& barHolder = Node(bottom, "Bar");
    Place(barHolder, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f),
          Vec2(kInner - kChip - kCollect - 16.0f, 30.0f));
    eng::ui::Text* percent = nullptr;
    eng::ui::Image& fill = LabelledBar(barHolder, kXp, &percent, 20.0f);
    if (eng::Object* bar = fill.GetObject().Parent())
        Stretch(*bar);
    row.progressBar = &fill;
    row.progressText = percent;
    eng::ui::Text* xp = nullptr;
    // Null is passed for the icon because the picture stays the XP one; only the amount is needed
    // later.
    eng::Object& chip = RewardChip(bottom, "XpReward", "xp.svg", nullptr, &xp);
    Place(chip, Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-kCollect - 8.0f, 0.0f), Vec2(kChip, 44.0f));
    row.xpRewardText = xp;
    eng::ui::Button& collect = BigButton(bottom, "collectReward", kGo, "Collect", "", 24.0f);
    Place(collect.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(kCollect, 48.0f));
    // Starts hidden so that an unfilled row offers nothing to collect; SetComplete shows it once
    // the goal is reached.
    collect.GetObject().SetActive(false);
    row.collectReward = &collect;
    return row;
}

} // namespace

MenuChallenges& BuildMenuChallenges(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Node(layer, "MenuChallenges");
    Stretch(holder);
    MenuChallenges& menu = holder.AddComponent<MenuChallenges>();
    Frame f = BuildFrame(holder, menu, world, "Awards", Page::Challenges);
    TakeFrame(menu, f);

    eng::Object& heading = Node(*f.content, "CharacterChallenges");
    Place(heading, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kCardWidth, 44.0f));
    eng::ui::Text& title = Label(heading, "Character Awards", 30.0f, Surface::World, eng::ui::HAlign::Left);
    title.settings.autoShrink = true;
    title.settings.wrap = false;
    title.settings.vAlign = eng::ui::VAlign::Middle;
    Stretch(title.GetObject(), Vec4(8.0f, 0.0f, 130.0f, 0.0f));
    // The text is just a starting value, and the menu gets the pill's text object to replace it.
    eng::Object& count = Pill(heading, "trophy.svg", "0/11");
    Place(count, Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-4.0f, 0.0f), Vec2(120.0f, 40.0f));
    menu.challengesCompletedText = count.GetComponentInChildren<eng::ui::Text>(true);

    eng::Object& rows = Node(*f.content, "Rows");
    auto& column = rows.AddComponent<eng::ui::ColumnLayout>();
    column.spacing = 10.0f;
    auto& fit = rows.AddComponent<eng::ui::ContentSizeFit>();
    fit.fitHeight = true;
    // The height of 100 is only a starting value, since the fitter above sets the height from the
    // rows.
    Place(rows, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kCardWidth, 100.0f));
    menu.characterChallengesSizeFitter = &fit;
    // The fitter and the scroll view belong to the frame, so they are looked up from its content
    // and handed over only if found.
    if (auto* listFit = f.content->GetComponent<eng::ui::ContentSizeFit>())
        menu.scrollSizeFitter = listFit;
    if (eng::ui::ScrollView* scroll = f.content->GetComponentInParent<eng::ui::ScrollView>())
        menu.awardScroll = scroll;

    // The first row doubles as the menu's base row; further ones come from duplicateRow and are
    // built by the same function, so they have the same parts.
    ChallengePanel& base = BuildRow(rows, "baseAwardPanel");
    menu.baseAwardPanel = &base;
    int made = 0;
    eng::Object* rowsObject = &rows;
    // The function is stored in the menu and outlives this call, so it captures the list's pointer
    // and the counter by value. It is mutable so that its own counter can advance, naming the rows
    // "AwardPanel1", "AwardPanel2" and so on. The list object must exist whenever it is called.
    menu.duplicateRow = [rowsObject, made]() mutable -> ChallengePanel& {
        const std::string name = "AwardPanel" + std::to_string(++made);
        return BuildRow(*rowsObject, name.c_str());
    };
    // Called after the base row and the row maker are in place, as the menu has neither of them
    // before this point.
    menu.SetupRows();
    // The page starts hidden, with its rows already set up.
    f.panel->SetActive(false);
    return menu;
}

} // namespace fq
