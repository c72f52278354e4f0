/*
 * Checks the text helpers that write numbers, vectors and key-value pairs into level JSON,
 * including rounding, escaping and values JSON has no form for.
 */
#include "editor/model/re_json_parsing.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fq {
namespace {

TEST(REJSONParsing, RealTextsHaveAtMostSevenSignificantDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{100.0f, "100"},
                 {0.4f, "0.4"},
                 {62.5f, "62.5"},
                 {1e-5f, "1E-05"},
                 {-0.15f, "-0.15"},
                 {0.123456789f, "0.1234568"},
                 {12345678.0f, "1.234568E+07"},
                 {0.0f, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(REJSONParsing::RealText(c.value), c.text) << c.value;
}

TEST(REJSONParsing, TwoDecimalTextsRoundHalvesAwayFromZero) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.125f, "0.13"}, {-0.125f, "-0.13"}, {-0.5f, "-0.50"},  {2.675f, "2.68"}, {1.234f, "1.23"},
                 {8.325f, "8.33"}, {10.0f, "10.00"},   {-0.001f, "0.00"}, {0.005f, "0.01"}};
    for (const auto& c : cases)
        EXPECT_EQ(REJSONParsing::TwoDecimalText(c.value), c.text) << c.value;
    EXPECT_EQ(REJSONParsing::VectorText(eng::Vec3(0.0f, 0.5f, 10.0f)), "0.00,0.50,10.00");
}

TEST(REJSONParsing, TextsAreEscapedByTheJsonWriter) {
    const std::string name = "Rail \"A\" \\ B\n\xC3\xA9";
    // The helper appends just the pair, so the test adds the braces.
    std::string out = "{";
    REJSONParsing::AppendKeyValueJSONPair("Name", std::string_view(name), out);
    out += "}";
    const nlohmann::json parsed = nlohmann::json::parse(out);
    EXPECT_EQ(parsed["Name"], name);
}

TEST(REJSONParsing, BareNumbersThatJsonCannotHoldAreWrittenAsZero) {
    std::string out = "{";
    REJSONParsing::AppendKeyValueJSONPair("scale", std::numeric_limits<float>::infinity(), out);
    out += "}";
    EXPECT_EQ(out, "{\"scale\":0}");
}

} // namespace
} // namespace fq
