#pragma once
// The play-test's pause menu: it freezes the run and its sound and offers resume (the HUD
// counts 3-2-1 first), the start menu, the way back to the level editor, and a switch that
// hides its own buttons so that the frozen scene can be looked at.

#include "editor/playtest/re_imenu.h"
#include "engine/core/event.h"

#include <functional>
#include <vector>

namespace eng::ui {
class Button;
class Image;
} // namespace eng::ui

namespace fq {

class REMenuPause final : public REIMenu {
public:
    static constexpr float kSlideSeconds = 0.2f;

    // --- set with the scene ---
    eng::Ref<eng::ui::Button> ResumeButton, HomeButton, SettingsButton, toggleUIButton;
    eng::Ref<eng::Object> titleText, titleTextSmall;
    eng::Ref<eng::ui::Image> backgroundImage;

    eng::Vec3 origResumePos{0.0f}, origHomePos{0.0f}, origSettingsButtonPos{0.0f};
    bool uiShowing = true;
    bool m_Animating = false;

    void Start() override;
    void Update() override;
    void Show(bool animate) override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    void BackButtonOnClick();
    void MainMenuButtonOnClick();
    void SettingsButtonOnClick();
    void ToogleUIOnClick();
    void ResetTransformsForAnimation();

    const char* ScreenName() const override { return "REMenuPause"; }

private:
    eng::Routine AnimatedShow();
    eng::Routine AnimatedHide(std::function<void()> finishAction);
    eng::Routine HideMe();
    void SlideButtons(eng::Vec3 offset);
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
