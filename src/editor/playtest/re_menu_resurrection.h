#pragma once
// The play-test's revive prompt: a 3-second countdown over a free revive. One tap revives the
// runner on a rebuilt track; letting the time run out, skipping or the back key ends the run.

#include "editor/playtest/re_imenu.h"
#include "engine/core/event.h"

#include <functional>
#include <vector>

namespace eng::ui {
class Button;
class Slider;
} // namespace eng::ui

namespace fq {

class REMenuResurrection final : public REIMenu {
public:
    static constexpr float TIME_ALLOWED = 3.0f;

    // --- set with the scene ---
    eng::Ref<eng::ui::Slider> CountdownSlider;
    eng::Ref<eng::Object> ScaleParent;
    eng::Ref<eng::ui::Button> ButtonRevive, TapToSkip;

    float timeInCountdown = 0;
    bool m_Showing = false, m_watchedVideo = false, canPlayAudio = false, m_Animating = false;

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    void ButtonFreeReviveOnClick();
    void TapToSkipOnClick() { timeInCountdown = TIME_ALLOWED; }
    void BackButtonOnClick();

    const char* ScreenName() const override { return "REMenuResurrection"; }

private:
    eng::Routine AnimatedShow();
    eng::Routine CountdownMenu();
    eng::Routine FreeRevive();
    eng::Routine AnimatedHide(std::function<void()> finishAction);
    bool completeSoundPlayed_ = false; // since the last Show
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
