#pragma once
// The calendar, injected: the player's program reads the system clock, the driver a simulated
// one that advances with game time and can be moved either way.

#include "engine/core/date_time.h"

#include <cstdint>
#include <memory>

namespace eng {

// Local time as milliseconds since 0001-01-01T00:00:00: the same type as the game's dates.
using CalendarTime = DateTime;

class Clock {
public:
    virtual ~Clock() = default;
    virtual CalendarTime Now() const = 0;
    // Called once per frame with the real seconds that passed.
    virtual void Advance(double /*seconds*/) {}
    // How far the local zone is ahead of UTC now (negative west of Greenwich), and the same
    // without daylight saving.
    virtual TimeSpan UtcOffset() const { return {}; }
    virtual TimeSpan StandardUtcOffset() const { return UtcOffset(); }
    // The calendar in UTC.
    CalendarTime UtcNow() const { return Now() - UtcOffset(); }
};

class SystemClock final : public Clock {
public:
    CalendarTime Now() const override;
    TimeSpan UtcOffset() const override;
    TimeSpan StandardUtcOffset() const override;
};

class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(CalendarTime start) : now_(start) {}
    CalendarTime Now() const override { return now_; }
    void Advance(double seconds) override { now_.milliseconds += static_cast<int64_t>(seconds * 1000.0); }
    void Move(double seconds) { Advance(seconds); }
    // A simulated device lives in UTC unless told otherwise.
    TimeSpan UtcOffset() const override { return offset_; }
    void SetUtcOffset(TimeSpan offset) { offset_ = offset; }

private:
    CalendarTime now_;
    TimeSpan offset_;
};

// Days from 0001-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);
CalendarTime MakeCalendarTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

} // namespace eng
