/*
 * Feeds texts to ParseLenientJson and compares the outcome with nlohmann's own parser, with
 * hand-written values, or with the place where an error should be reported. The three tests split
 * the input space: strict JSON, which must behave as usual, relaxed input with bare names and
 * texts, and broken input. Each walks a table and names the current text through SCOPED_TRACE, so
 * a failure shows which row caused it.
 */
#include "engine/io/lenient_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace eng;
using nlohmann::json;

TEST(LenientJson, StrictJsonParsesAsTheOrdinaryParserDoes) {
    const char* documents[] = {
        "{}",
        "[]",
        "  [1, -2, 3.5, -0, 1e3, 2E-2, 0.0, 18446744073709551615, -9223372036854775808, "
        "12345678901234567890123]",
        R"({"a": {"b": [true, false, null, {"c": "d"}]}, "e": ""})",
        R"(["esc \" \\ \/ \b \f \n \r \t", "\u00e9\ud83c\udf3f", "plain ü 日本"])",
        "\xEF\xBB\xBF{\"bom\": 1}",
        "\t\r\n{ \"spaced\" :\n\t[ 1 ,2 ] }\n",
        R"({"dup": 1, "dup": 2})",
        "42",
        "\"top level text\"",
        "null",
    };
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        json lenient;
        LenientJsonError error;
        ASSERT_TRUE(ParseLenientJson(text, lenient, &error)) << error.message;
        const json strict = json::parse(text);
        EXPECT_EQ(lenient, strict);
        // Equal values could still differ in kind (an unsigned 1 against a float 1.0).
        EXPECT_EQ(lenient.dump(), strict.dump());
    }
}

TEST(LenientJson, BareNamesAndTexts) {
    struct Case {
        const char* text;
        // Braces follow nlohmann's rule: a list made up wholly of two-element lists that start
        // with a string becomes an object, and other lists become arrays.
        json expected;
    };
    const Case cases[] = {
        {"{a: b, n: 3, t: true}", {{"a", "b"}, {"n", 3}, {"t", true}}},
        {"{name: Fern Quill , 'x': y}", {{"name", "Fern Quill"}, {"'x'", "y"}}},
        {"{outer: {inner: [one, two words, 3, null]}}",
         {{"outer", {{"inner", {"one", "two words", 3, nullptr}}}}}},
        {"[alpha,beta,[gamma]]", {"alpha", "beta", {"gamma"}}},
        // Things that are not JSON numbers stay text.
        {"{v: 1.2.3, z: 007, p: +5, d: .5, h: 0x10, n: nan, i: Infinity}",
         {{"v", "1.2.3"},
          {"z", "007"},
          {"p", "+5"},
          {"d", ".5"},
          {"h", "0x10"},
          {"n", "nan"},
          {"i", "Infinity"}}},
        {"{q: \"3\", r: 3, s: -3.5e2, u: True}", {{"q", "3"}, {"r", 3}, {"s", -350.0}, {"u", "True"}}},
        // A bare text runs to the line end and may hold quotes, colons and backslashes.
        {"{url: https://x.test/a?b=c\n, say: he said \"hi\" \\o/\n}",
         {{"url", "https://x.test/a?b=c"}, {"say", "he said \"hi\" \\o/"}}},
        {"{ spaced name : value }", {{"spaced name", "value"}}},
        {"{mixed: \"quoted\", \"strict\": bare}", {{"mixed", "quoted"}, {"strict", "bare"}}},
        {"{tab: a\tb}", {{"tab", "a\tb"}}},
        {"{crlf: windows\r\n, next: 2\r\n}", {{"crlf", "windows"}, {"next", 2}}},
        {"{}", json::object()},
        {"bare top level", "bare top level"},
        {"{grün: Straße}", {{"grün", "Straße"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        json out;
        LenientJsonError error;
        ASSERT_TRUE(ParseLenientJson(c.text, out, &error))
            << error.line << ":" << error.column << " " << error.message;
        // nlohmann compares numbers by value across its integer kinds, so the signed 3 written in
        // the table matches a parsed unsigned 3.
        EXPECT_EQ(out, c.expected) << out.dump();
    }
}

TEST(LenientJson, ErrorsPointAtTheOriginalText) {
    struct Case {
        const char* text;
        // Both positions count from 1. In "[1, 2,]" the closing bracket is the seventh character,
        // hence column 7, and input that ends too early is reported one past its last character:
        // "{a: {b: 1}" has 10 characters, so column 11.
        int line;
        int column;
    };
    const Case cases[] = {
        {"", 1, 1},
        {"[1, 2,]", 1, 7},
        {"{a: 1,\n b c}", 2, 2},
        {"{name: value,\n\n  other: [1, 2}", 3, 15},
        {"{\"open\": \"never closed", 1, 23}, // the parser notices at the end
        {"{a: {b: 1}", 1, 11},
        {"[1] [2]", 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as a number, so the null check below proves that a failed parse resets the output
        // instead of leaving it alone.
        json out = 5;
        LenientJsonError error;
        EXPECT_FALSE(ParseLenientJson(c.text, out, &error));
        EXPECT_TRUE(out.is_null());
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.column, c.column);
        EXPECT_FALSE(error.message.empty());
        // nlohmann begins its exception texts with this tag; messages shown to users must not
        // carry it.
        EXPECT_EQ(error.message.find("json.exception"), std::string::npos) << error.message;
    }
    // Also covers the call without an error argument, on a failing parse.
    json out;
    EXPECT_FALSE(ParseLenientJson("[1e400]", out)); // too big, as the ordinary parser says
}
