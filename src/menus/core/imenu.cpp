/*
 * Switches a screen on and off and brings what surrounds it into line: the top bar, the banner
 * advert, the content insets and the safe-area fill. Show does this work in one pass, while Hide
 * touches the screen alone and leaves the surroundings for the next Show. The two share the
 * content holder's insets with OnUpdate: Show writes the top one and OnUpdate the bottom one, and
 * each reads the current insets first so as to keep the other's value. Clicks on the bar come back
 * here through its menu reference and go on to the menu manager.
 */
#include "menus/core/imenu.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/effects/button_shine.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/platform/wf_admob.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <fmt/format.h>

namespace fq {

namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

// The parts of an object that animate on their own and so switch with a canvas screen's canvas:
// button shines, clip players (the legacy animation) and animators, in that order.
int AnimatedParts(const eng::Object& object) {
    // Looks at this object alone, not at its children. The result runs from 0 to 3: an object with
    // a shine and an animator but no clip player gives 2, and CollectAnimated then lists it twice.
    int count = 0;
    if (object.GetComponent<ButtonShine>())
        ++count;
    if (object.GetComponent<eng::ClipPlayer>())
        ++count;
    if (object.GetComponent<eng::Animator>())
        ++count;
    return count;
}

// The banner's height with its label, in the canvas units of the holder's canvas.
float BannerPaddedHeight(const eng::ui::RectTransform& holder, const WFAdMobInterface::WFBanner& banner,
                         const eng::Object* bannerLabel) {
    const eng::ui::Canvas* canvas = holder.GetObject().GetComponentInParent<eng::ui::Canvas>();
    if (!canvas)
        return 0.0f;
    // The banner wants the canvas height both in units and in pixels. The scale comes from the
    // holder's own two rectangles: 800 units laid out over 1600 pixels give 2 pixels per unit, so
    // a canvas 960 units high is passed as 960 and 1920. A holder with no height yet falls back to
    // a scale of 1 and avoids dividing by zero.
    const float canvasHeight = canvas->Size().y;
    const eng::ui::Rect layout = holder.LayoutRect(), screen = holder.ScreenRect();
    const float pixelsPerUnit = layout.size.y > 0.0f ? screen.size.y / layout.size.y : 1.0f;
    float labelHeight = 0.0f;
    if (bannerLabel && bannerLabel->ActiveInHierarchy())
        if (const auto* label = bannerLabel->GetComponent<eng::ui::RectTransform>())
            labelHeight = label->LayoutRect().size.y;
    return banner.GetPaddedHeight(canvasHeight, canvasHeight * pixelsPerUnit, labelHeight);
}

// The insets (left, top, right, bottom) of a rectangle stretched over its parent.
eng::Vec4 Insets(const eng::ui::RectTransform& rect) {
    // Holds for a centred pivot, where the size delta is minus the sum of two opposite insets and
    // the position is half their difference. Left 10 and right 30 are stored as -40 and -10; half
    // is then 20, which gives back 20 - 10 = 10 and 20 + 10 = 30.
    const eng::Vec2 half = -rect.sizeDelta * 0.5f;
    return {half.x + rect.anchoredPosition.x, half.y + rect.anchoredPosition.y,
            half.x - rect.anchoredPosition.x, half.y - rect.anchoredPosition.y};
}

// Walks the whole subtree depth first, inactive children included. The starting object itself is
// not listed, so a canvas screen's Panel is never switched through this list.
void CollectAnimated(const eng::Object& parent, std::vector<eng::Ref<eng::Object>>& out) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        eng::Object& child = *parent.Child(i);
        for (int count = AnimatedParts(child); count > 0; --count)
            out.emplace_back(child);
        CollectAnimated(child, out);
    }
}

} // namespace

// Needs Panel and panelIsCanvas set beforehand. Animated children added to the panel later are not
// in the list and so do not follow Show and Hide.
void IMenu::Awake() {
    // A canvas screen switches its animated children with its canvas: collected once, with a
    // child that carries several of them listed once for each.
    if (!panelIsCanvas)
        return;
    eng::Object* panel = Panel.Get();
    if (!panel)
        return;
    CollectAnimated(*panel, forCanvasPanelObjectsToShowHide);
}

