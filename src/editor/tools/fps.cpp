/*
 * Measures the frame rate in two ways and writes the results to text widgets. The current figure,
 * and the lowest and highest taken from it, come from a smoothed frame time; the averages come
 * from counting frames over a stretch of real time. Update drives both each frame, and a finished
 * minute also feeds the five splits and their average. ResetOnClick sets the shared counters to
 * their starting state, both at Start and on the reset button.
 */
#include "editor/tools/fps.h"

#include "engine/core/culture.h"
#include "engine/core/rounding.h"
#include "engine/core/time.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "state/game_data.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fq {

namespace {

constexpr float kGoodFps = 45.0f;    // at or above: good
constexpr float kAverageFps = 30.0f; // above: average; at or below: poor
constexpr int kTextEveryFrames = 5;  // the current figure is written every sixth frame
constexpr double kMinute = 60.0;     // seconds
constexpr float kSmoothing = 0.1f;   // share of the new frame time in the smoothed one

float Round1(float value) {
    return eng::RoundHalfAway(value, 1);
}

} // namespace

// Clamps each channel to 0..1 and rounds it to a byte: the default good colour, 0, 159/255,
// 15/255, gives "<color=#009F0F>".
std::string FPS::ColourPrefix(eng::Vec4 colour) {
    auto byte = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>", byte(colour.r), byte(colour.g), byte(colour.b));
}

std::string FPS::Figure(float fps) {
    return eng::culture::FormatReal(Round1(fps));
}

// Returns a reference to one of the cached members, so callers copy nothing. With the limits at 45
// and 30, 45 is good, 44.9 and 30.1 are average, and 30 is poor.
const std::string& FPS::GetStringColour(float fps) const {
    if (fps >= kGoodFps)
        return cachedGoodFPSTextColour;
    if (fps > kAverageFps)
        return cachedAverageFPSTextColour;
    return cachedPoorTextColour;
}

void FPS::Start() {
    ResetOnClick();
    if (eng::ui::Button* button = resetButton.Get())
        resetClick_ = button->onClick.Subscribe([this] { ResetOnClick(); });
    // Invincibility starts off so that the label below, which offers to turn it on, is true.
    if (game)
        game->IsInvincible = false;
    eng::ui::SetText(toggleGodModeButtonText, "Toggle God On");
    if (eng::ui::Button* button = toggleGodModeButton.Get())
        godClick_ = button->onClick.Subscribe([this] { ToggleGodMode(); });
    // From here on these replace the header's default strings, so the colours set with the scene
    // take effect. They are read once; a later change to a colour would not show.
    cachedGoodFPSTextColour = ColourPrefix(goodFPSColour);
    cachedAverageFPSTextColour = ColourPrefix(averageFPSColour);
    cachedPoorTextColour = ColourPrefix(poorFPSColour);
}

void FPS::ToggleGodMode() {
    if (!game)
        return;
    const bool wasOn = game->IsInvincible;
    game->IsInvincible = !wasOn;
    // The label names what the next click does.
    eng::ui::SetText(toggleGodModeButtonText, std::string("Toggle God ") + (wasOn ? "On" : "Off"));
}

// Puts counters, extremes and labels back to their starting state. The smoothed frame time is
// kept, so the current figure carries on from its last value instead of building up again.
void FPS::ResetOnClick() {
    lastIntervalSeconds = Time().unscaledTime;
    lastIntervalMinutes = Time().unscaledTime;
    framesCountedSeconds = 0;
    framesCountedMinutes = 0;
    minuteSplitIndex = 0;
    totalSplitsFPS = 0;
    highestFPS = 0;
    // Far above any real frame rate, so the next figure becomes the lowest, just as the zero above
    // lets it become the highest.
    lowestFPS = 1000000.0f;
    const std::string white = preTextColour;
    eng::ui::SetText(currentText, white + "FPS (CUR): --");
    eng::ui::SetText(lowestText, white + "FPS (LOW): --");
    eng::ui::SetText(highestText, white + "FPS (HIGH): --");
    eng::ui::SetText(averageSecondsText,
                     fmt::format("{0}FPS (AVG {1}SEC): --", white, eng::culture::FormatReal(secAvgInterval)));
    eng::ui::SetText(averageMinutesText, white + "FPS (AVG LAST 1MIN): --");
    for (size_t i = 0; i < minutesSplitTexts.size(); ++i)
        eng::ui::SetText(minutesSplitTexts[i], fmt::format("{0}FPS (SPLIT{1}): --", white, i + 1));
    eng::ui::SetText(averageMinutesSplitsText, white + "FPS (AVG 5MINS): --");
}

