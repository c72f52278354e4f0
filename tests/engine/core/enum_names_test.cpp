/*
 * Checks looking up enum names and parsing them back, using a small enum whose table is supplied
 * by an overload of EnumNamesOf.
 */
#include "engine/core/enum_names.h"

#include <gtest/gtest.h>

namespace {

// Out of order and partly negative, so Lowest() has to compare values: the first entry is Dark,
// but the lowest is Light.
enum class Shade { Dark = 2, Light = -1, Mid = 5 };
inline constexpr eng::EnumNames<Shade>::Entry kShadeNames[] = {
    {Shade::Dark, "Dark"}, {Shade::Light, "Light"}, {Shade::Mid, "Mid"}};
constexpr eng::EnumNames<Shade> EnumNamesOf(Shade) {
    return eng::EnumNames<Shade>(kShadeNames);
}

} // namespace

TEST(EnumNames, NamesAndValues) {
    static_assert(eng::NamedEnum<Shade>);
    static_assert(eng::EnumName(Shade::Mid) == "Mid");
    EXPECT_EQ(eng::ParseEnum<Shade>("Light"), Shade::Light);
    EXPECT_EQ(eng::ParseEnum<Shade>(" Dark "), Shade::Dark);
    EXPECT_EQ(eng::NamesOf<Shade>().Lowest(), Shade::Light);
    EXPECT_EQ(eng::NamesOf<Shade>().NameOrNumber(static_cast<Shade>(9)), "9");
    EXPECT_FALSE(eng::NamesOf<Shade>().Contains(static_cast<Shade>(9)));
    EXPECT_EQ(eng::EnumName(static_cast<Shade>(9)), "");
}

TEST(EnumNames, ParseFailuresAreReported) {
    // Names must match whole and in case; numbers and combined names are refused.
    for (const char* text : {"", " ", "dark", "Darker", "2", "Dark,Mid"})
        EXPECT_EQ(eng::ParseEnum<Shade>(text), std::nullopt) << '"' << text << '"';
}