// Returns null when neither the screen nor the world has a bar yet; nothing is stored then, so a
// later call looks again.
MenuTopBar* IMenu::Bar() {
    // Every screen serves the one bar; a screen built without naming it takes the world's.
    if (!topBar && world && world->topBar)
        topBar = world->topBar;
    return topBar.Get();
}

eng::ui::Canvas* IMenu::MenuCanvas() {
    if (!thisMenuCanvas)
        if (eng::Object* panel = Panel.Get())
            thisMenuCanvas = panel->GetComponent<eng::ui::Canvas>();
    return thisMenuCanvas.Get();
}

// The bar comes first, and the darkening is cleared on it, so a lesson that wants the darkening
// must turn it on after this call.
void IMenu::Show(bool /*animate*/) {
    MenuTopBar* bar = Bar();
    if (bar) {
        bar->SetTutorialDarken(false);
        bar->SetShouldShow(showTopBar, showPlusButtons);
        bar->menu = this;
    }
    eng::Object* panel = Panel.Get();
    if (panelIsCanvas) {
        if (eng::ui::Canvas* canvas = MenuCanvas())
            canvas->SetEnabled(true);
        // Turns on the listed children whatever their state was before, so one that was switched
        // off on its own does not stay off through a Show.
        for (const eng::Ref<eng::Object>& object : forCanvasPanelObjectsToShowHide)
            if (eng::Object* o = object.Get())
                o->SetActive(true);
    } else if (panel) {
        panel->SetActive(true);
    }

    // The log line reads the one-shot flag, so it has to come before the flag is cleared below.
    WFAdMobInterface* adverts = world ? world->adverts : nullptr;
    const bool bannerLoaded = adverts && adverts->Banner().IsLoaded();
    const bool bannersDisabled = world && world->remote && world->remote->BannersDisabled();
    eng::Log::Info(fmt::format(
        "IMenu [{}] Show(). tempHidingBanner = {}. showBanner = {}. BannerLoaded = {}. "
        "BannerDisabled = {}. IapPurchased = {}.",
        panel ? panel->Name() : std::string(ScreenName()), Flag(tempShouldHideBanner), Flag(showBanner),
        Flag(bannerLoaded), Flag(bannersDisabled), Flag(SaveData::IapPurchased())));
    // The one-shot hide is spent by this show, whether or not there is a banner to hide.
    const bool hideOnce = tempShouldHideBanner;
    tempShouldHideBanner = false;
    // One reason is enough to hide the banner. Hide is called even when no banner is loaded, so
    // one left showing by the previous screen does not stay over a screen that wants none.
    if (adverts) {
        if (hideOnce || !showBanner || !bannerLoaded || bannersDisabled || SaveData::IapPurchased())
            adverts->Banner().Hide();
        else
            adverts->Banner().Show();
    }

    if (eng::ui::RectTransform* holder = adHolder.Get())
        if (world && world->game) {
            // Only the top inset is replaced, which keeps the bottom one that OnUpdate maintains.
            // An amount of -40 gives an inset of 40.
            eng::Vec4 insets = Insets(*holder);
            insets.y = -world->game->SafeAreaTopAmount(); // the amount is the cut-out's negated height
            holder->Stretch(insets);
        }

    // Set in both directions, so that a screen without the fill also clears the one the previous
    // screen asked for.
    if (world && world->run && world->run->controller)
        if (eng::Object* fill = world->run->controller->safeAreaFill.Get())
            fill->SetActive(fillSafeArea);
}

// For a canvas screen only the canvas and the listed children go off. The Panel object stays
// active, so its active state does not tell whether such a screen shows; IsPanelShowing does.
void IMenu::Hide() {
    if (panelIsCanvas) {
        if (eng::ui::Canvas* canvas = MenuCanvas())
            canvas->SetEnabled(false);
        for (const eng::Ref<eng::Object>& object : forCanvasPanelObjectsToShowHide)
            if (eng::Object* o = object.Get())
                o->SetActive(false);
        return;
    }
    if (eng::Object* panel = Panel.Get())
        panel->SetActive(false);
}

