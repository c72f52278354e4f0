/*
 * Keeps the bar's numbers in step with the save and XP data and passes its button clicks to the
 * screen it serves. Start subscribes to the buttons and the data events, then fills the texts
 * once, so they are right before the first event comes. The references must be set before Start: a
 * button missing then is not subscribed later. Screens drive visibility through SetShouldShow and
 * name themselves in the menu reference.
 */
#include "menus/core/menu_top_bar.h"

#include "engine/core/culture.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/imenu.h"
#include "menus/core/menu_world.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <fmt/format.h>

namespace fq {

namespace {

eng::Routine ShowRoutine(MenuTopBar* bar) {
    if (eng::Object* panel = bar->panel.Get())
        panel->SetActive(true);
    bar->UpdateXPStuff();
    co_await eng::WaitSeconds{0.2f};
}

// Takes the reference by value, so the routine holds its own copy across the wait and finds out
// afterwards whether the panel still exists.
eng::Routine HideRoutine(eng::Ref<eng::Object> panel) {
    co_await eng::WaitSeconds{0.2f};
    if (eng::Object* p = panel.Get())
        p->SetActive(false);
}

} // namespace

float LevelFill(XPData& xp) {
    const int level = xp.XPLevelUser();
    // Converted to int before the subtraction: an empty list then gives -1 and a full bar, where
    // an unsigned size would wrap round. With 10 entries, level 9 and above read as full; at level
    // 4, 30 XP of 120 gives 0.25.
    const int entries = static_cast<int>(xp.LevelCumulativeMaxXPList().size());
    if (level >= entries - 1)
        return 1.0f;
    const int span = xp.MaxXPForLevel();
    return span > 0 ? static_cast<float>(xp.CurrentXPForLevel()) / static_cast<float>(span) : 1.0f;
}

void MenuTopBar::Start() {
    if (eng::ui::Button* b = coinsButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { CoinsClick(); }));
    if (eng::ui::Button* b = gemsButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { GemsClick(); }));
    if (eng::ui::Button* b = eventTokensButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { EventTokensOnClick(); }));
    subscriptions_.push_back(SaveData::CurrencyUpdated().Subscribe([this] { UpdateCurrency(); }));
    UpdateCurrency();
    if (world_.xp)
        subscriptions_.push_back(
            world_.xp->XPUpdated().Subscribe([this](int, const std::string&, std::optional<eng::Vec3>,
                                                    std::optional<int>) { UpdateXPStuff(); }));
    UpdateXPStuff();
}

// Starts the show routine only when the panel is not visible, so moving between two screens that
// both have the bar does not restart it. Hiding here is immediate, unlike AnimatedHide.
void MenuTopBar::SetShouldShow(bool showTopBar, bool showPlusBtns) {
    eng::Object* p = panel.Get();
    if (showTopBar) {
        if (p && !p->ActiveInHierarchy())
            AnimatedShow();
    } else if (p && p->ActiveInHierarchy()) {
        p->SetActive(false);
    }
    for (const eng::Ref<eng::Object>& plus : plusBtns)
        if (eng::Object* o = plus.Get())
            o->SetActive(showPlusBtns);
    if (eng::Object* b = bar.Get())
        b->SetActive(true);
}

void MenuTopBar::AnimatedShow() {
    StartRoutine(ShowRoutine(this));
}

void MenuTopBar::AnimatedHide() {
    StartRoutine(HideRoutine(panel));
}

void MenuTopBar::SetMenu(IMenu* served) {
    menu = served;
}

// The served screen is looked up at the click, so a change of screen needs no new subscription,
// and a click with no screen does nothing.
void MenuTopBar::CoinsClick() {
    if (IMenu* m = menu.Get())
        m->CoinClick();
}

void MenuTopBar::GemsClick() {
    if (IMenu* m = menu.Get())
        m->GemClick();
}

void MenuTopBar::EventTokensOnClick() {
    if (IMenu* m = menu.Get())
        m->EventTokensOnClick();
}

void MenuTopBar::UpdateCurrency() {
    if (eng::ui::Text* t = coinsText.Get())
        t->SetText(eng::culture::FormatThousands(SaveData::Coins()));
    if (eng::ui::Text* t = gemsText.Get())
        t->SetText(eng::culture::FormatThousands(SaveData::Gems()));
    if (eng::ui::Text* t = eventTokensText.Get())
        t->SetText(eng::culture::FormatThousands(SaveData::EventTokens()));
}

// Without XP data the level text and the fill keep what they were built with.
void MenuTopBar::UpdateXPStuff() {
    if (!world_.xp)
        return;
    XPData& xp = *world_.xp;
    if (eng::ui::Text* t = xpLevelText.Get())
        t->SetText(fmt::format("Level {}", xp.XPLevelUser()));
    if (eng::ui::Image* fill = xpSlider.Get())
        fill->fillAmount = LevelFill(xp);
}

void MenuTopBar::ShowHideMainCamera(bool show) {
    if (eng::Camera* camera = mainCam.Get())
        camera->SetEnabled(show);
}

void MenuTopBar::SetTutorialDarken(bool setActive) {
    eng::SetActive(tutorialDarken, setActive);
}

// Reuses the component when the lesson already has one, so calling this again for the same object
// does not add a second.
void MenuTopBar::StandAboveTutorialDarken(eng::Object& lesson) const {
    eng::ui::DrawAfter* after = lesson.GetComponent<eng::ui::DrawAfter>();
    if (!after)
        after = &lesson.AddComponent<eng::ui::DrawAfter>();
    after->anchor = tutorialDarken;
}

// Looks at the darkening's own switch, not at whether its parents are active.
bool MenuTopBar::IsTutorialDarkenActive() const {
    const eng::Object* o = tutorialDarken.Get();
    return o && o->ActiveSelf();
}

} // namespace fq
