/*
 * Takes the player's age from a slider and holds back the confirmation until the slider has been
 * moved. Show puts the screen back to its unpicked state, UpdateSlider records a pick and brings
 * up the real OK button, and OkOnClick hides the gate before passing on to the consent form or the
 * adverts' creation. Swipe input is off from Show until Hide, so the two belong in pairs. An idle
 * timer, counted in OnUpdate and reset by a pick, starts a pulse of the handle as a hint;
 * animateSliderRoutine keeps it to one pulse at a time.
 */
#include "menus/questionnaire/menu_age_verification.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "platform/native_utilities.h"
#include "player/input/input_manager.h"
#include "run/run_world.h"
#include "services/platform/gdpr_consent.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_consent_management.h"
#include "services/platform/wf_firebase.h"
#include "services/ui/menu_sounds.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {

constexpr float kPulseScale = 1.5f;

// Two beats of the handle, each half a second: up to 1.5 and back.
eng::Routine PulseHandle(eng::Ref<MenuAgeVerification> ref) {
    for (int beat = 0; beat < 2; ++beat) {
        float t = 0.0f;
        while (t < 1.0f) {
            // Looked up afresh after each frame's wait, because the gate may have been destroyed
            // meanwhile.
            MenuAgeVerification* gate = ref.Get();
            if (!gate)
                co_return;
            t += gate->Time().deltaTime * 2.0f;
            // At t = 0.25 the scale is 1 + 0.5 x 0.5 = 1.25, at 0.5 it is 1.5 and at 0.75 it is
            // 1.25 again. The clamp makes a last step beyond t = 1 land on exactly 1, so the
            // handle ends at its own size.
            const float scale =
                t < 0.5f ? 1.0f + (kPulseScale - 1.0f) * std::clamp(2.0f * t, 0.0f, 1.0f)
                         : kPulseScale + (1.0f - kPulseScale) * std::clamp(2.0f * (t - 0.5f), 0.0f, 1.0f);
            if (eng::Object* handle = gate->sliderHandle.Get())
                handle->SetLocalScale(eng::Vec3(scale, scale, 1.0f));
            co_await eng::NextFrame{};
        }
    }
    // Emptying the routine handle lets OnUpdate start another pulse, and zeroing the timer makes
    // the idle time count from the end of this one.
    if (MenuAgeVerification* gate = ref.Get()) {
        gate->secondsSinceLastSliderUpdate = 0.0f;
        gate->animateSliderRoutine = {};
    }
}

} // namespace

int AgeForSliderValue(float value) {
    // A value of 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and so 38; 0.05 gives 5, which
    // is raised to 9.
    const int age = static_cast<int>(std::nearbyint(value * 100.0f)); // the default mode: half to even
    return std::clamp(age, 9, 100);
}

void MenuAgeVerification::Start() {
    if (eng::ui::Button* ok = okButton.Get())
        bindings_.push_back(ok->onClick.Subscribe([this] { OkOnClick(); }));
    if (eng::ui::Button* privacy = privacyButton.Get()) {
        bindings_.push_back(privacy->onClick.Subscribe([this] { PrivacyClick(); }));
        // With no address configured the button is hidden, as PrivacyClick would have nothing to
        // open.
        privacy->GetObject().SetActive(world && !world->settings.ageGatePrivacyUrl.empty());
    }
    if (eng::ui::Button* terms = termsButton.Get()) {
        bindings_.push_back(terms->onClick.Subscribe([this] { TermsOfServiceClick(); }));
        terms->GetObject().SetActive(world && !world->settings.ageGateTermsUrl.empty());
    }
}

void MenuAgeVerification::SetSwipes(bool on) {
    if (world && world->run && world->run->input)
        world->run->input->CanUseInputManager = on;
}

