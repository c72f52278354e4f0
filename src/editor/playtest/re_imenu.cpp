/*
 * Gives the play-test screens their common showing, hiding and back-key behaviour, and slides
 * their content up for a banner. Showing activates the panel and then sets up the top bar for this
 * screen. The banner shift is a routine that rewrites the holder's bottom inset each frame, and
 * its handle is kept so that a new shift can replace a running one.
 */
#include "editor/playtest/re_imenu.h"

#include "editor/playtest/re_menu_top_bar.h"
#include "editor/playtest/ren_menu_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "menus/core/menu_world.h"
#include "services/platform/wf_admob.h"

#include <algorithm>

namespace fq {

namespace {
constexpr float kBannerShiftSeconds = 0.2f;
constexpr float kReferenceHeight = 960.0f; // the canvas's reference height (units)
} // namespace

void REIMenu::Show(bool /*animate*/) {
    eng::SetActive(Panel, true);
    ReShowTopBar();
}

void REIMenu::Hide() {
    eng::SetActive(Panel, false);
}

void REIMenu::ReShowTopBar() {
    if (REMenuTopBar* bar = reTopBar.Get()) {
        bar->SetShouldShow(showTopBar, showPlusButtons);
        bar->SetMenu(this);
    }
}

void REIMenu::OnBackButtonPressed() {
    if (RENMenuManager* manager = RENMenuManager::Manager())
        manager->PopMenu(true, true);
}

void REIMenu::AnimateHideTopBar() {
    if (REMenuTopBar* bar = reTopBar.Get())
        StartRoutine(bar->AnimatedHide());
}

bool REIMenu::IsPanelShowing() const {
    const eng::Object* panel = Panel.Get();
    return panel && panel->ActiveSelf();
}

void REIMenu::ShiftForBannerAd(bool shiftUp, bool snap) {
    if (!showBanner || !adHolder.Get())
        return;
    // Two shifts at once would both write the same edge every frame, so the older one is stopped
    // first.
    if (IsRoutineRunning(bannerShift_))
        StopRoutine(bannerShift_);
    bannerShift_ = StartRoutine(IShiftForBannerAd(shiftUp, snap));
}

eng::Routine REIMenu::IShiftForBannerAd(bool shiftUp, bool snap) {
    // Without adverts or an engine the height stays 0, and the shift then leaves the bottom inset
    // at 0.
    float height = 0.0f;
    if (world && world->adverts && world->engine)
        height = world->adverts->Banner().GetPaddedHeight(
            kReferenceHeight, static_cast<float>(world->engine->FrameHeight()), 0.0f);
    const auto setEdge = [this](float edge) {
        // The holder is stretched over its parent: its lower inset is the bottom edge.
        if (eng::ui::RectTransform* holder = adHolder.Get())
            holder->Stretch(eng::Vec4(0.0f, 0.0f, 0.0f, edge));
    };
    if (snap) {
        setEdge(shiftUp ? height : 0.0f);
        co_return;
    }
    float t = 0.0f;
    while (t < 1.0f) {
        // A 0.05 s frame adds 0.05 / 0.2 = 0.25, so the move takes four such frames. With a height
        // of 60, the first sets the edge to 15 going up, or 45 going down.
        t = std::clamp(t + Time().deltaTime / kBannerShiftSeconds, 0.0f, 1.0f);
        setEdge(shiftUp ? height * t : height * (1.0f - t));
        co_await eng::NextFrame{};
    }
    setEdge(shiftUp ? height : 0.0f);
}

} // namespace fq
