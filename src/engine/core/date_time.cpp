/*
 * Converts between one millisecond count and calendar parts, with CivilFromDays and DaysFromCivil
 * translating day numbers. The getters for year, month and day each repeat that conversion.
 * FromParts checks nothing, so IsValidDate comes first for untested input.
 */
#include "engine/core/date_time.h"

#include "engine/core/clock.h"

#include <algorithm>

namespace eng {

namespace {

constexpr int64_t kMsPerDay = 86'400'000;

void Civil(int64_t ms, int& year, int& month, int& day) {
    CivilFromDays(ms / kMsPerDay, year, month, day);
}

} // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero days for a bad month also keeps the table index within 0..11.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    const int64_t days = DaysFromCivil(year, month, day);
    // `days` is 64-bit, which makes the whole product 64-bit.
    return {((days * 24 + hour) * 60 + minute) * 60'000 + static_cast<int64_t>(second) * 1000 + millisecond};
}

int DateTime::Year() const {
    int y = 0, m = 0, d = 0;
    Civil(milliseconds, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y = 0, m = 0, d = 0;
    Civil(milliseconds, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y = 0, m = 0, d = 0;
    Civil(milliseconds, y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    const int64_t days = milliseconds / kMsPerDay;
    // 1 January differs from itself by 0, hence the added 1.
    return static_cast<int>(days - DaysFromCivil(Year(), 1, 1)) + 1;
}

// Day 0 gives (0 + 1) % 7 = 1, Monday in the enum; day 6 gives 0, Sunday.
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<eng::DayOfWeek>((milliseconds / kMsPerDay + 1) % 7);
}

// A span cut to one past the full range still overshoots either end, so the cut never alters an
// in-range result.
DateTime DateTime::Add(TimeSpan span) const {
    // Both terms are far below the int64 limits, so the sum cannot overflow.
    const int64_t sum =
        milliseconds + std::clamp<int64_t>(span.milliseconds, -kMaxMilliseconds - 1, kMaxMilliseconds + 1);
    return {std::clamp<int64_t>(sum, 0, kMaxMilliseconds)};
}

} // namespace eng
