#pragma once
// The new-best-score celebration, on top of the end-of-run stack: the score counts up from 0,
// confetti bursts, the trophy lights up and the title grows in; continue comes last.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"

#include <functional>
#include <string>
#include <vector>

namespace eng::ui {
class Button;
class Image;
class Text;
} // namespace eng::ui

namespace fq {

class UiConfetti;

class MenuHighscorePanel final : public IMenu {
public:
    // --- set with the scene ---
    eng::Ref<eng::Object> highscoreTextObject, spotlightObject, starburstObject, starsHolder;
    eng::Ref<eng::ui::Image> trophyIcon, trophyPodiumIcon;
    eng::Ref<eng::ui::Text> highscoreAmountText;
    eng::Ref<eng::ui::Button> continueButton;
    eng::Ref<UiConfetti> confettiParticles;
    // The title's scale over 0..1; the straight line when none is set.
    std::function<float(float)> highscoreObjectCurve;

    void Start() override;
    void Show(bool animate) override;
    const char* ScreenName() const override { return "MenuHighscorePanel"; }

    void ContinueOnClick();

    // The amount label while counting: t (clamped to 0..1) of the best score, "N0".
    static std::string TallyText(float t, int bestScore);
    static std::string FinalText(int bestScore);

private:
    eng::Routine Sequence();
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
