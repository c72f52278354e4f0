/*
 * Sets the celebration back to its dark starting state and then plays it as one routine, with
 * timed waits between the stages. Show hides everything the routine will later reveal, so the
 * screen can be shown again after an earlier, even unfinished, run. The continue button is
 * revealed last, and its click pops the menu.
 */
#include "progression/rewards/menu_highscore_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "progression/rewards/ui_confetti.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {

constexpr eng::Rgba8 kBlack = 0xFF000000u;
constexpr eng::Rgba8 kGrey = 0xFF808080u;
constexpr eng::Rgba8 kLit = 0xFFFFFFFFu;

void SetColour(const eng::Ref<eng::ui::Image>& image, eng::Rgba8 colour) {
    if (eng::ui::Image* i = image.Get())
        i->color = colour;
}

} // namespace

std::string MenuHighscorePanel::TallyText(float t, int bestScore) {
    // Worked out in double because a float cannot hold every whole number above 16,777,216. Half
    // of a best score of 12345 is 6172.5, which rounds to 6173.
    const double value = static_cast<double>(std::clamp(t, 0.0f, 1.0f)) * static_cast<double>(bestScore);
    return eng::culture::FormatThousands(static_cast<int64_t>(std::llround(value)));
}

std::string MenuHighscorePanel::FinalText(int bestScore) {
    return eng::culture::FormatThousands(bestScore) + "!";
}

void MenuHighscorePanel::Start() {
    if (!highscoreObjectCurve)
        highscoreObjectCurve = [](float t) { return t; };
    if (eng::ui::Button* button = continueButton.Get())
        subscriptions_.push_back(button->onClick.Subscribe([this] { ContinueOnClick(); }));
}

void MenuHighscorePanel::Show(bool /*animate*/) {
    if (UiConfetti* confetti = confettiParticles.Get()) {
        confetti->Stop();
        confetti->Clear();
    }
    if (eng::ui::Text* amount = highscoreAmountText.Get())
        amount->GetObject().SetActive(false);
    eng::SetActive(spotlightObject, false);
    eng::SetActive(starburstObject, false);
    eng::SetActive(starsHolder, false);
    eng::SetActive(highscoreTextObject, false);
    if (eng::ui::Button* button = continueButton.Get())
        button->GetObject().SetActive(false);
    SetColour(trophyIcon, kBlack);
    SetColour(trophyPodiumIcon, kGrey);
    // Passes true whatever the caller asked for; the argument is ignored.
    IMenu::Show(true);
    // A routine left from an earlier showing would otherwise go on revealing objects and writing
    // the amount alongside the new one.
    StopAllRoutines();
    StartRoutine(Sequence());
}

eng::Routine MenuHighscorePanel::Sequence() {
    co_await eng::WaitSeconds{0.5f};
    auto setAmount = [this](const std::string& text) {
        if (eng::ui::Text* amount = highscoreAmountText.Get())
            amount->SetText(text);
    };
    // Set before the label is switched on, so the score of an earlier showing does not flash up.
    setAmount("0");
    if (eng::ui::Text* amount = highscoreAmountText.Get())
        amount->GetObject().SetActive(true);
    GameAudioController::PlayScoreTally();
    // Read once, so the count and the final text agree; without a world or game the count stays at
    // 0.
    const int best = world && world->game ? world->game->BestScore : 0;
    for (float t = 0.0f; t < 1.0f;) {
        // Twice the frame time, so the count lasts about half a second, or 30 frames at 60 per
        // second.
        t += 2.0f * GetEngine().time.deltaTime;
        setAmount(TallyText(t, best));
        co_await eng::NextFrame{};
    }
    GameAudioController::PlayScoreTallyEnd();
    co_await eng::NextFrame{};
    setAmount(FinalText(best));
    co_await eng::WaitSeconds{0.2f};
    if (UiConfetti* confetti = confettiParticles.Get())
        confetti->Play();
    GameAudioController::PlayLevelUp();
    co_await eng::WaitSeconds{0.5f};
    eng::SetActive(spotlightObject, true);
    eng::SetActive(starburstObject, true);
    eng::SetActive(starsHolder, true);
    SetColour(trophyIcon, kLit);
    SetColour(trophyPodiumIcon, kLit);
    co_await eng::WaitSeconds{1.0f};
    // A local copy that lives as long as the routine, so scaleTitle can refer to it across the
    // waits, and replacing the member does not change the curve midway. The fallback covers an
    // empty member.
    std::function<float(float)> curve = highscoreObjectCurve;
    if (!curve)
        curve = [](float t) { return t; };
    auto scaleTitle = [this, &curve](float t) {
        if (eng::Object* title = highscoreTextObject.Get())
            title->SetLocalScale(eng::Vec3(curve(std::clamp(t, 0.0f, 1.0f))));
    };
    // The starting scale goes on before the title is switched on; otherwise it could show for a
    // frame at the size an earlier showing left.
    scaleTitle(0.0f);
    eng::SetActive(highscoreTextObject, true);
    for (float t = 0.0f; t < 1.0f;) {
        // At three times the frame time the title grows in about a third of a second; scaleTitle
        // clamps the overshoot of the last step.
        t += 3.0f * GetEngine().time.deltaTime;
        scaleTitle(t);
        co_await eng::NextFrame{};
    }
    co_await eng::WaitSeconds{1.0f};
    if (eng::ui::Button* button = continueButton.Get())
        button->GetObject().SetActive(true);
}

void MenuHighscorePanel::ContinueOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->PopMenu();
}

} // namespace fq
