/*
 * Holds the play-test screens' rules as functions that work from their arguments and fixed tables,
 * with no state kept between calls. Text results are put together from constant captions and
 * prompts and returned as strings of their own. The meters and counters are short formulas that
 * clamp or round, so callers can apply them at any frame rate or charge.
 */
#include "editor/playtest/playtest_rules.h"

#include "engine/core/enum_names.h"
#include "run/levels/wf_tile.h"
#include "run/run_hooks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fq::playtest {

namespace {

constexpr std::string_view kSegmentCaption = "<color=#9D9D9D>Segment Name:</color>\n";
constexpr std::string_view kTileCaption = "<color=#9D9D9D>Tile Name:</color>\n";
constexpr std::string_view kTypeCaption = "<color=#9D9D9D>Tile Type:</color>\n";
constexpr std::string_view kSubThemeCaption = "<color=#9D9D9D>Seg SubTheme:</color>\n";

// The length is tested first: for a text shorter than the ending the subtraction would wrap round,
// and substr would throw.
bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

std::string Caption(std::string_view caption, std::string_view value) {
    return std::string(caption) + std::string(value);
}

// The lesson prompts by the ending of the tile's name, in the order they are tried.
struct PromptRow {
    std::string_view ending;
    std::string_view text;
    TutorialGuide guide;
    std::string_view analytics;
};
// No ending here is the tail of another, so "Tutorial Jumping 2" passes over "Jumping" and stops
// at "Jumping 2". A new ending that is the tail of a longer one must come after it, or it takes
// that row's tiles. Keep the array size equal to the number of rows: a spare row would have an
// empty ending, which matches every name.
constexpr std::array<PromptRow, 12> kPrompts{{
    {"Introduction", "Bike Time!", TutorialGuide::Keep, ""},
    {"Swipe Left", "Swipe Left!", TutorialGuide::Left, ""},
    {"Swipe Right", "Swipe Right!", TutorialGuide::Right, ""},
    {"Jumping", "Swipe Up To Jump!", TutorialGuide::Up, "Jump"},
    {"Jumping 2", "Swipe Up To Grind!", TutorialGuide::Up, "Grind"},
    {"Swipe Left 2", "Swipe Left!", TutorialGuide::Left, ""},
    {"Sliding", "Swipe Down To Slide!", TutorialGuide::Down, ""},
    {"Sliding 2", "Swipe Down To Slide!", TutorialGuide::Down, ""},
    {"Coins", "Collect Coins!", TutorialGuide::Keep, ""},
    {"DoubleTap", "Tap Here To Equip A Helmet!", TutorialGuide::Finger, "Double_Tap"},
    {"End", kTutorialEndText, TutorialGuide::Keep, ""},
    {"Grind", "", TutorialGuide::Keep, ""},
}};

} // namespace

TileLabels MakeTileLabels(const WFTile* tile) {
    if (!tile)
        return {Caption(kSegmentCaption, "Unknown"), Caption(kTileCaption, "Unknown"),
                Caption(kTypeCaption, "Unknown"), Caption(kSubThemeCaption, "Unknown")};
    return {Caption(kSegmentCaption, tile->Segment.empty() ? std::string_view("Null") : tile->Segment),
            Caption(kTileCaption, tile->Name), Caption(kTypeCaption, eng::EnumName(tile->Type)),
            Caption(kSubThemeCaption, eng::EnumName(tile->subTheme))};
}

bool IsTutorialTile(std::string_view tileName) {
    return tileName.starts_with("Tutorial");
}

TutorialPrompt PickTutorialPrompt(std::string_view tileName) {
    for (const PromptRow& row : kPrompts)
        if (EndsWith(tileName, row.ending))
            return {std::string(row.text), row.guide, std::string(row.analytics)};
    // A lesson whose name matches no row gets the same prompt as one ending in "End".
    return {std::string(kTutorialEndText), TutorialGuide::Keep, ""};
}

// A charge of 0.5 becomes about 0.67, and 0.9 becomes 1 instead of 1.07. A charge of 1 or more
// comes back unchanged.
float TapGliderPower(float power) {
    // Held at full, so that six taps fill the meter whatever the sum of six sixths rounds to.
    return power < 1.0f ? std::min(1.0f, power + 1.0f / 6.0f) : power;
}

// For example 0.31 gives 0.4, and 0.01 still shows a tenth, so the bar reads empty only at zero.
// There is no upper clamp: 1.05 gives 1.1.
float PowerFillAmount(float value) {
    return std::ceil(value * 10.0f) / 10.0f;
}

NotifIcon NotificationIcon(NotifSpriteType type) {
    switch (type) {
    case NotifSpriteType::Award:
        return NotifIcon::Award;
    case NotifSpriteType::RedExoToken:
        return NotifIcon::TreasureHunt;
    default:
        return NotifIcon::Mission;
    }
}

// The extra 0.01 keeps a sliver at the end of the countdown: 0 s gives 1.01, held to 1; 1.5 s
// gives 0.51; 3 s gives 0.01. Zero is reached at about 3.03 s.
float ReviveSliderValue(float secondsCounted) {
    return std::clamp(1.01f - secondsCounted / kReviveSeconds, 0.0f, 1.0f);
}

// At 0.016 s a frame, a total of 90 gives 2.16, cut to 2, while a total of 10 gives 0.24, which
// would stall the count at 0 without the minimum of 1. Because the step grows with the total,
// large counts take about two thirds of a second whatever their size.
int TallyStep(float deltaTime, int total) {
    return std::max(1, static_cast<int>(deltaTime * 1.5f * static_cast<float>(total)));
}

} // namespace fq::playtest
