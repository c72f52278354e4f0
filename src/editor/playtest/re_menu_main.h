#pragma once
// An older play-test start menu, in which the player picks one of two characters by tapping it.
// The play-test's menu stack holds no reference to it and never shows it; once the player has
// played before it hands over to the start menu of today (REMenuMain2).

#include "editor/playtest/re_imenu.h"
#include "engine/core/event.h"

#include <functional>
#include <vector>

namespace eng::ui {
class Button;
class Slider;
} // namespace eng::ui

namespace fq {

class REMenuMain final : public REIMenu {
public:
    // The first-time loading bar has been shown in this application's life (both start menus).
    static inline bool ShownMenuBefore = false;

    // --- set with the scene ---
    eng::Ref<eng::ui::Button> BoyButton, GirlButton;
    eng::Ref<eng::Object> m_BoyObject, m_GirlObject;
    eng::Ref<eng::Object> Preloader, LoadingText, eventSystem;
    eng::Ref<eng::ui::Slider> LoadingBar;

    bool createdCharacter = false;
    bool selectedChar = false;
    bool m_Animating = false;

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void StartCameraTransition() override;

    void TapToPlayLeftOnClick();
    void TapToPlayRightOnClick();
    void TapToPlayOnClick(bool isGirl);
    void CreateCharacterModels();

    const char* ScreenName() const override { return "REMenuMain"; }

private:
    eng::Routine PlayTap();
    eng::Routine FakeLoading();
    eng::Routine AnimatedHide(std::function<void()> finishAction);
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
