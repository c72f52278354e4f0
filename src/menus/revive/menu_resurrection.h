#pragma once
// The revive prompt, pushed over the HUD when the runner dies without a revive running: against
// a five-second countdown it offers a revive for gems (5, doubling with each revive taken in the
// run) or for a rewarded video. Running out, skipping or the back key ends the run. During the
// onboarding it declines by itself, except for a one-time free revive lesson that remote
// configuration can switch on.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"

#include <string>
#include <vector>

namespace eng::ui {
class Button;
class Slider;
class Text;
} // namespace eng::ui

namespace fq {

class MenuResurrection final : public IMenu {
public:
    static constexpr int baseResurrectionCost = 5;
    static constexpr float TIME_ALLOWED = 5.0f;
    static constexpr float TESTING_TIME_ALLOWED = 20.0f;
    static constexpr float kShowSeconds = 0.3f;

    // --- set with the scene ---
    eng::Ref<eng::ui::Slider> countdownSlider;
    eng::Ref<eng::Object> scaleParent;
    eng::Ref<eng::Object> countdown;
    eng::Ref<eng::Object> testingBox;
    eng::Ref<eng::ui::Text> currentGems;
    eng::Ref<eng::ui::Text> gemsCostTextFront, gemsLargeCostTextFront;
    eng::Ref<eng::ui::Text> timeLeftText;
    eng::Ref<eng::ui::Text> segmentName, previousSegmentName, tileName, speedText;
    eng::Ref<eng::ui::Button> gemsReviveButton;
    eng::Ref<eng::ui::Button> gemsReviveLargeButton;
    eng::Ref<eng::ui::Button> freeReviveButton;
    eng::Ref<eng::ui::Button> videoReviveButton;
    eng::Ref<eng::ui::Button> tapToSkipButton;
    eng::Ref<eng::ui::Button> getGemsButton;

    // --- state ---
    bool showing = false;
    bool watchedVideo = false;
    bool canPlayAudio = false;
    bool animating = false;
    int resurrectionCost = baseResurrectionCost;
    float timeInCountdown = 0.0f;

    float TimeAllowed() const;

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void BackButtonOnClick();
    void ButtonSaveMeOnClick();
    void ButtonVideoOnClick();
    void ButtonTutorialOnClick();
    void TapToSkipOnClick();
    void VideoWatched();
    void NoVidAvailable();

    // The gem price of the next revive: 5 doubled once for each revive already taken in the run.
    static int CostForRevives(int revivesTaken);
    // The seconds-left label: never below 0, halves to the even number.
    static std::string TimeLeftText(float timeAllowed, float timeInCountdown);

    const char* ScreenName() const override { return "MenuResurrection"; }

private:
    static eng::Routine ShowRoutine(MenuResurrection* self);
    static eng::Routine Countdown(MenuResurrection* self, bool lesson);
    static eng::Routine PurchaseRoutine(MenuResurrection* self);
    static eng::Routine ReviveRoutine(MenuResurrection* self);
    void Revive();
    void CopyDeveloperTexts();
    bool NotEnoughGemsShowing() const;
    bool RewardedReady() const;

    bool soundStopped_ = false;
    bool completeSoundPlayed_ = false; // since the last Show
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
