#pragma once
// The pause menu, pushed over the run's HUD: it freezes the run and its sounds, and leads either
// back into the run (the HUD counts 3-2-1 first) or, once the onboarding's lessons are done and
// the player confirms, out to the main menu, abandoning the run without its end-of-run screens.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"

#include <functional>
#include <vector>

namespace eng::ui {
class Button;
}

namespace fq {

class DailyTaskPanel;

class MenuPause final : public IMenu {
public:
    // Seconds the menu takes to leave before its finishing step.
    static constexpr float kHideSeconds = 0.2f;

    bool animating = false;
    eng::Ref<eng::ui::Button> resumeButton;
    eng::Ref<eng::ui::Button> homeButton;
    eng::Ref<eng::Object> card;              // eases in as the menu shows
    eng::Ref<DailyTaskPanel> dailyTaskPanel; // the day's tasks

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;

    void BackButtonOnClick();
    void MainMenuButtonOnClick();

    const char* ScreenName() const override { return "MenuPause"; }

private:
    static eng::Routine HideRoutine(MenuPause* self, bool abandon);
    static eng::Routine ResumeAtEndOfFrame(MenuPause* self);
    void StartHide(bool abandon);
    void Resume();
    void Abandon();

    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