void FPS::Update() {
    // Moves a tenth of the way towards the new frame time, which damps single spikes. With 0.020 s
    // smoothed, a frame of 0.030 s gives 0.021 s, so the figure drops from 50 to 47.6 rather than
    // to 33.3. Unscaled time keeps it independent of the game's time scale.
    deltaTime += (Time().unscaledDeltaTime - deltaTime) * kSmoothing;
    UpdateCurrentText();
    ++framesCountedSeconds;
    ++framesCountedMinutes;

    timeNow = Time().unscaledTime;
    if (lastIntervalSeconds + secAvgInterval < timeNow) {
        // Divides by the time that really passed, not by the nominal interval, because the check
        // fires a little late: 61 frames in 1.02 s give 59.8.
        avgSeconds = static_cast<float>(framesCountedSeconds / (timeNow - lastIntervalSeconds));
        framesCountedSeconds = 0;
        lastIntervalSeconds = timeNow;
        UpdateAverageSecondText();
    }
    if (timeNow > lastIntervalMinutes + kMinute) {
        avgMinutes = static_cast<float>(framesCountedMinutes / (timeNow - lastIntervalMinutes));
        framesCountedMinutes = 0;
        lastIntervalMinutes = timeNow;
        UpdateAverageMinuteText();
    }
}

void FPS::UpdateCurrentText() {
    currentFPS = Round1(1.0f / deltaTime);
    // Writes at 0 and sets the count to 5; the next five frames count it down to 0, and the one
    // after writes again. This keeps the figure readable.
    if (dontUpdateTextEveryFrame <= 0) {
        eng::ui::SetText(currentText,
                         fmt::format("{0}FPS (CUR): {1}", GetStringColour(currentFPS), Figure(currentFPS)));
        dontUpdateTextEveryFrame = kTextEveryFrames;
    } else {
        --dontUpdateTextEveryFrame;
    }
    // The extremes are checked every frame, even when the current text is not written, and their
    // labels change only on a new record.
    if (currentFPS > highestFPS) {
        highestFPS = currentFPS;
        eng::ui::SetText(highestText,
                         fmt::format("{0}FPS (HIGH): {1}", GetStringColour(highestFPS), Figure(highestFPS)));
    }
    if (currentFPS < lowestFPS) {
        lowestFPS = currentFPS;
        eng::ui::SetText(lowestText,
                         fmt::format("{0}FPS (LOW): {1}", GetStringColour(lowestFPS), Figure(lowestFPS)));
    }
}

void FPS::UpdateAverageSecondText() {
    eng::ui::SetText(averageSecondsText,
                     fmt::format("{0}FPS (AVG {1}SEC): {2}", GetStringColour(avgSeconds),
                                 eng::culture::FormatReal(secAvgInterval), Figure(avgSeconds)));
}

void FPS::UpdateAverageMinuteText() {
    roundedMinuteFPS = Round1(avgMinutes);
    const std::string& colour = GetStringColour(roundedMinuteFPS);
    eng::ui::SetText(averageMinutesText, fmt::format("{0}FPS (AVG LAST 1MIN): {1}", colour,
                                                     eng::culture::FormatReal(roundedMinuteFPS)));
    // The sum takes the unrounded average, so rounding for display does not add up over the five
    // splits.
    totalSplitsFPS += avgMinutes;
    const int k = minuteSplitIndex;
    minuteSplitIndex = k + 1;
    // The clamp keeps the index inside the five labels; splits are numbered from 1 on screen, so
    // index 0 writes SPLIT1.
    eng::ui::SetText(minutesSplitTexts[static_cast<size_t>(std::clamp(k, 0, 4))],
                     fmt::format("{0}FPS (SPLIT{1}): {2}", colour, std::clamp(k, 0, 4) + 1,
                                 eng::culture::FormatReal(roundedMinuteFPS)));
    // The fifth minute completes the set: 60, 58, 62, 60 and 55 sum to 295 and average 59. The
    // next minute then starts again at SPLIT1, while the other labels keep their old figures until
    // their turn comes.
    if (k >= 4) {
        const float fiveMinutes = totalSplitsFPS / 5.0f;
        eng::ui::SetText(
            averageMinutesSplitsText,
            fmt::format("{0}FPS (AVG 5MINS): {1}", GetStringColour(fiveMinutes), Figure(fiveMinutes)));
        minuteSplitIndex = 0;
        totalSplitsFPS = 0;
    }
}

} // namespace fq
