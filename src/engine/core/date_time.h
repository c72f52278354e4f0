#pragma once
// A local date and time without a zone, from 0001-01-01 00:00:00.000 to 9999-12-31 23:59:59.999,
// counted in milliseconds. The calendar is the proleptic Gregorian one. Arithmetic that would
// leave that range stops at its ends rather than wrapping.

#include <compare>
#include <cstdint>

namespace eng {

// 0 Sunday .. 6 Saturday.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A length of time in milliseconds; negative when it runs backwards.
struct TimeSpan {
    int64_t milliseconds = 0;

    static constexpr TimeSpan FromDays(double days) { return FromMs(days * 86'400'000.0); }
    static constexpr TimeSpan FromHours(double hours) { return FromMs(hours * 3'600'000.0); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromMs(minutes * 60'000.0); }
    static constexpr TimeSpan FromSeconds(double seconds) { return FromMs(seconds * 1000.0); }

    double TotalDays() const { return static_cast<double>(milliseconds) / 86'400'000.0; }
    double TotalHours() const { return static_cast<double>(milliseconds) / 3'600'000.0; }
    double TotalMinutes() const { return static_cast<double>(milliseconds) / 60'000.0; }
    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000.0; }
    // The parts of a span, each truncated towards zero: Days whole days, Hours 0..23 of the
    // rest, Minutes 0..59, Seconds 0..59 (all negative for a negative span).
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    bool operator==(const TimeSpan&) const = default;
    // The check misreads the comparison that the compiler writes for a defaulted <=>.
    auto operator<=>(const TimeSpan&) const = default; // NOLINT(modernize-use-nullptr)

private:
    // Rounds to the nearest millisecond, half away from zero; saturates far outside any date.
    static constexpr TimeSpan FromMs(double ms) {
        constexpr double kLimit = 9.0e18;
        if (!(ms == ms))
            return {0};
        if (ms > kLimit)
            return {static_cast<int64_t>(kLimit)};
        if (ms < -kLimit)
            return {-static_cast<int64_t>(kLimit)};
        return {static_cast<int64_t>(ms >= 0 ? ms + 0.5 : ms - 0.5)};
    }
};

struct DateTime {
    int64_t milliseconds = 0; // since 0001-01-01 00:00:00.000

    static constexpr int64_t kMaxMilliseconds = 315'537'897'599'999; // 9999-12-31 23:59:59.999

    static constexpr DateTime Min() { return {0}; }
    static constexpr DateTime Max() { return {kMaxMilliseconds}; }
    // The given date and time; out-of-range parts are not checked here (see IsValidDate).
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minute() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Second() const { return static_cast<int>(milliseconds / 1000 % 60); }
    int Millisecond() const { return static_cast<int>(milliseconds % 1000); }
    int DayOfYear() const; // 1..366
    eng::DayOfWeek DayOfWeek() const;
    DateTime Date() const { return {milliseconds - milliseconds % 86'400'000}; }
    TimeSpan TimeOfDay() const { return {milliseconds % 86'400'000}; }

    DateTime Add(TimeSpan span) const;
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMilliseconds(int64_t ms) const { return Add(TimeSpan{ms}); }

    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr), as above
};

inline DateTime operator+(DateTime t, TimeSpan s) {
    return t.Add(s);
}
inline DateTime operator-(DateTime t, TimeSpan s) {
    return t.Add(TimeSpan{-s.milliseconds});
}
inline TimeSpan operator-(DateTime a, DateTime b) {
    return {a.milliseconds - b.milliseconds};
}

} // namespace eng
