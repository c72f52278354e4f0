#pragma once
// A frame-rate overlay for developers: the current, lowest and highest figures, the average of
// the last second (`secAvgInterval`), of the last minute, the last five one-minute averages and
// their five-minute average, each coloured by how good it is, a reset button and a button that
// toggles the runner's invincibility. Figures are frames per second of real time.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <string>

namespace eng::ui {
class Button;
class Text;
} // namespace eng::ui

namespace fq {

struct GameData;

class FPS final : public eng::Behaviour {
public:
    static constexpr const char* preTextColour = "<color=#FFFFFFFF>";

    // Set with the scene.
    GameData* game = nullptr; // whose IsInvincible the god-mode button flips
    eng::Ref<eng::ui::Text> currentText, averageSecondsText, lowestText, highestText, averageMinutesText;
    std::array<eng::Ref<eng::ui::Text>, 5> minutesSplitTexts; // minutesSplitOneText .. FiveText
    eng::Ref<eng::ui::Text> averageMinutesSplitsText, toggleGodModeButtonText;
    eng::Ref<eng::ui::Button> resetButton, toggleGodModeButton;
    eng::Vec4 goodFPSColour{0.0f, 159.0f / 255.0f, 15.0f / 255.0f, 1.0f};
    eng::Vec4 averageFPSColour{253.0f / 255.0f, 214.0f / 255.0f, 0.0f, 1.0f};
    eng::Vec4 poorFPSColour{217.0f / 255.0f, 0.0f, 0.0f, 1.0f};

    int framesCountedSeconds = 0, framesCountedMinutes = 0;
    int dontUpdateTextEveryFrame = 0; // frames until the current figure is written again
    int minuteSplitIndex = 0;         // 0 .. 4
    float secAvgInterval = 1.0f;      // seconds
    float deltaTime = 0.0f;           // smoothed real frame time, seconds
    float avgSeconds = 0, avgMinutes = 0, timeNow = 0, currentFPS = 0, highestFPS = 0, lowestFPS = 0;
    float totalSplitsFPS = 0, roundedMinuteFPS = 0;
    double lastIntervalSeconds = 0, lastIntervalMinutes = 0; // real seconds since start
    std::string cachedGoodFPSTextColour = "<color=#009F0FFF>";
    std::string cachedAverageFPSTextColour = "<color=#FDD600FF>";
    std::string cachedPoorTextColour = "<color=#D90000FF>";

    void Start() override;
    void Update() override;

    void ResetOnClick();
    void ToggleGodMode();
    void UpdateCurrentText();
    void UpdateAverageSecondText();
    void UpdateAverageMinuteText();
    const std::string& GetStringColour(float fps) const;

    // "<color=#RRGGBB>" of a colour, upper-case hexadecimal, no alpha.
    static std::string ColourPrefix(eng::Vec4 colour);
    // One decimal, halves away from zero, in the default number text ("60", "59.5").
    static std::string Figure(float fps);

private:
    eng::Subscription resetClick_, godClick_;
};

} // namespace fq