// The label strip asks without the label, since it sits on the banner's edge and must not be
// lifted by its own height. Screens ask with it, and it counts only while it is active.
float BannerHeightOnCanvas(const eng::ui::RectTransform& rect, const MenuWorld& world, bool withLabel) {
    if (!world.adverts || !world.adverts->Banner().IsBannerShowing())
        return 0.0f;
    const eng::Object* label = withLabel && world.run && world.run->controller
                                   ? world.run->controller->bannerAdLabel.Get()
                                   : nullptr;
    return BannerPaddedHeight(rect, world.adverts->Banner(), label);
}

void IMenu::OnUpdate() {
    // Keeps the screen's lower edge clear of a showing banner and its label.
    eng::ui::RectTransform* holder = adHolder.Get();
    if (!holder || !world || !world->adverts)
        return;
    // Worked out afresh on each call, so the bottom inset returns to 0 once the banner stops
    // showing. The top inset is written back as it was read.
    eng::Vec4 insets = Insets(*holder);
    insets.w = BannerHeightOnCanvas(*holder, *world, true);
    holder->Stretch(insets);
}

// Claims the bar for this screen again without the rest of Show: the darkening, the panel and the
// banner keep their state.
void IMenu::ReShowTopBar() {
    if (MenuTopBar* bar = Bar()) {
        bar->SetShouldShow(showTopBar, showPlusButtons);
        bar->menu = this;
    }
}

// Reached from the bar's gem button through the screen it serves, so an override changes what that
// button does on this screen only.
void IMenu::GemClick() {
    if (NMenuManager* manager = NMenuManager::Manager())
        manager->DisplayShopMenu(ShopNavigation::GEMS, "TopBar");
}

void IMenu::CoinClick() {
    if (NMenuManager* manager = NMenuManager::Manager())
        manager->DisplayShopMenu(ShopNavigation::COINS, "TopBar");
}

void IMenu::EventTokensOnClick() {
    if (NMenuManager* manager = NMenuManager::Manager())
        manager->DisplayEventsShop();
}

void IMenu::CurrencyClick() {
    // Always the shop's gems, whatever this screen's own gem button does.
    if (NMenuManager* manager = NMenuManager::Manager())
        manager->DisplayShopMenu(ShopNavigation::GEMS, "TopBar");
}

// Goes through the manager, as the stack decides which screen shows; hiding the panel here would
// leave the screen on the stack.
void IMenu::OnBackButtonPressed() {
    if (NMenuManager* manager = NMenuManager::Manager())
        manager->PopMenu();
}

// Reads the one-shot flag without spending it, so a hide requested for the next Show still holds
// after this call.
void IMenu::TryShowBanner() {
    if (showBanner && !tempShouldHideBanner && !SaveData::IapPurchased() && world && world->adverts)
        world->adverts->Banner().Show();
}

// Being const, it does not search for the canvas as MenuCanvas does: a canvas screen reports false
// until the reference is set, by the scene or by the first Show or Hide.
bool IMenu::IsPanelShowing() const {
    if (panelIsCanvas) {
        const eng::ui::Canvas* canvas = thisMenuCanvas.Get();
        return canvas && canvas->Enabled();
    }
    const eng::Object* panel = Panel.Get();
    return panel && panel->ActiveSelf();
}

void IMenu::SetTutorialDarken(bool on) {
    if (MenuTopBar* bar = Bar())
        bar->SetTutorialDarken(on);
}

void IMenu::AnimateHideTopBar() {
    if (MenuTopBar* bar = Bar())
        bar->AnimatedHide();
}

void IMenu::ShowHideMainCamera(bool show) {
    if (MenuTopBar* bar = Bar())
        bar->ShowHideMainCamera(show);
}

// The screen keeps a plain pointer to the world, which must therefore outlive it. If the world has
// no bar yet, the reference stays empty and Bar() fills it on a later call.
eng::Object& TopBarPanel(eng::Object& holder, IMenu& screen, MenuWorld& world) {
    eng::Object& panel = eng::ui::theme::Panel(holder, "Panel");
    screen.world = &world;
    screen.topBar = eng::Ref<MenuTopBar>(world.topBar);
    screen.showTopBar = true;
    screen.Panel = panel;
    return panel;
}

} // namespace fq
