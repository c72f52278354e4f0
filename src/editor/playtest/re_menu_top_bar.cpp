/*
 * Shows, hides and fills the currency bar. SetShouldShow is the entry point: it places the bar out
 * of view and starts AnimatedShow, or switches the panel off without a slide. The amounts are
 * refreshed separately, through a subscription made in Start. Positions derive from origBarPos and
 * UpOffset, so both must be set before the first show.
 */
#include "editor/playtest/re_menu_top_bar.h"

#include "editor/playtest/re_imenu.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/text.h"
#include "services/tweens/wf_ienum_utility.h"
#include "state/save_data.h"

#include <string>

namespace fq {

void REMenuTopBar::Start() {
    if (eng::Object* b = bar.Get())
        barRect_ = b->GetComponent<eng::ui::RectTransform>();
    currency_ = SaveData::CurrencyUpdated().Subscribe([this] { UpdateCurrency(); });
    // The subscription reports later changes, so the balances at start are read once by hand.
    UpdateCurrency();
}

// Falls back to a lookup through bar while barRect_ is empty, as it is when SetShouldShow is
// called before Start.
eng::ui::RectTransform* REMenuTopBar::BarRect() const {
    if (eng::ui::RectTransform* rect = barRect_.Get())
        return rect;
    const eng::Object* b = bar.Get();
    return b ? const_cast<eng::Object*>(b)->GetComponent<eng::ui::RectTransform>() : nullptr;
}

void REMenuTopBar::SetShouldShow(bool showTopBar, bool showPlusBtns) {
    eng::Object* root = panel.Get();
    // A bar that is already up is left alone, so moving between two screens that both want it does
    // not replay the slide. The plus buttons are updated on every call.
    if (showTopBar && root && !root->ActiveInHierarchy()) {
        if (eng::ui::RectTransform* rect = BarRect())
            rect->anchoredPosition = Hidden();
        StartRoutine(AnimatedShow());
    } else if (!showTopBar && root && root->ActiveInHierarchy()) {
        root->SetActive(false);
    }
    for (const eng::Ref<eng::Object>& plus : plusBtns)
        eng::SetActive(plus, showPlusBtns);
}

// With origBarPos (0, 14) and UpOffset (0, 180) the result is (0, -166), above the canvas's top
// edge.
eng::Vec2 REMenuTopBar::Hidden() const {
    // UpOffset is given with y up; the canvas's y grows downwards.
    return origBarPos + eng::Vec2(UpOffset.x, -UpOffset.y);
}

void REMenuTopBar::Slide(eng::Vec2 to) {
    eng::ui::RectTransform* rect = BarRect();
    if (!rect)
        return;
    // Without the tween service the bar jumps to its place, and the callers still wait out
    // kSlideSeconds.
    if (WFIEnumUtility* tweens = WFIEnumUtility::Instance(GetEngine().Scenes()))
        tweens->TweenPositionAnchored(*rect, kSlideSeconds, to);
    else
        rect->anchoredPosition = to;
}

eng::Routine REMenuTopBar::AnimatedShow() {
    eng::SetActive(panel, true);
    Slide(origBarPos);
    co_await eng::WaitSeconds{kSlideSeconds};
}

// Mirrors AnimatedShow, but the panel goes off after the wait, as switching it off first would
// hide the slide.
eng::Routine REMenuTopBar::AnimatedHide() {
    Slide(Hidden());
    co_await eng::WaitSeconds{kSlideSeconds};
    eng::SetActive(panel, false);
}

void REMenuTopBar::UpdateCurrency() {
    eng::ui::SetText(coinsText, std::to_string(SaveData::Coins()));
    eng::ui::SetText(gemsText, std::to_string(SaveData::Gems()));
}

void REMenuTopBar::SetMenu(REIMenu* menu) {
    m_Menu = menu ? eng::Ref<REIMenu>(*menu) : eng::Ref<REIMenu>();
}

// Toggles the camera component and leaves its object active.
void REMenuTopBar::ShowHideMainCamera(bool show) {
    if (eng::Object* camera = mainCam.Get())
        if (eng::Camera* c = camera->GetComponent<eng::Camera>())
            c->SetEnabled(show);
}

} // namespace fq
