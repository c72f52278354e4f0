/*
 * Pins down how numbers and dates are written as text and which texts are read back. The tests
 * largely walk tables of inputs and expected results, where nullopt marks text that has to be
 * refused rather than read in part. Further tests cover the arithmetic of DateTime and TimeSpan,
 * and ISO 8601 text, whose written time is kept apart from its zone offset until a caller asks for
 * local time.
 */
#include "engine/core/culture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace culture = eng::culture;
using eng::DateTime;

TEST(Culture, WholeNumbersWithThousands) {
    // The smallest int64_t is here because its magnitude does not fit the type, so a formatter
    // cannot simply negate it and add a minus.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(culture::FormatThousands(value), text) << value;
}

TEST(Culture, RealsInShortForm) {
    // Plain digits are used from 0.0001 up to below 1E+15, and an exponent of at least two digits
    // outside that range. One third shows that the text carries the digits needed to read the same
    // value back, not a fixed number of decimals.
    const std::pair<double, const char*> doubles[] = {
        {0.0, "0"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {-2.25, "-2.25"},
        {100.0, "100"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const auto& [value, text] : doubles)
        EXPECT_EQ(culture::FormatReal(value), text) << text;
    // Floats have to be formatted as floats: widened to double, 0.1f would show the digits of
    // 0.10000000149. They also go over to an exponent earlier than doubles, as 16777216 shows.
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"},
        {1234567.0f, "1234567"},
        {16777216.0f, "1.6777216E+07"},
        {3.4028235e38f, "3.4028235E+38"},
        {-0.75f, "-0.75"},
    };
    for (const auto& [value, text] : floats)
        EXPECT_EQ(culture::FormatReal(value), text) << text;
    EXPECT_EQ(culture::FormatReal(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(culture::FormatReal(std::nanf("")), "NaN");
}

TEST(Culture, FixedDecimalsRoundHalfAwayOnExactDigits) {
    struct Case {
        double value;
        int decimals;
        const char* text;
        const char* grouped;
    };
    // Rounding follows the exact stored value, not the decimal as typed: 9.995 is stored slightly
    // below the tie and gives 9.99. A carry may lengthen the whole part, as 99.5 to 100 does, and
    // missing decimals are filled with zeros.
    const Case cases[] = {
        {3.14159, 2, "3.14", "3.14"},
        {0.125, 2, "0.13", "0.13"}, // an exact tie goes away from zero
        {2.675, 2, "2.67", "2.67"}, // stored just below the tie
        {-0.125, 2, "-0.13", "-0.13"},
        {-0.001, 2, "0.00", "0.00"}, // no minus on a zero
        {9.995, 2, "9.99", "9.99"},
        {99.5, 0, "100", "100"},
        {1234567.891, 1, "1234567.9", "1,234,567.9"},
        {5.0, 3, "5.000", "5.000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(culture::FormatFixed(c.value, c.decimals), c.text) << c.value;
        EXPECT_EQ(culture::FormatThousandsFixed(c.value, c.decimals), c.grouped) << c.value;
    }
}

TEST(Culture, ParsesWholeNumbersAsTheGameDoes) {
    // Spaces around the number are allowed, but not between sign and digits. The whole text has to
    // be a number within int range, so one above the maximum is refused, not clamped, and
    // thousands separators are refused although ParseDouble takes them.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"42", 42},
        {"  -7 ", -7},
        {"+3", 3},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"1.5", std::nullopt},
        {"1,000", std::nullopt},
        {"12a", std::nullopt},
        {"- 1", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(culture::ParseInt(text), value) << '"' << text << '"';
}

TEST(Culture, ParsesReals) {
    // Digits on one side of the point are enough, but a lone point, a leading comma or an exponent
    // without digits is refused.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"0.5", 0.5},         {" -2.25 ", -2.25},    {"1,234.5", 1234.5},  {"1E+15", 1e15},
        {"1.5e-3", 0.0015},   {".5", 0.5},           {"5.", 5.0},          {"+7", 7.0},
        {"", std::nullopt},   {".", std::nullopt},   {"1e", std::nullopt}, {"1.2.3", std::nullopt},
        {",5", std::nullopt}, {"abc", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(culture::ParseDouble(text), value) << '"' << text << '"';
    EXPECT_EQ(culture::ParseFloat("0.1"), 0.1f);
    // A value out of float's range is still a successful parse: too large gives infinity, and too
    // small gives zero below.
    EXPECT_EQ(culture::ParseFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(culture::ParseFloat("-1e-50"), -0.0f);
    EXPECT_EQ(culture::ParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
    // NaN is not equal to itself, so the table's way of comparing would fail even on a correct
    // result.
    EXPECT_TRUE(std::isnan(*culture::ParseDouble("NaN")));
}

TEST(Culture, RealTextRoundTrips) {
    // Compared exactly, not nearly: the short text has to lead back to the very same value, down
    // to 5e-324, the smallest positive double.
    for (float f : {0.1f, 1.0f / 3.0f, 123456.78f, 1e-7f, 3e30f, -5.5f})
        EXPECT_EQ(culture::ParseFloat(culture::FormatReal(f)), f) << f;
    for (double d : {0.1, 1.0 / 7.0, 1e300, 5e-324})
        EXPECT_EQ(culture::ParseDouble(culture::FormatReal(d)), d) << d;
}

TEST(Culture, DateTimeText) {
    EXPECT_EQ(culture::FormatDateTime(DateTime::Min()), "01/01/0001 00:00:00");
    // The 750 ms are cut off, not rounded up, so the text still ends in 09; FormatTime drops the
    // seconds in the same way.
    const DateTime t = DateTime::FromParts(2024, 2, 29, 7, 5, 9, 750);
    EXPECT_EQ(culture::FormatDateTime(t), "29/02/2024 07:05:09");
    EXPECT_EQ(culture::FormatDate(t), "29/02/2024");
    EXPECT_EQ(culture::FormatTime(t), "07:05");
    EXPECT_EQ(culture::FormatDateTime(DateTime::Max()), "31/12/9999 23:59:59");

    // Day comes before month, so "12/13/2024" asks for month 13. Single digits are fine for day,
    // month and hour, and the time or its seconds may be left out, but the year needs four digits.
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {"29/02/2024 07:05:09", DateTime::FromParts(2024, 2, 29, 7, 5, 9)},
        {" 1/2/2023 3:04 ", DateTime::FromParts(2023, 2, 1, 3, 4)},
        {"01/01/0001", DateTime::Min()},
        {"31/12/2024 23:59:59.250", DateTime::FromParts(2024, 12, 31, 23, 59, 59, 250)},
        {"29/02/2023 00:00:00", std::nullopt}, // no leap day that year
        {"31/04/2024", std::nullopt},
        {"12/13/2024", std::nullopt},
        {"01/01/2024 24:00:00", std::nullopt},
        {"01/01/2024 10:60", std::nullopt},
        {"2024-01-01 10:00:00", std::nullopt},
        {"01/01/24", std::nullopt},
        {"", std::nullopt},
        {"word", std::nullopt},
        {"01/01/2024 10:00:00 extra", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(culture::ParseDateTime(text), value) << '"' << text << '"';
}

TEST(DateTimeValue, PartsArithmeticAndWeekdays) {
    // Chosen so that two hours cross midnight into 29 February, which exists in 2000 because the
    // year is divisible by 400.
    const DateTime t = DateTime::FromParts(2000, 2, 28, 22, 30);
    EXPECT_EQ(t.AddHours(2), DateTime::FromParts(2000, 2, 29, 0, 30));
    EXPECT_EQ(t.AddDays(2).Date(), DateTime::FromParts(2000, 3, 1));
    EXPECT_EQ(t.AddSeconds(-0.0004), t); // rounds to the nearest millisecond
    EXPECT_EQ(t.AddSeconds(1.5).Millisecond(), 500);
    EXPECT_EQ(t.Year(), 2000);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 28);
    EXPECT_EQ(t.Hour(), 22);
    EXPECT_EQ(t.Minute(), 30);
    // 31 days of January and 28 of February.
    EXPECT_EQ(t.DayOfYear(), 59);
    EXPECT_EQ(DateTime::Min().DayOfWeek(), eng::DayOfWeek::Monday);
    EXPECT_EQ(DateTime::FromParts(2024, 6, 16).DayOfWeek(), eng::DayOfWeek::Sunday);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).DayOfWeek(), eng::DayOfWeek::Thursday);

    // One day, 3 h, 4 min and 5 s: Hours() is what remains after whole days, 3, while TotalHours()
    // covers the whole span, a little over 27.
    const eng::TimeSpan span = DateTime::FromParts(2024, 1, 2, 3, 4, 5) - DateTime::FromParts(2024, 1, 1);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 3);
    EXPECT_EQ(span.Minutes(), 4);
    EXPECT_EQ(span.Seconds(), 5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 27.0 + 4.0 / 60 + 5.0 / 3600);
    EXPECT_LT(DateTime::FromParts(1999, 12, 31), DateTime::FromParts(2000, 1, 1));

    // Leaving the calendar's range stops at its ends.
    EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
    EXPECT_EQ(DateTime::Max().AddDays(1e9), DateTime::Max());
    // Infinity has to be caught before any conversion to whole milliseconds, since casting it to
    // an integer is undefined in C++.
    EXPECT_EQ(DateTime::Min().AddSeconds(std::numeric_limits<double>::infinity()), DateTime::Max());
}

TEST(CultureDates, Iso8601ReadsServerTextAndItsZone) {
    using eng::TimeSpan;
    const DateTime t = DateTime::FromParts(2026, 1, 12, 9, 30, 15);
    // The first part is the time exactly as written, not shifted to UTC; the second is the offset,
    // zero for "Z" and nullopt if the text names no zone. So "-0330" keeps 09:30:15 beside -210
    // minutes. Digits past the milliseconds are dropped: .1234567 gives 123.
    const std::pair<const char*, std::optional<culture::IsoDateTime>> cases[] = {
        {"2026-01-12T09:30:15Z", culture::IsoDateTime{t, TimeSpan{}}},
        {" 2026-01-12T09:30:15.250Z ", culture::IsoDateTime{t.AddMilliseconds(250), TimeSpan{}}},
        {"2026-01-12T09:30:15.1234567+02:00",
         culture::IsoDateTime{t.AddMilliseconds(123), TimeSpan::FromHours(2)}},
        {"2026-01-12 09:30:15-0330", culture::IsoDateTime{t, TimeSpan::FromMinutes(-210)}},
        {"2026-01-12T09:30+05",
         culture::IsoDateTime{DateTime::FromParts(2026, 1, 12, 9, 30), TimeSpan::FromHours(5)}},
        {"2026-01-12T09:30:15", culture::IsoDateTime{t, std::nullopt}},
        {"2026-01-12", culture::IsoDateTime{DateTime::FromParts(2026, 1, 12), std::nullopt}},
        {"2026-02-30T00:00:00Z", std::nullopt},
        {"2026-01-12T24:00:00Z", std::nullopt},
        {"2026-1-12", std::nullopt},
        {"12/01/2026 09:30", std::nullopt},
        {"2026-01-12T09:30:15Zulu", std::nullopt},
        {"2026-01-12T09:30:15+2", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = culture::ParseIsoDateTime(text);
        // Asserted before the fields are read, because the expected value is dereferenced as well
        // and may be empty.
        ASSERT_EQ(parsed.has_value(), expected.has_value()) << '"' << text << '"';
        if (parsed) {
            EXPECT_EQ(parsed->written, expected->written) << text;
            EXPECT_EQ(parsed->offset, expected->offset) << text;
        }
    }
    // To the device's zone: UTC+1 sees 09:30 UTC at 10:30; a text without a zone stays as written.
    EXPECT_EQ(culture::ParseIsoDateTimeAsLocal("2026-01-12T09:30:15Z", TimeSpan::FromHours(1)),
              t.AddHours(1));
    // 11:30 at two hours ahead of UTC is 09:30 UTC, and a device offset of zero leaves it there.
    EXPECT_EQ(culture::ParseIsoDateTimeAsLocal("2026-01-12T11:30:15+02:00", TimeSpan{}), t);
    EXPECT_EQ(culture::ParseIsoDateTimeAsLocal("2026-01-12T09:30:15", TimeSpan::FromHours(1)), t);
    EXPECT_EQ(culture::FormatIsoDateTimeUtc(t.AddMilliseconds(5)), "2026-01-12T09:30:15.005Z");
}