void MenuAgeVerification::Show(bool /*animate*/) {
    SetSwipes(false);
    TryShowConsentAfterClose = false;
    FromDeathMenu = false;
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("MenuAgeVerification");
    IMenu::Show(false);

    if (eng::ui::Text* label = currentYearText.Get())
        label->SetText("--");
    ageSelected.reset();
    SetActive(invalidOkButton, true);
    if (eng::ui::Button* ok = okButton.Get())
        ok->GetObject().SetActive(false);

    // Back to the start with nobody listening, so the reset is no pick.
    sliderListener_ = {};
    if (eng::ui::Slider* slider = ageSlider.Get()) {
        // If UpdateSlider heard this change it could set ageSelected and bring up the OK button,
        // so the listener is attached only afterwards.
        slider->SetValue(slider->minValue, false);
        sliderListener_ = slider->onValueChanged.Subscribe([this](float value) { UpdateSlider(value); });
    }
    secondsSinceLastSliderUpdate = 0.0f;
    animating = false;
}

void MenuAgeVerification::UpdateSlider(float value) {
    // The canvas never calls listeners while it lays itself out, so showing is the only test.
    if (!IsPanelShowing())
        return;
    secondsSinceLastSliderUpdate = 0.0f;
    // A pulse stopped midway leaves the handle enlarged, so its scale is put back by hand.
    if (animateSliderRoutine) {
        StopRoutine(animateSliderRoutine);
        animateSliderRoutine = {};
        if (eng::Object* handle = sliderHandle.Get())
            handle->SetLocalScale(eng::Vec3(1.0f));
    }
    SetActive(invalidOkButton, false);
    if (eng::ui::Button* ok = okButton.Get())
        ok->GetObject().SetActive(true);
    const int age = AgeForSliderValue(value);
    ageSelected = age;
    if (eng::ui::Text* label = currentYearText.Get())
        label->SetText(age >= 100 ? "100+" : std::to_string(age));
}

void MenuAgeVerification::OnUpdate() {
    IMenu::OnUpdate();
    secondsSinceLastSliderUpdate += Time().deltaTime;
    if (secondsSinceLastSliderUpdate > kIdleBeforePulse) {
        secondsSinceLastSliderUpdate = 0.0f;
        if (!animateSliderRoutine)
            animateSliderRoutine = StartRoutine(PulseHandle(eng::Ref<MenuAgeVerification>(*this)));
    }
}

void MenuAgeVerification::OkOnClick() {
    // ageSelected stays empty until the slider reports a change, so an untouched gate cannot be
    // confirmed.
    if (animating || !ageSelected)
        return;
    if (world && world->sounds)
        world->sounds->PlayMenuForward();
    animating = true;
    Hide();
    WFConsentManagement* consent = world ? world->consent : nullptr;
    // The consent form comes first. Adverts are created here only when no form is due, the player
    // is outside the EU and the status is still NotCreated; without the gdpr service the region is
    // unknown and nothing is created.
    if (consent && consent->ShouldShowConsentForm()) {
        consent->ShowConsentForm();
    } else if (world && world->gdpr && !world->gdpr->IsInEU() && world->adverts &&
               world->adverts->CreationStatus() == WFAdMobCreationStatus::NotCreated &&
               world->createAdverts) {
        world->createAdverts();
    }
    if (world && world->manager)
        world->manager->ShowMenuTopOfStack();
    animating = false;
}

void MenuAgeVerification::PrivacyClick() {
    if (world && world->native && !world->settings.ageGatePrivacyUrl.empty())
        world->native->OpenAddress(world->settings.ageGatePrivacyUrl);
}

void MenuAgeVerification::TermsOfServiceClick() {
    if (world && world->native && !world->settings.ageGateTermsUrl.empty())
        world->native->OpenAddress(world->settings.ageGateTermsUrl);
}

void MenuAgeVerification::Hide() {
    // Swipes are given back here rather than in OkOnClick, so a Hide called from elsewhere
    // restores them too.
    SetSwipes(true);
    IMenu::Hide();
    if (world && world->manager)
        world->manager->HideAgeSelect();
}

} // namespace fq
