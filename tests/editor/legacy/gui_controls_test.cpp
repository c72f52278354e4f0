/*
 * Drives the legacy GUI controls without a window and checks scaling, anchoring, animation,
 * scrolling and clicking. Screen size and frame time are static settings shared by the controls,
 * so the fixture sets them before each test and puts the screen size back afterwards. Animation
 * tests call OnUpdate in a loop, where one call stands for a tenth of a second. The click test
 * also needs a live ImGui context and calls update, then draw, within each ImGui frame.
 */
#include "editor/legacy/gui_button_control.h"
#include "editor/legacy/gui_label_control.h"
#include "editor/legacy/gui_scroll_view_control.h"
#include "engine/input/input.h"
#include "engine/ui/imgui/gui_items.h"
#include "services/utility/drawing_settings.h"
#include "state/game_data.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace fq {
namespace {

struct GuiControlsTest : ::testing::Test {
    void SetUp() override {
        DrawingSettings::DetectDimensions(1080, 1920); // multipliers 1.6875 and 2
        GUIControl::SetFrameTime(0.1f);
    }
    // At 640 by 960 both multipliers are 1, since 1080 / 640 = 1.6875 and 1920 / 960 = 2 give the
    // values used in the tests.
    void TearDown() override { DrawingSettings::DetectDimensions(640, 960); }
};

TEST_F(GuiControlsTest, DesignRectanglesScaleByTheirScaleType) {
    const GUIRect design{10, 20, 100, 50};
    struct Case {
        WFScaleType type;
        GUIRect expected;
    };
    // Both scales x and width by 1.6875 but y and height by 2. Width and Height use one multiplier
    // for all four numbers, which keeps the proportions: a height of 50 becomes 84.375 or 100.
    for (const Case& c :
         {Case{WFScaleType::Both, {16.875f, 40, 168.75f, 100}},
          Case{WFScaleType::Width, {16.875f, 33.75f, 168.75f, 84.375f}},
          Case{WFScaleType::Height, {20, 40, 200, 100}}, Case{WFScaleType::NoScale, design}}) {
        const GUIRect r = GUIControl::ScaleRectByScaleType(design, c.type);
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(r.width, c.expected.width) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(r.height, c.expected.height) << static_cast<int>(c.type);
    }
}

TEST_F(GuiControlsTest, AnchorsPlaceAControlInTheRoomItsParentLeaves) {
    GUIButtonControl button({}, "Go", {5, 10, 100, 50}, {}, WFScaleType::NoScale, eng::Vec2(1.0f, 0.5f));
    button.OnUpdate(GUIRect{0, 0, 640, 960});
    // The anchor is a share of the free room: (640 - 100) * 1 = 540 across and (960 - 50) * 0.5 =
    // 455 down. The design position is added to that.
    EXPECT_EQ(button.DrawRectangle(), (GUIRect{5 + 540, 10 + 455, 100, 50}));
}

TEST_F(GuiControlsTest, ActivatingPopsAButtonInWithABounceButNotWhilePulsing) {
    GUIButtonControl button({}, "Go", {0, 0, 100, 50}, {}, WFScaleType::NoScale);
    button.SetActive(true);
    EXPECT_EQ(button.m_CurrentScale, 0.0f);
    float largest = 0.0f;
    // Sixty updates of 0.1 seconds give the animation six seconds.
    for (int n = 0; n < 60; ++n) {
        button.OnUpdate(GUIRect{0, 0, 640, 960});
        largest = std::max(largest, button.m_CurrentScale);
    }
    EXPECT_EQ(largest, 1.0f); // grows to full size and never beyond
    EXPECT_GT(button.m_CurrentScale, 0.9f);

    GUIButtonControl pulsing({}, "Go", {0, 0, 100, 50}, {}, WFScaleType::NoScale);
    // Set before activation, because activation gives the starting scale: 0 for the button above,
    // 1 for this one.
    pulsing.Pulsing = true;
    pulsing.SetActiveRecursively(true);
    EXPECT_EQ(pulsing.m_CurrentScale, 1.0f);
    float smallest = 1.0f;
    for (int n = 0; n < 40; ++n) { // four seconds: down to 85% and back up
        pulsing.OnUpdate(GUIRect{0, 0, 640, 960});
        smallest = std::min(smallest, pulsing.m_CurrentScale);
    }
    EXPECT_FLOAT_EQ(smallest, 0.85f);
}

TEST_F(GuiControlsTest, AFlungScrollViewGlidesToRestInsideItsContent) {
    GUIScrollViewControl view({0, 0, 100, 200}, {0, 0, 100, 500}, WFScaleType::NoScale);
    GameData game;
    game.GameState = GameState::MenuStatistics;
    // The view holds a pointer, so the later change of GameState reaches it without another
    // assignment.
    view.game = &game;
    eng::Touch touch;
    // Large enough to reach the velocity limit. The sign turns round: a negative delta makes the
    // scroll position grow.
    touch.delta = eng::Vec2(0.0f, -100.0f); // a quick drag up
    view.OnTouchBegin(touch);
    view.OnTouchMoved(touch);
    EXPECT_EQ(view.m_CurrentScrollVelocity, GUIScrollViewControl::MaxScrollAmount);
    view.OnUpdate(GUIRect{0, 0, 640, 960});
    EXPECT_EQ(view.ScrollPosition.y, 50.0f); // held while the finger is down
    view.OnTouchEnded(touch);
    for (int n = 0; n < 100; ++n)
        view.OnUpdate(GUIRect{0, 0, 640, 960});
    // Ten seconds of updates bring the velocity to exactly zero, not just close to it.
    EXPECT_EQ(view.m_CurrentScrollVelocity, 0.0f);
    EXPECT_FLOAT_EQ(view.ScrollPosition.y, 300.0f); // the content's end: 500 - 200
    EXPECT_TRUE(view.IsScrollAtBottom());

    // Outside the statistics screen a drag does nothing.
    game.GameState = GameState::MainMenu;
    view.ScrollPosition.y = 0.0f;
    view.OnTouchMoved(touch);
    EXPECT_TRUE(view.IsScrollAtTop());
}

TEST_F(GuiControlsTest, AClickedButtonRunsItsFunctionAndInactiveLabelsAreNotDrawn) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1080, 1920);
    // Without a file name ImGui neither reads nor writes its settings file.
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Asking for the pixels builds the font atlas, which must exist before NewFrame when no
    // renderer backend is there to build it.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    int clicks = 0;
    // The button is drawn and clicked without a call to SetActive, so a new control counts as
    // active; the label has to be switched off.
    GUIButtonControl button(
        {}, "Play", {100, 100, 200, 80}, [&] { ++clicks; }, WFScaleType::NoScale);
    GUILabelControl label("Hidden", {0, 0, 100, 20}, {}, WFScaleType::NoScale);
    label.SetActive(false);
    const GUIRect screen{0, 0, 1080, 1920};
    // An ImGui button reports its click on release, so the mouse goes up, down and up again over
    // the button's centre: 100 + 200 / 2 = 200 and 100 + 80 / 2 = 140.
    for (bool down : {false, true, false}) {
        io.DeltaTime = 1.0f / 60.0f;
        io.MousePos = ImVec2(200, 140);
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        button.OnUpdate(screen);
        label.OnUpdate(screen);
        button.OnDraw(screen);
        label.OnDraw(screen);
        ImGui::Render();
        // Closes the item list of this frame, so after the loop ItemsLastFrame holds what the
        // third frame drew: the button without the label.
        eng::gui::SwapItemFrames();
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(GUIControl::IsMouseOverLink);
    ASSERT_EQ(eng::gui::ItemsLastFrame().size(), 1u);
    EXPECT_EQ(eng::gui::ItemsLastFrame()[0].label, "Play");
    ImGui::DestroyContext();
}

} // namespace
} // namespace fq
