/*
 * Holds curve, text, date and input helpers that keep no state between calls. Both scrambles pass
 * their characters through Shift, and the second GetNextOccurringDay builds on the first.
 */
#include "services/utility/wf_utility.h"

#include "engine/core/culture.h"
#include "engine/scene/object.h"

#include <vector>

namespace fq::WFUtility {

namespace {
// The scramble's offsets and the printable range it stays in.
constexpr int kDownOffset = 3;
constexpr int kUpOffset = 5;
constexpr int kLowest = 32;   // blank
constexpr int kHighest = 126; // tilde

char Shift(char c, int by) {
    // The sum is taken as an int, so the limits apply before it is narrowed back to a char. Codes
    // 32 to 35 moved down by 3 all end at 32.
    int code = static_cast<unsigned char>(c) + by;
    if (code < kLowest)
        code = kLowest;
    if (code > kHighest)
        code = kHighest;
    return static_cast<char>(code);
}
} // namespace

eng::Vec3 Bezier(std::span<const eng::Vec3> points, float t) {
    if (points.empty())
        return eng::Vec3(0.0f);
    t = eng::Clamp01(t);
    std::vector<eng::Vec3> level(points.begin(), points.end());
    // Each pass blends neighbours in place and leaves one point fewer, until level[0] is the
    // result. Going upwards is safe because level[j + 1] is still the previous pass's value.
    for (size_t n = level.size(); n > 1; --n)
        for (size_t j = 0; j + 1 < n; ++j)
            level[j] = level[j] + (level[j + 1] - level[j]) * t;
    return level[0];
}

std::string NumberWithCommas(int64_t value) {
    return eng::culture::FormatThousands(value);
}

std::string ScrambleString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        out.push_back(Shift(c, -kDownOffset));
    return out;
}

std::string ScrambleStringFlip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // "1234" becomes "97.0": 1 and 3 turn into . and 0 at the back, 2 and 4 into 7 and 9 at
        // the front.
        if (i % 2 == 0)
            out.push_back(Shift(text[i], -kDownOffset));
        else
            out.insert(out.begin(), Shift(text[i], kUpOffset));
    }
    return out;
}

eng::DateTime GetNextOccurringDay(eng::DateTime date, eng::DayOfWeek day) {
    const int offset = static_cast<int>(day) - static_cast<int>(date.DayOfWeek());
    return date.Date().AddDays(offset);
}

eng::DateTime GetNextOccurringDay(eng::DateTime date, eng::DayOfWeek day, eng::TimeSpan timeOfDay) {
    eng::DateTime result = GetNextOccurringDay(date, day).Add(timeOfDay);
    // Asked on Wednesday noon for Wednesday 10:00, this gives next week's; a result equal to the
    // date stays.
    if (result < date)
        result = result.AddDays(7);
    return result;
}

float TouchInputModifier(float currentDpi) {
    // A density of 150 gives 2, one of 600 gives 0.5.
    return currentDpi == 0.0f ? 1.0f : kTargetDPI / currentDpi;
}

void MoveToLayer(eng::Object& node, int layer) {
    node.SetLayerRecursively(layer);
}

} // namespace fq::WFUtility
