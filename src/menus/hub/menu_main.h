#pragma once
// The main menu of a process's first main-menu display. A player who has finished the
// onboarding is handed to the hub at once. During the onboarding it is the start screen: the
// default character on the start tile, a brand-new player sent into the first run by itself,
// a returning one offered tap-to-play; at the crate and hoverboard lessons it forwards to the
// supply drops or the item screen.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"

#include <vector>

namespace eng {
class Animator;
class Object;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace eng

namespace fq {

class MenuMain final : public IMenu {
public:
    // A main menu (this one or the hub) has been shown in this process; cleared by the quit dialogs.
    static inline bool ShownMenuBefore = false;

    bool createdCharacter = false;
    bool selectedChar = false; // Play was pressed in this showing
    bool waitingToRefreshIdle = false;

    // --- set with the scene ---
    eng::Ref<eng::ui::Button> playButton;
    eng::Ref<eng::Object> eventSystem;
    eng::Ref<eng::Object> startTileFirstOpen;
    eng::Ref<eng::Object> uiHolder;
    eng::Ref<eng::Object> boyObject;
    eng::Ref<eng::ui::Image> fadePanel;
    eng::Ref<eng::Animator> boyAnims;

    const char* ScreenName() const override { return "MenuMain"; }

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void TapToPlayOnClick();
    void PlayTap();
    void SetNewIdleAnim(eng::Animator* animator);
    void CreateCharacterModels();

private:
    void ShowMenuAtOnce();
    void SetRunnerCamera(bool enabled);

    std::vector<eng::Subscription> subscriptions_;
    eng::RoutineHandle runRoutine_;
    friend eng::Routine FirstRunStart(MenuMain* menu);
    friend eng::Routine WaitToEnableUI(MenuMain* menu);
};

} // namespace fq
