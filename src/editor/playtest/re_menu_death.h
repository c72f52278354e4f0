#pragma once
// The play-test's end-of-run screen: the run's coins counted up, play again and home.

#include "editor/playtest/re_imenu.h"
#include "engine/core/event.h"

#include <functional>
#include <vector>

namespace eng::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace eng::ui

namespace fq {

class REMenuDeath final : public REIMenu {
public:
    static constexpr float kSlideSeconds = 0.2f;

    // --- set with the scene ---
    eng::Ref<eng::ui::RectTransform> MainPanelParent, ButtonPanel;
    eng::Ref<eng::ui::Image> backgroundImage;
    eng::Ref<eng::ui::Text> CoinsValue;
    eng::Ref<eng::ui::Button> HomeButton, PlayButton;

    eng::Vec3 mainPanelOrigPos{0.0f}, buttonPanelOrigPos{0.0f};
    int Main_Panel_Y_Offset = 1000;
    int Button_Panel_Y_Offset = -300;
    bool hidden = true;
    bool m_Animating = false;
    int scoreThisRun = 0, coinsCollectedThisRun = 0;
    bool hasHitHighscore = false;
    // The runner has already added the run's coins to the save (it always has when the run's own
    // end led here): the tally then only shows them.
    std::function<bool()> runPaidOut;

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnBackButtonPressed() override { HomeButtonOnClick(); }

    void PlayButtonOnClick();
    void HomeButtonOnClick();

    const char* ScreenName() const override { return "REMenuDeath"; }

private:
    eng::Routine AnimatedShow();
    eng::Routine TallyScores(int score, int coins, bool highscore);
    eng::Routine AnimatedHide(std::function<void()> finishAction);
    void PlacePanels(float mainOffset, float buttonOffset);
    void SlidePanels(float mainOffset, float buttonOffset);
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
