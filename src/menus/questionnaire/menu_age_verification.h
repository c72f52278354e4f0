#pragma once
// The age gate: the player picks an age on a slider (9 to 99, and "100+") and confirms; the
// confirmation leads to the consent form or, outside the EU, to the adverts' creation. The age
// itself is kept nowhere. Nothing in the game's flow opens it; the back key cannot leave it.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"

#include <optional>
#include <string>
#include <vector>

namespace eng::ui {
class Button;
class Slider;
class Text;
} // namespace eng::ui

namespace fq {

class MenuAgeVerification final : public IMenu {
public:
    static constexpr float kIdleBeforePulse = 3.0f; // seconds of an untouched slider

    // --- set with the scene ---
    eng::Ref<eng::ui::Button> okButton;
    eng::Ref<eng::ui::Button> privacyButton, termsButton;
    eng::Ref<eng::ui::Text> currentYearText;
    eng::Ref<eng::Object> invalidOkButton;
    eng::Ref<eng::ui::Slider> ageSlider;
    eng::Ref<eng::Object> sliderHandle;

    bool animating = false;
    bool TryShowConsentAfterClose = false;
    bool FromDeathMenu = false;
    std::optional<int> ageSelected;
    float secondsSinceLastSliderUpdate = 0.0f;
    eng::RoutineHandle animateSliderRoutine;

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override {}
    const char* ScreenName() const override { return "MenuAgeVerification"; }

    void UpdateSlider(float value);
    void OkOnClick();
    void PrivacyClick();
    void TermsOfServiceClick();

private:
    void SetSwipes(bool on);

    std::vector<eng::Subscription> bindings_;
    eng::Subscription sliderListener_;
};

// The age a slider value picks: value x 100 rounded half to even, at least 9; 100 means "100+".
int AgeForSliderValue(float value);

} // namespace fq
