/*
 * Checks how typed lines become commands, and how button names and seconds are parsed, malformed
 * text included.
 */
#include "command_line.h"

#include <gtest/gtest.h>

using namespace fq::driver;

TEST(DriverCommandLine, SplitsArgumentsButKeepsTypedTextWhole) {
    // The carriage return is trimmed like a space, so it doesn't end up in the argument.
    const Command tap = ParseCommand("  tap   playButton#2 \r");
    EXPECT_EQ(tap.name, "tap");
    EXPECT_EQ(tap.args, (std::vector<std::string>{"playButton#2"}));
    const Command typed = ParseCommand("type Hello  there, world");
    EXPECT_EQ(typed.args, (std::vector<std::string>{"Hello  there, world"}));
    EXPECT_TRUE(ParseCommand("   ").name.empty());
}

TEST(DriverCommandLine, ButtonNamesAndSeconds) {
    struct Case {
        const char* text;
        const char* name;
        int index;
    };
    // No # means index 0; an unreadable or negative index gives -1 and keeps the name.
    for (const Case& c : {Case{"playButton", "playButton", 0}, Case{"playButton#2", "playButton", 2},
                          Case{"x#", "x", -1}, Case{"x#-1", "x", -1}, Case{"x#2a", "x", -1}}) {
        const ButtonName b = ParseButtonName(c.text);
        EXPECT_EQ(b.name, c.name) << c.text;
        EXPECT_EQ(b.index, c.index) << c.text;
    }
    double s = 0;
    EXPECT_TRUE(ParseSeconds("1.5", s));
    EXPECT_DOUBLE_EQ(s, 1.5);
    EXPECT_FALSE(ParseSeconds("-1", s));
    // The third argument admits negative values.
    EXPECT_TRUE(ParseSeconds("-3600", s, true));
    // Trailing letters and non-finite numbers are refused.
    for (const char* bad : {"", "abc", "1.5s", "nan", "inf"})
        EXPECT_FALSE(ParseSeconds(bad, s)) << bad;
}
