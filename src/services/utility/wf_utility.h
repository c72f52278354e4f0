#pragma once
// Small shared operations: a Bezier point, layer changes, grouped numbers, next weekdays, the
// touch scale and the text scrambles that the protected preference forms use.

#include "engine/core/date_time.h"
#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace eng {
class Object;
}

namespace fq::WFUtility {

// Approximate quarter turns about y as the game has always written them (not of unit length).
inline const eng::Quat kQuaternion90DegreesY{0.7f, 0.0f, 0.7f, 0.0f}; // w, x, y, z
inline const eng::Quat kQuaternion180DegreesY{0.0f, 0.0f, 1.0f, 0.0f};
inline const eng::Quat kQuaternion270DegreesY{-0.7f, 0.0f, 0.7f, 0.0f};
inline constexpr float kTargetDPI = 300.0f;

// The point at t (limited to 0..1) of the Bezier curve over these control points, by repeated
// linear interpolation; zero for no points.
eng::Vec3 Bezier(std::span<const eng::Vec3> points, float t);

// "1,234,567": groups of three digits, no decimals.
std::string NumberWithCommas(int64_t value);

// Each character moved down by a small offset, held within the printable range.
std::string ScrambleString(std::string_view text);
// Even positions move down, odd ones up; even ones are appended, odd ones put in front.
std::string ScrambleStringFlip(std::string_view text);

// Midnight of `day` in the Sunday-to-Saturday week of `date` (earlier in the week when it has
// passed).
eng::DateTime GetNextOccurringDay(eng::DateTime date, eng::DayOfWeek day);
// That midnight plus `timeOfDay`; a week later when the result is earlier than `date`.
eng::DateTime GetNextOccurringDay(eng::DateTime date, eng::DayOfWeek day, eng::TimeSpan timeOfDay);

// The touch scale for a screen of `currentDpi` dots per inch (1 when the density is unknown, 0).
float TouchInputModifier(float currentDpi);

// The layer of the object and of every descendant.
void MoveToLayer(eng::Object& node, int layer);

} // namespace fq::WFUtility
