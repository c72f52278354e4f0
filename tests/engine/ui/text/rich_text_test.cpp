/*
 * Checks how tagged text becomes styled runs, how sizes resolve and how UTF-8 is decoded and
 * written back. Describe flattens a list of runs into one string, so the tag cases fit in a table
 * of inputs and expected pictures. The remaining tests look at runs, styles and code points
 * directly.
 */
#include "engine/ui/text/rich_text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace eng;
using namespace eng::ui;

namespace {

// A compact picture of the runs: text in brackets with the style that differs from plain.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        out += "[" + r.text;
        // Marks come in a fixed order of size, colour, bold, which the expected strings must
        // follow. A pixel size hides the percentage, and 100% prints nothing.
        if (r.style.pixels > 0)
            out += fmt::format("|{}px", r.style.pixels);
        else if (r.style.percent != 100.0f)
            out += fmt::format("|{}%", r.style.percent);
        // Eight hex digits, alpha first: #ff000080 prints as 800000ff, and #ff0000, which gives no
        // alpha, as ff0000ff.
        if (r.style.hasColor)
            out += fmt::format("|{:08x}", r.style.color);
        if (r.style.bold)
            out += "|b";
        out += "]";
    }
    return out;
}

} // namespace

TEST(RichText, ParsesTagsAndKeepsWhatIsNotATag) {
    // Colours print as aabbggrr (the packed layout).
    const struct {
        const char* input;
        const char* runs;
    } cases[] = {
        {"plain", "[plain]"},
        {"", ""},
        {"<b>bold</b> not", "[bold|b][ not]"},
        {"<size=150%>big</size>", "[big|150%]"},
        {"<size=40>px", "[px|40px]"},
        {"<color=#ff0000>red", "[red|ff0000ff]"}, // left open: runs to the end
        {"<color=#ff000080>half</color>x", "[half|800000ff][x]"},
        {"<#00ff00>g</#>h", "[g|ff00ff00][h]"},
        {"<#00ff00>g</color>h", "[g|ff00ff00][h]"},
        {"<b><size=50%>a</b>b", "[a|50%|b][b|50%]"}, // closing one kind keeps the other
        {"<#ff0000>a<#0000ff>b</color>c</color>d", "[a|ff0000ff][b|ffff0000][c|ff0000ff][d]"},
        {"<size=200%>a<size=50%>b</size>c", "[a|200%][b|50%][c|200%]"},
        {"</b>stray", "[stray]"},                   // a stray closing tag is dropped
        {"<color=#zzzzzz>x", "[<color=#zzzzzz>x]"}, // bad colour stays as text
        {"<color=#fff>x", "[<color=#fff>x]"},
        {"<size=abc>x", "[<size=abc>x]"},
        {"<size=-5>x", "[<size=-5>x]"},
        {"<i>x</i>", "[<i>x</i>]"}, // unknown tags are text
        {"a < b > c", "[a < b > c]"},
        {"<<b>x", "[<][x|b]"},
        {"1 < 2", "[1 < 2]"},
        {"<b", "[<b]"},
        {"<color=\"#102030\">q", "[q|ff302010]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(ParseRichText(c.input)), c.runs) << c.input;
}

TEST(RichText, LiteralModeShowsEveryCharacter) {
    const std::string name = "<b>Bob</b> <#ff0000>&";
    const auto runs = LiteralText(name);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, name);
    EXPECT_EQ(runs[0].style, RunStyle{});
    // Empty text gives no run at all, not one empty run.
    EXPECT_TRUE(LiteralText("").empty());
}

TEST(RichText, SizesResolveAgainstTheBase) {
    RunStyle percent;
    // Half of the base 40 is 20, while the 12 pixels below ignore the base.
    percent.percent = 50.0f;
    EXPECT_FLOAT_EQ(percent.Size(40.0f), 20.0f);
    RunStyle pixels;
    pixels.pixels = 12.0f;
    EXPECT_FLOAT_EQ(pixels.Size(40.0f), 12.0f);
}

TEST(RichText, Utf8DecodingSurvivesBrokenBytes) {
    // Four characters of one, two, three and four bytes, so each sequence length is decoded once.
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    size_t i = 0;
    std::vector<char32_t> got;
    // NextCodePoint moves i past what it read; the loop ends only because each call advances.
    while (i < text.size())
        got.push_back(NextCodePoint(text, i));
    EXPECT_EQ(got, (std::vector<char32_t>{U'a', U'\u00e9', U'\u20ac', U'\U0001F600'}));
    std::string round;
    for (char32_t c : got)
        AppendUtf8(round, c);
    EXPECT_EQ(round, text);

    const std::string broken = "\xE2\x82"; // cut short
    i = 0;
    EXPECT_EQ(NextCodePoint(broken, i), U'\uFFFD');
    // Each byte of the cut sequence counts as its own code point, so two bytes give 2.
    EXPECT_EQ(CodePointCount(broken), 2u);
    // The literal is split because a hex escape would otherwise take the letter a as another
    // digit.
    EXPECT_EQ(CodePointCount("\xFF"
                             "a"),
              2u);
}
