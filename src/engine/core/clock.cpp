/*
 * Converts between calendar dates and day counts, and reads the system's local time and zone
 * offsets. Both conversions count years from March, which puts the leap day at the end of the
 * year, and work in eras of 400 years, which all have 146097 days. MakeCalendarTime builds on the
 * day count, and SystemClock::Now on that.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace eng {

int64_t DaysFromCivil(int year, int month, int day) {
    // Howard Hinnant's algorithm, shifted so that 0001-01-01 is day 0.
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    // Rounds down for negative years as well: -1 gives era -1, and so year 399 of that era.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t mp = (month + 9) % 12;
    // Days before the month, counted from March: April (mp 1) gives 31 and May (mp 2) gives 61.
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t fromEpoch1970 = era * 146097 + doe - 719468;
    return fromEpoch1970 + 719162; // days from 0001-01-01 to 1970-01-01
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    // The net shift is 306, the days from 0000-03-01 to 0001-01-01.
    const int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing: the last day of an era, 146096, becomes 145999 and
    // gives year 399, where a plain division would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

CalendarTime MakeCalendarTime(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = DaysFromCivil(year, month, day);
    return {((days * 24 + hour) * 60 + minute) * 60000 + static_cast<int64_t>(second) * 1000};
}

CalendarTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Taken from the same reading as the seconds, so the two cannot disagree.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    CalendarTime c = MakeCalendarTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                      local.tm_min, local.tm_sec);
    c.milliseconds += ms;
    return c;
}

namespace {

TimeSpan OffsetAt(std::time_t t, bool* isDst = nullptr) {
    std::tm local{};
    localtime_r(&t, &local);
    if (isDst != nullptr)
        *isDst = local.tm_isdst > 0;
    return TimeSpan{static_cast<int64_t>(local.tm_gmtoff) * 1000};
}

} // namespace

TimeSpan SystemClock::UtcOffset() const {
    return OffsetAt(std::time(nullptr));
}

TimeSpan SystemClock::StandardUtcOffset() const {
    // Whichever of midwinter and midsummer is not under daylight saving; the smaller of the two
    // when the zone reports neither.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::tm january{};
    january.tm_year = utc.tm_year;
    january.tm_mon = 0;
    january.tm_mday = 15;
    std::tm july = january;
    july.tm_mon = 6;
    bool winterDst = false, summerDst = false;
    const TimeSpan winter = OffsetAt(timegm(&january), &winterDst);
    const TimeSpan summer = OffsetAt(timegm(&july), &summerDst);
    // South of the equator January is the month under daylight saving, so there July's offset is
    // the standard one.
    if (!winterDst && summerDst)
        return winter;
    if (winterDst && !summerDst)
        return summer;
    return std::min(winter, summer);
}

} // namespace eng
