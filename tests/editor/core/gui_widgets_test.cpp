// The editor's widgets under a headless ImGui: number fields, the vector field, the drop-down,
// the click test on the last control and which mouse buttons the buttons answer.

#include "editor/core/gui_popup.h"
#include "editor/core/re_gui_controls.h"
#include "editor/core/re_gui_float_widget.h"
#include "editor/core/re_gui_vector3_widget.h"
#include "editor/core/re_utility.h"
#include "editor/headless_gui.h"

#include <cmath>
#include <gtest/gtest.h>
#include <imgui.h>
#include <string>
#include <vector>

namespace fq {
namespace {

using testing::HeadlessGui;

// A row that expects 7 is a text the parser must refuse, because 7 is what the field held before
// parsing.
struct TextCase {
    const char* text;
    float expected; // the value after parsing, from a field holding 7
};

TEST(REGUIFloatWidgetTest, ParsesRealNumbersAndKeepsTheValueOtherwise) {
    // Spaces around the number, a plus sign, an exponent and a bare leading point are accepted.
    // The whole text has to be a finite decimal number: "1.5x" is refused rather than read as 1.5,
    // and "1e40" is refused because it lies beyond the largest float, about 3.4e38.
    const TextCase cases[] = {
        {"1.5", 1.5f}, {"-2", -2.0f},  {" +3.25 ", 3.25f}, {"1e3", 1000.0f}, {".5", 0.5f},
        {"abc", 7.0f}, {"", 7.0f},     {"1,5", 7.0f},      {"1.5x", 7.0f},   {"nan", 7.0f},
        {"inf", 7.0f}, {"1e40", 7.0f}, {"0x10", 7.0f},
    };
    for (const TextCase& c : cases) {
        // Each row gets a fresh field, so a number accepted from one row can't pass for the kept
        // value of the next.
        REGUIFloatWidget field("Speed", 7.0f);
        field.ParseTextValue(c.text);
        EXPECT_EQ(field.GetValue(), c.expected) << c.text;
        EXPECT_EQ(field.GetText(), c.text) << "the typed text stays shown";
    }
}

TEST(REGUIFloatWidgetTest, ShowsValuesWithSevenSignificantDigits) {
    EXPECT_EQ(FormatFieldValue(0.1f), "0.1");
    EXPECT_EQ(FormatFieldValue(1.5f), "1.5");
    // Negative zero loses its sign, so a field never shows "-0".
    EXPECT_EQ(FormatFieldValue(-0.0f), "0");
    EXPECT_EQ(FormatFieldValue(1234567.0f), "1234567");
    // The eighth digit is rounded away: 3.14159265 becomes 3.141593, which has seven digits
    // counting the one before the point.
    EXPECT_EQ(FormatFieldValue(3.14159265f), "3.141593");
    REGUIFloatWidget field("Y", 2.25f);
    EXPECT_EQ(field.GetText(), "2.25");
    // SetValue rewrites the text along with the value, whereas ParseTextValue leaves the text as
    // it was typed.
    field.SetValue(8.0f);
    EXPECT_EQ(field.GetText(), "8");
    EXPECT_EQ(field.GetValue(), 8.0f);
}

TEST(REGUIFloatWidgetTest, TheValueFollowsTheTextOnlyOnceEditingEnds) {
    HeadlessGui gui;
    REGUIFloatWidget field("Speed", 2.0f);
    float shown = 0.0f;
    const auto draw = [&] {
        // Field names are numbered from this counter, so it goes back to zero at the start of each
        // frame. Otherwise the same field would have a different name from one frame to the next.
        REUtility::DrawCalls = 0;
        shown = field.OnDraw();
    };
    gui.Frame(draw);
    ASSERT_TRUE(gui.ClickItem("Speed", draw));
    gui.Type(".5", draw); // "2" + ".5"
    EXPECT_EQ(field.GetText(), "2.5");
    EXPECT_EQ(shown, 2.0f) << "not while the field is being edited";
    // Enter ends the editing, and OnDraw then returns the number parsed from "2.5".
    gui.PressEnter(draw);
    EXPECT_EQ(shown, 2.5f);

    // Letters, then a click elsewhere: the value stays and the letters stay shown.
    ASSERT_TRUE(gui.ClickItem("Speed", draw));
    gui.Type("x", draw);
    // Nothing is drawn at this point, so the click only takes the focus away. That ends editing
    // just as Enter does, but "2.5x" doesn't parse and 2.5 is kept.
    gui.Click(ImVec2(600.0f, 600.0f), draw);
    EXPECT_EQ(field.GetText(), "2.5x");
    EXPECT_EQ(shown, 2.5f);
}

TEST(REGUIFloatWidgetTest, FieldsAreNamedInTheirDrawingOrder) {
    HeadlessGui gui;
    REGUIFloatWidget a("A", 0.0f), b("B", 0.0f);
    gui.Frame([&] {
        REUtility::DrawCalls = 0;
        a.OnDraw();
        b.OnDraw();
    });
    // The number in the name is the counter's value when the field is drawn, so swapping the two
    // OnDraw calls would swap the names.
    EXPECT_EQ(a.UniqueName(), "REGUIFloatWidget0");
    EXPECT_EQ(b.UniqueName(), "REGUIFloatWidget1");
    EXPECT_EQ(REUtility::DrawCalls, 2);
}

TEST(REGUIVector3WidgetTest, IgnoresTinyMovesAndReportsEachChangedField) {
    HeadlessGui gui;
    REGUIVector3Widget vector;
    std::vector<eng::Vec3> reported;
    // The callback is attached before the SetPosition calls, so the check for an empty list below
    // also shows that setting a position from code reports nothing.
    vector.OnPositionChanged = [&](eng::Vec3 p) { reported.push_back(p); };
    vector.SetPosition({1.0f, 2.0f, 3.0f});
    vector.SetPosition({1.000001f, 2.0f, 3.0f}); // 1e-6 away: no change
    EXPECT_EQ(vector.Position(), eng::Vec3(1.0f, 2.0f, 3.0f));

    const auto draw = [&] {
        REUtility::DrawCalls = 0;
        vector.OnDraw();
    };
    gui.Frame(draw);
    EXPECT_TRUE(reported.empty()) << "drawing alone reports nothing";
    ASSERT_TRUE(gui.ClickItem("Y", draw));
    gui.Type("5", draw); // "2" + "5"
    gui.PressEnter(draw);
    // One finished edit gives one report, and it carries the whole vector: x and z are unchanged
    // while y went from 2 to 25.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], eng::Vec3(1.0f, 25.0f, 3.0f));
}

TEST(GUIPopupTest, OpensOnItsButtonAndClosesOnAPick) {
    HeadlessGui gui;
    const std::vector<std::string> themes = {"ArmyBase", "Suburb", "Forest"};
    // Both drop-downs list the same items, so a pick or an open state that leaked from one to the
    // other would show up in the checks on the second.
    GUIPopup first, second;
    int picked = -1;
    const auto draw = [&] {
        picked = first.List(themes);
        second.List(themes);
    };
    gui.Frame(draw);
    EXPECT_EQ(HeadlessGui::Item("Forest"), nullptr) << "closed at first";
    ASSERT_TRUE(gui.ClickItem("ArmyBase", draw, 0, false, 0));
    // The click opens the list; a further frame draws its items, so that "Forest" can be looked
    // up.
    gui.Frame(draw);
    EXPECT_TRUE(first.IsOpen());
    EXPECT_TRUE(first.isVisible);
    EXPECT_FALSE(second.IsOpen());
    ASSERT_NE(HeadlessGui::Item("Forest"), nullptr);

    // Picking an item selects it and closes the list.
    ASSERT_TRUE(gui.ClickItem("Forest", draw));
    // List returns the index of the chosen item, and "Forest" is at index 2. The lambda stores
    // that result on every frame, so the 2 seen later shows that the choice persists.
    EXPECT_EQ(picked, 2);
    EXPECT_FALSE(first.IsOpen());
    gui.Frame(draw);
    EXPECT_EQ(HeadlessGui::Item("Forest", 1), nullptr) << "the list is gone; the button shows the pick";

    // A click elsewhere closes an open list without picking.
    ASSERT_TRUE(gui.ClickItem("Forest", draw));
    gui.Frame(draw);
    ASSERT_TRUE(first.IsOpen());
    gui.Click(ImVec2(900.0f, 700.0f), draw);
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(picked, 2);
}

TEST(ReuiFitTextTest, ATextTooWideIsCutAndEndedWithAnEllipsis) {
    HeadlessGui gui;
    // Measuring text needs ImGui's current font, so the checks run inside a frame.
    gui.Frame([] {
        const std::string text = "Obstacle: SLIDING_DOOR_HORI_LEFT";
        const float whole = ImGui::CalcTextSize(text.c_str()).x;
        struct Case {
            float width;
            bool whole;
        };
        // The three widths are an exact fit, which must not be cut, a width that leaves room for
        // part of the text, and one too small even for the dots.
        for (const Case& c : {Case{whole, true}, Case{whole * 0.6f, false}, Case{1.0f, false}}) {
            const std::string fitted = reui::FitText(text, c.width);
            if (c.whole) {
                EXPECT_EQ(fitted, text);
                continue;
            }
            EXPECT_TRUE(fitted.ends_with("...")) << fitted;
            // Without its three dots the result must be an unaltered beginning of the text.
            EXPECT_TRUE(text.starts_with(fitted.substr(0, fitted.size() - 3))) << fitted;
            // The bare dots are the shortest result and may be wider than the limit, as they are
            // at a width of 1, so the width is checked only when some text is left.
            if (fitted != "...") {
                EXPECT_LE(ImGui::CalcTextSize(fitted.c_str()).x, c.width) << fitted;
            }
        }
        EXPECT_EQ(reui::FitText("Kerb ", 1.0f), "...");
    });
}

TEST(ReuiRowsTest, FieldsAndDropDownsStayInsideANarrowWindow) {
    // An inspector's width, with a label too long for its field beside it and a drop-down whose
    // choice does not fit after its label.
    HeadlessGui gui;
    REGUIFloatWidget distance("Enable/Animate Activation Dist.", 0.0f);
    GUIPopup link;
    const std::vector<std::string> obstacles = {"SLIDING_DOOR_HORI_LEFT_WITH_A_VERY_LONG_NAME"};
    float right = 0.0f;
    const auto draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(270.0f, 400.0f));
        ImGui::Begin("##Inspector", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoSavedSettings);
        // The content region is relative to the window while item rectangles are compared in
        // screen coordinates, so the window's position is added.
        right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
        REUtility::DrawCalls = 0;
        distance.OnDraw();
        REUtility::Label("Linked Obstacle:");
        ImGui::SameLine();
        link.List(obstacles);
        ImGui::End();
    };
    gui.Frame(draw, true);
    gui.Frame(draw, true);
    for (const char* name : {"Enable/Animate Activation Dist.", obstacles[0].c_str()}) {
        const eng::gui::GuiItem* item = HeadlessGui::Item(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_LE(item->max.x, right + 0.5f) << name;
    }
    const eng::gui::GuiItem* field = HeadlessGui::Item("Enable/Animate Activation Dist.");
    // A field squeezed to nothing would also stay inside the window, so a minimum width is
    // required as well.
    EXPECT_GE(field->max.x - field->min.x, 45.0f) << "the field keeps its width";
}

TEST(REUtilityTest, LastControlMouseDownCountsEachButtonInsideOnly) {
    HeadlessGui gui;
    int presses = 0;
    const auto draw = [&] {
        REUtility::Label("Row");
        // The test applies to whichever control was drawn last, so this call has to come straight
        // after the label.
        REUtility::CheckLastGUIObjectMouseDown([&] { ++presses; });
    };
    gui.Frame(draw);
    // The item is copied, so the clicks below, which draw more frames, all aim at the same
    // rectangle.
    const eng::gui::GuiItem row = *HeadlessGui::Item("Row");
    for (int button = 0; button < 3; ++button)
        gui.Click(HeadlessGui::CentreOf(row), draw, button);
    EXPECT_EQ(presses, 3) << "left, right and middle each once";

    presses = 0;
    // The rectangle includes its minimum edges and excludes its maximum ones, so a point on the
    // border between two touching controls belongs to just one of them.
    gui.Click(ImVec2(row.min.x, row.min.y), draw); // the top left corner is inside
    EXPECT_EQ(presses, 1);
    gui.Click(ImVec2(row.max.x, row.min.y), draw); // the right edge is outside
    gui.Click(ImVec2(row.min.x, row.max.y), draw); // so is the bottom edge
    EXPECT_EQ(presses, 1);
}

TEST(ReuiButtonTest, ButtonsAnswerTheLeftButtonAndAnyButtonsEveryButton) {
    HeadlessGui gui;
    int left = 0, any = 0;
    const auto draw = [&] {
        if (reui::Button("Create"))
            ++left;
        if (reui::AnyButton("X"))
            ++any;
    };
    gui.Frame(draw);
    // Button 0 is the left one, and it alone raises the first count; all three raise the second.
    for (int button = 0; button < 3; ++button) {
        ASSERT_TRUE(gui.ClickItem("Create", draw, button));
        ASSERT_TRUE(gui.ClickItem("X", draw, button));
    }
    EXPECT_EQ(left, 1) << "a right or middle click on \"Create\" does nothing";
    EXPECT_EQ(any, 3);
}

} // namespace
} // namespace fq
