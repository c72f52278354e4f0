#pragma once
// The pieces the career pages share: a rays backdrop under the top bar, a title with its back
// button, the tabs between the four pages, a scrolling list of cards and a play button at the
// foot.

#include "engine/core/math.h"
#include "engine/render/renderer.h"
// Before the widget declarations below: the atlas names the engine's pixel image, which they
// would hide inside eng::ui.
#include "engine/ui/image/sprite_atlas.h"

#include <string>

namespace eng {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class IMenu;
struct MenuWorld;

namespace tasks_layout {

inline constexpr float kTopBar = 72.0f;  // the shared top bar's room
inline constexpr float kTitle = 64.0f;   // the page's title row
inline constexpr float kTabs = 92.0f;    // the row of tabs
inline constexpr float kFooter = 104.0f; // the play button's row
inline constexpr float kCardWidth = 500.0f;

enum class Page { DailyTasks, Challenges, CareerHub, Collections };

struct Frame {
    eng::Object* holder = nullptr;
    eng::Object* panel = nullptr;
    eng::Object* safe = nullptr;
    eng::Object* content = nullptr; // the list's column of cards
    eng::ui::Button* closeButton = nullptr;
    eng::ui::Button* playButton = nullptr;
    // The tabs of the other three pages (null for the page itself) with their badges.
    eng::ui::Button* tabs[4] = {};
    eng::Object* badges[4] = {};
};

// The screen's panel, title, tabs, list and play button under its holder (the object that
// carries the screen); the screen is set up for them.
Frame BuildFrame(eng::Object& holder, IMenu& screen, MenuWorld& world, const std::string& title, Page page);
// Hands the frame's close and play buttons, and the other pages' tabs with their badges, to the
// screen's fields of those names; a screen has no field for its own page's tab, nor for a badge
// it does not show.
template <class Screen> void TakeFrame(Screen& screen, const Frame& f) {
    const auto tab = [&f](Page page) { return f.tabs[static_cast<int>(page)]; };
    const auto badge = [&f](Page page) { return f.badges[static_cast<int>(page)]; };
    screen.closeButton = f.closeButton;
    screen.playButton = f.playButton;
    if constexpr (requires { screen.dailyTaskButton; })
        screen.dailyTaskButton = tab(Page::DailyTasks);
    if constexpr (requires { screen.dailyTasksButton; })
        screen.dailyTasksButton = tab(Page::DailyTasks);
    if constexpr (requires { screen.challengesButton; })
        screen.challengesButton = tab(Page::Challenges);
    if constexpr (requires { screen.careerHubButton; })
        screen.careerHubButton = tab(Page::CareerHub);
    if constexpr (requires { screen.collectionsButton; })
        screen.collectionsButton = tab(Page::Collections);
    if constexpr (requires { screen.dailyTasksExclamation; })
        screen.dailyTasksExclamation = badge(Page::DailyTasks);
    if constexpr (requires { screen.challengesExclamation; })
        screen.challengesExclamation = badge(Page::Challenges);
}
// A paper card in a list whose height follows its column of children.
eng::Object& ColumnCard(eng::Object& list, const char* name, float width = kCardWidth);
// A fixed-height piece of a card's column.
eng::Object& Row(eng::Object& card, const char* name, float height, float width = kCardWidth - 32.0f);
// Ink text on paper, shrinking to fit its rectangle.
eng::ui::Text& PaperText(eng::Object& parent, const std::string& text, float size,
                         int align = 0 /* 0 left, 1 centre, 2 right */, bool wrap = false);
// A heading over the world between the cards.
eng::ui::Text& Heading(eng::Object& list, const char* name, const std::string& text,
                       float width = kCardWidth);
// A bar with a text over it; returns the fill.
eng::ui::Image& LabelledBar(eng::Object& parent, eng::Rgba8 colour, eng::ui::Text** label,
                            float labelSize = 20.0f);
// An icon with an amount beside it, on a small ink chip.
eng::Object& RewardChip(eng::Object& parent, const char* name, const std::string& icon,
                        eng::ui::Image** image, eng::ui::Text** amount);

} // namespace tasks_layout
} // namespace fq
