#pragma once
// The play-test screens' plain rules, apart from their scene objects: the HUD's tile labels and
// lesson prompts, the glider meter's taps, the power-up fills, the revive countdown's slider and
// the death menu's tally steps.

#include "run/levels/cell_kinds.h"

#include <string>
#include <string_view>

namespace fq {

class WFTile;
enum class NotifSpriteType;

namespace playtest {

// The four labels that tell the level designer where the runner is: caption in grey, value on
// the second line. A missing tile gives "Unknown" for each; an empty segment name gives "Null".
struct TileLabels {
    std::string segmentName, tileName, tileType, segmentSubTheme;
};
TileLabels MakeTileLabels(const WFTile* tile);

// The guide that a lesson prompt shows; Keep leaves the guides as they are.
enum class TutorialGuide { Keep, Left, Right, Up, Down, Finger };

struct TutorialPrompt {
    std::string text;
    TutorialGuide guide = TutorialGuide::Keep;
    std::string analytics; // the "Playing" value sent once per HUD; empty: none
};

inline constexpr std::string_view kTutorialEndText = "Totally Rad!\n Tap Anywhere To Shoot Weapons";

// Whether a tile is one of the lessons (its name starts with "Tutorial").
bool IsTutorialTile(std::string_view tileName);
// The prompt of a lesson tile, by the ending of its name (the first match of the table wins).
TutorialPrompt PickTutorialPrompt(std::string_view tileName);

// The glider meter's charge after one tap: a sixth more while below full, at most full.
float TapGliderPower(float power);
// Seconds of glide that a charge gives: MaxGlider x power + BaseGlider.
inline float GlideSeconds(float power, float maxGlider, float baseGlider) {
    return maxGlider * power + baseGlider;
}

// A power-up bar's fill: the value rounded up to the next tenth.
float PowerFillAmount(float value);

// The icon of a notification: the award's, the red token's, or the mission's for every other.
enum class NotifIcon { Mission, Award, TreasureHunt };
NotifIcon NotificationIcon(NotifSpriteType type);

// The revive countdown: 3 seconds, the slider reading 1.01 - t / 3, held to 0..1.
inline constexpr float kReviveSeconds = 3.0f;
float ReviveSliderValue(float secondsCounted);

// One frame's step of the death menu's count: frame time x 1.5 x total, at least 1, truncated.
int TallyStep(float deltaTime, int total);

} // namespace playtest
} // namespace fq
