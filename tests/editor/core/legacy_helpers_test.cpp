// The widgets' unused relatives: the JSON re-indenter, the selection list and the plain number
// field.

#include "editor/headless_gui.h"
#include "editor/legacy/editor_gui_widget.h"
#include "editor/legacy/gui_layoutx.h"
#include "editor/legacy/json_helper.h"

#include <gtest/gtest.h>
#include <vector>

namespace fq {
namespace {

using testing::HeadlessGui;

TEST(JsonHelperTest, IndentsOutsideStringsOnly) {
    struct Case {
        const char* compact;
        const char* formatted;
    };
    // The second row has braces, a comma and a colon inside quotes, and none of them causes a
    // break or a space. In the third, an escaped quote doesn't end the string, so the brace after
    // it is still text. In the last, the depth stays at 0 instead of going to -1 and -2.
    const Case cases[] = {
        {R"({"a":1,"b":[2,3]})", "{\n    \"a\": 1,\n    \"b\": [\n        2,\n        3\n    ]\n}"},
        {R"({"n":"x{,}:y"})", "{\n    \"n\": \"x{,}:y\"\n}"},
        {R"({"q":"say \"hi, {\" ok"})", "{\n    \"q\": \"say \\\"hi, {\\\" ok\"\n}"},
        {R"({"p":"c:\\","r":1})", "{\n    \"p\": \"c:\\\\\",\n    \"r\": 1\n}"}, // "\\" ends the string
        {"}]", "\n}\n]"}, // closing too many never indents below the edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonHelper::FormatJson(c.compact), c.formatted) << c.compact;
}

TEST(GUILayoutxTest, APressSelectsAndADoublePressCallsBack) {
    HeadlessGui gui;
    const std::vector<std::string> items = {"Road", "Bend", "Bridge"};
    int selected = 0;
    std::vector<int> doubleClicked;
    const auto draw = [&] {
        // The selection goes in as an argument and comes back as the result, so the caller has to
        // store it for the next frame.
        selected = GUILayoutx::SelectionList(selected, items, [&](int i) { doubleClicked.push_back(i); });
    };
    gui.Frame(draw);
    ASSERT_TRUE(gui.ClickItem("Bridge", draw));
    EXPECT_EQ(selected, 2);

    ASSERT_TRUE(gui.ClickItem("Road", draw, 1)); // a right press selects too
    EXPECT_EQ(selected, 0);
    ImGui::GetIO().MouseDoubleClickTime = 0.3f; // seconds
    // ImGui counts a double press only when both presses are close in time and place, so the
    // centre is worked out once and used for both.
    const ImVec2 bend = HeadlessGui::CentreOf(*HeadlessGui::Item("Bend"));
    gui.Click(bend, draw);
    gui.Click(bend, draw); // the second press is a double press
    EXPECT_EQ(doubleClicked, std::vector<int>{1});
    EXPECT_EQ(selected, 1) << "the first press selected, the double press left it";
}

TEST(EditorGUIWidgetTest, FloatAreaGivesTheDefaultUntilTheTextChanges) {
    HeadlessGui gui;
    std::string text = "3";
    float value = 0.0f;
    const auto draw = [&] { value = EditorGUIWidget::FloatArea("Speed", text, -1.0f); };
    gui.Frame(draw);
    // The text already reads "3", yet an untouched field gives the default, not 3.
    EXPECT_EQ(value, -1.0f);
    ASSERT_TRUE(gui.ClickItem("Speed", draw));
    ImGui::GetIO().AddInputCharacter('5');
    gui.Frame(draw);
    EXPECT_EQ(text, "35");
    // The new number counts at once, without Enter or a loss of focus.
    EXPECT_EQ(value, 35.0f);
    ImGui::GetIO().AddInputCharacter('x');
    gui.Frame(draw);
    EXPECT_EQ(text, "35x");
    // The text did change, but "35x" is not a number, so the default comes back instead of the
    // last good value, 35.
    EXPECT_EQ(value, -1.0f);
}

} // namespace
} // namespace fq
