// The immediate-mode interface in a headless engine: what its windows take of the input does not
// reach the scene, its items are recorded for tools, and it draws into one interface batch.
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/imgui/gui_items.h"
#include "engine/ui/imgui/imgui_layer.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_stdlib.h>

namespace eng {
namespace {

// A panel at the top left with a button and a text field; it records what the scene saw.
struct Panel final : Behaviour {
    // A press is down for one frame and then up, and must add exactly one here.
    int presses = 0;
    std::string text;
    // This value is expected in the recorded texts: "Speed:   12   Apply   Locked" holds it, so
    // change both together.
    std::string speed = "12";
    bool locked = true;
    int touchesSeen = 0;
    int keysSeen = 0;
    void Update() override {
        const Input& input = GetEngine().GetInput();
        // A finger held over several frames is counted again on each update, so tests only compare
        // the sum with zero.
        touchesSeen += static_cast<int>(input.Touches().size());
        keysSeen += input.Key("w") ? 1 : 0;
    }
    void OnGui() override {
        // The panel covers (0, 0) to (200, 200), which leaves (400, 400) free as the tests' point
        // outside every window.
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(200, 200));
        // Text after ## is only an id and is not shown. Without saved settings, no ini file can
        // change the window between runs.
        ImGui::Begin("##panel", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoSavedSettings);
        if (ImGui::Button("Press me", ImVec2(180, 40)))
            ++presses;
        // Must follow its widget directly, since it notes the item submitted last. The tests find
        // this one as "Press me": the id from ## on is cut from the recorded label.
        gui::NoteLastItem("Press me##1");
        ImGui::TextUnformatted("A line of text");
        ImGui::InputText("##field", &text);
        gui::NoteLastItem("Field");
        // A row of controls as the editor draws them: a label, then its field, button or box.
        ImGui::TextUnformatted("Speed:");
        ImGui::SameLine();
        ImGui::SetNextItemWidth(40.0f);
        ImGui::InputText("##speed", &speed);
        ImGui::SameLine();
        ImGui::Button("Apply");
        ImGui::SameLine();
        ImGui::Checkbox("Locked", &locked);
        // BeginCombo returns true only while its list is open, and EndCombo may be called only
        // then. The preview "Suburb" shows on the closed box too.
        if (ImGui::BeginCombo("##theme", "Suburb"))
            ImGui::EndCombo();
        // These brackets and braces belong to the text and must survive, although ImGui's log puts
        // the same marks around buttons and fields.
        ImGui::TextUnformatted("Min[0.400] / {x}");
        ImGui::End();
    }
};

struct GuiFixture : ::testing::Test {
    Engine engine;
    Panel* panel = nullptr;
    void SetUp() override {
        // The panel pointer stays null until the scene loads and runs this callback; the scene
        // owns the component.
        engine.Scenes().Register("gui", [this](Scene& scene) {
            scene.SetUsesImmediateGui(true);
            panel = &scene.CreateObject("Panel").AddComponent<Panel>();
        });
        engine.SetFrameSize(640, 480);
        engine.Scenes().LoadNow("gui");
        // Items and texts are read from the last frame, so frames must have run before a test body
        // looks at them.
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(1.0f / 60.0f);
    }
    // Down and up fall in separate frames because an ImGui button acts on the release of a press
    // it has already seen.
    void Press(Vec2 at) {
        engine.GetInput().OnFingerDown(1, at.x, at.y);
        Frames(1);
        engine.GetInput().OnFingerUp(1, at.x, at.y);
        Frames(2);
    }
    // Gives the first item with this label, or null. The pointer leads into the recorded list,
    // which further frames may refill, so work out a point from it before running them.
    const gui::GuiItem* Item(const std::string& label) {
        for (const gui::GuiItem& item : gui::ItemsLastFrame())
            if (item.label == label)
                return &item;
        return nullptr;
    }
};

TEST_F(GuiFixture, ItemsAndTextsOfTheLastFrameAreRecordedWithoutTheirIds) {
    const gui::GuiItem* button = Item("Press me");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->visible);
    EXPECT_GT(button->max.x, button->min.x);
    const std::vector<std::string>& texts = gui::TextsLastFrame();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "A line of text"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Press me"), texts.end());
}

TEST_F(GuiFixture, TextsHoldWhatTheControlsShowWithoutTheLogsMarks) {
    const std::vector<std::string>& texts = gui::TextsLastFrame();
    for (const char* line : {"Speed:   12   Apply   Locked", "Suburb", "Min[0.400] / {x}"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end())
            << line << " in " << ::testing::PrintToString(texts);
}

TEST_F(GuiFixture, ThePanelIsWhatAPressOnItsItemsReaches) {
    const gui::GuiItem* button = Item("Press me");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(gui::WindowAt((button->min + button->max) * 0.5f), button->window);
    EXPECT_EQ(gui::WindowAt({400.0f, 400.0f}), "");
}

TEST_F(GuiFixture, APressOnTheInterfaceActsThereAndNeverReachesTheScene) {
    const gui::GuiItem* button = Item("Press me");
    ASSERT_NE(button, nullptr);
    panel->touchesSeen = 0;
    Press((button->min + button->max) * 0.5f);
    EXPECT_EQ(panel->presses, 1);
    EXPECT_EQ(panel->touchesSeen, 0);

    Press({400.0f, 400.0f}); // outside every window
    EXPECT_EQ(panel->presses, 1);
    EXPECT_GT(panel->touchesSeen, 0);
}

TEST_F(GuiFixture, KeysTypedIntoAFieldStayThere) {
    const gui::GuiItem* field = Item("Field");
    ASSERT_NE(field, nullptr);
    Press((field->min + field->max) * 0.5f);
    // A real key press brings both a text event and a key state. The field takes the text, while
    // the scene polls the key, which must read as up even though it is held during this frame.
    engine.GetInput().OnText("w");
    engine.GetInput().OnKey("w", true);
    Frames(1);
    engine.GetInput().OnKey("w", false);
    Frames(1);
    EXPECT_EQ(panel->text, "w");
    EXPECT_EQ(panel->keysSeen, 0);
}

TEST_F(GuiFixture, TheInterfaceBecomesOneBatchWithTheFontAsATexture) {
    const UiBatch* batch = engine.Gui().BuildOverlay(640, 480);
    ASSERT_NE(batch, nullptr);
    EXPECT_FALSE(batch->commands.empty());
    // The sum may equal the index count, since a range ends one past its last index.
    for (const UiCommand& command : batch->commands)
        EXPECT_LE(command.firstIndex + command.indexCount, batch->indices.size());
    for (uint32_t index : batch->indices)
        ASSERT_LT(index, batch->vertices.size());
}

TEST(RenderLines, LinesGivenAfterTheScenePassLastOneFrame) {
    Engine engine;
    engine.Scenes().Register("lines", [](Scene&) {});
    engine.Scenes().LoadNow("lines");
    engine.SetFrameSize(64, 64);
    int raised = 0;
    // Each frame adds one line and must then count exactly one; a line left over from the first
    // frame would make it two in the second.
    Subscription hook = engine.Rendering().postRender.Subscribe([&] {
        ++raised;
        engine.Rendering().DrawLine({0, 0, 0}, {1, 0, 0}, {1, 0, 0, 1});
        EXPECT_EQ(engine.Rendering().PendingLines(), 1u);
    });
    engine.Frame(1.0f / 60.0f);
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(engine.Rendering().PendingLines(), 0u);
}

} // namespace
} // namespace eng
