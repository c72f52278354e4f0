/*
 * Pins down the exact results of older helpers that other code may depend on: a capped debug log,
 * preferences that notice outside changes, rounding, and text shortening and wrapping. The
 * preference test holds both the Prefs object and the store beneath it, so it can write behind the
 * wrapper's back and see how reads respond. The rounding and text tests call free functions and
 * share no state.
 */
#include "engine/engine.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/scene_manager.h"
#include "services/legacy/prefs.h"
#include "services/legacy/utility.h"
#include "services/legacy/wf_debug.h"
#include "services/utility/wf_utility.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace fq {
namespace {

using WFSharedScripts::Prefs;
namespace Utility = WFSharedScripts::Utility;

TEST(LegacyTest, DebugKeepsTheLastFiftyLines) {
    eng::Engine engine;
    engine.Scenes().Register("s", [](eng::Scene&) {});
    eng::Scene& scene = *engine.Scenes().LoadNow("s");
    WFDebug& debug = WFDebug::Instance(scene);
    EXPECT_EQ(&WFDebug::Instance(scene), &debug);
    // 51 lines go into a log that holds 50, so the oldest, "1", is dropped and "2" becomes the
    // first.
    for (int i = 1; i <= 51; ++i)
        debug.AddLog(std::to_string(i));
    ASSERT_EQ(debug.Lines().size(), 50u);
    EXPECT_EQ(debug.Lines().front(), "2");
    EXPECT_EQ(debug.Lines().back(), "51");
}

TEST(LegacyTest, SecureValuesChangedInOnePlaceReadAsTheDefault) {
    eng::MemoryKeyValueStore store;
    Prefs prefs(store);
    prefs.SetIntSecure("Coins", 7);
    EXPECT_EQ(prefs.GetIntSecure("Coins", -1), 7);
    // Writes 8 straight to the scrambled key that held 7. The value no longer agrees with what
    // SetIntSecure left elsewhere, so the read answers the default and not 8.
    store.SetInt(WFUtility::ScrambleStringFlip("Coins"), 8);
    EXPECT_EQ(prefs.GetIntSecure("Coins", -1), -1);

    prefs.SetString("Name", "Robin");
    EXPECT_EQ(prefs.GetString("Name", "x"), "Robin");
    // Plain strings are guarded as well: a direct write to the store makes the read fall back,
    // just as a missing key does.
    store.SetString("Name", "tampered");
    EXPECT_EQ(prefs.GetString("Name", "x"), "x");
    EXPECT_EQ(prefs.GetString("Never", "x"), "x");

    prefs.SetBool("Music", true);
    EXPECT_TRUE(prefs.GetBool("Music"));
    EXPECT_TRUE(prefs.GetBoolSecure("Unset", true));
    const eng::DateTime when = eng::DateTime::FromParts(2024, 12, 31, 23, 59, 59);
    prefs.SetDateTimeSecure("When", when);
    EXPECT_EQ(prefs.GetDateTimeSecure("When"), when);
    EXPECT_EQ(prefs.GetDateTimeSecure("Missing", when), when);
    // Four setters have run by now but the count is 2, so it is not a plain tally of setter calls.
    // Save returns it to 0.
    EXPECT_EQ(prefs.KeysSaved(), 2);

    const int values[] = {3, -1, 40};
    prefs.SaveIntArray("List", values);
    // A comma follows each number, the last included.
    EXPECT_EQ(store.GetString("List"), "3,-1,40,");
    store.SetString("Odd", "1,,x,2");
    // The empty piece and "x" are skipped, not read as 0, so the result is shorter than the text
    // suggests.
    EXPECT_EQ(prefs.LoadIntArray("Odd"), (std::vector<int>{1, 2}));
    prefs.Save();
    EXPECT_EQ(prefs.KeysSaved(), 0);
    EXPECT_EQ(store.saves, 1);
}

TEST(LegacyTest, RoundingForms) {
    // Cuts down to a multiple and does not round to the nearest: 25 gives 20 and 9 gives 0. A step
    // of 0 answers 0 instead of dividing.
    EXPECT_EQ(Utility::RoundToNumber(25, 10), 20);
    EXPECT_EQ(Utility::RoundToNumber(9, 10), 0);
    EXPECT_EQ(Utility::RoundToNumber(9, 0), 0);
    EXPECT_EQ(Utility::RoundUp(2.1f), 3);
    EXPECT_EQ(Utility::RoundUp(2.0f), 2);
    EXPECT_EQ(Utility::RoundFloatToInt(2.5f), 2);
    EXPECT_EQ(Utility::RoundFloatToInt(2.6f), 3);
    // Halves go to the even neighbour here: 2.5 becomes 2, and 1250 to hundreds is 12.5, which
    // becomes 12.
    EXPECT_EQ(Utility::Round(2.5, 0), 2.0);
    EXPECT_EQ(Utility::Round(1250.0, -2), 1200.0);
    EXPECT_THROW(Utility::Round(1.0, 16), std::out_of_range);
}

TEST(LegacyTest, NamesAndWrapping) {
    struct Case {
        std::string_view name;
        size_t length;
        std::string_view expected;
    };
    // "Red Robot" has 9 letters. At 8 it becomes an initial with a dot, at 5 there is no room for
    // the dot, and at 9 it fits unchanged. A single word is simply cut.
    for (const Case& c : {Case{"Red Robot", 8, "Red R."}, Case{"Red Robot", 5, "Red R"},
                          Case{"Red Robot", 9, "Red Robot"}, Case{"Longword", 4, "Long"}})
        EXPECT_EQ(Utility::ShortenName(c.name, c.length), c.expected) << c.name << " " << c.length;
    EXPECT_EQ(Utility::WordWrap("aaa bbb ccc", 7), "aaa bbb\nccc\n");
    // A word longer than the width is cut into pieces of that width. Each output line ends in a
    // newline, but width 0 returns the text untouched, without one.
    EXPECT_EQ(Utility::WordWrap("abcdefghij", 4), "abcd\nefgh\nij\n");
    EXPECT_EQ(Utility::WordWrap("ab\n\ncd", 4), "ab\n\ncd\n");
    EXPECT_EQ(Utility::WordWrap("as is", 0), "as is");
}

} // namespace
} // namespace fq
