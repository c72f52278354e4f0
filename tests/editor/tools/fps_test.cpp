/*
 * Builds the frame-rate display with its labels and two buttons, then drives it with fixed frames
 * and button clicks. The cases check the colour chosen for a figure, the label texts, and the
 * invincibility flag in the game data, which the display reaches through a pointer to the
 * fixture's own copy.
 */
#include "editor/tools/fps.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "state/game_data.h"
#include "tools_fixture.h"

namespace fq {
namespace {

struct FpsTest : test::ToolsFixture {
    GameData game;
    FPS* fps = nullptr;
    eng::ui::Text* current = nullptr;
    eng::ui::Text* lowest = nullptr;
    eng::ui::Text* seconds = nullptr;
    eng::ui::Text* godLabel = nullptr;
    eng::ui::Button* godButton = nullptr;
    eng::ui::Button* resetButton = nullptr;

    // The base set-up comes first because it loads the scene in which these objects are made.
    // Every reference is filled in before a test runs its first frame.
    void SetUp() override {
        ToolsFixture::SetUp();
        eng::Object& object = scene->CreateObject("Fps");
        fps = &object.AddComponent<FPS>();
        fps->game = &game;
        auto text = [&](const char* name) {
            return &scene->CreateObject(name, &object).AddComponent<eng::ui::Text>();
        };
        current = text("Current");
        lowest = text("Lowest");
        seconds = text("Seconds");
        godLabel = text("GodLabel");
        godButton = &scene->CreateObject("God", &object).AddComponent<eng::ui::Button>();
        resetButton = &scene->CreateObject("Reset", &object).AddComponent<eng::ui::Button>();
        fps->currentText = current;
        fps->lowestText = lowest;
        fps->averageSecondsText = seconds;
        fps->toggleGodModeButtonText = godLabel;
        fps->toggleGodModeButton = godButton;
        fps->resetButton = resetButton;
    }
};

TEST_F(FpsTest, FiguresAreColouredByHowGoodTheyAre) {
    Frame();
    const std::string good = FPS::ColourPrefix(fps->goodFPSColour);
    const std::string average = FPS::ColourPrefix(fps->averageFPSColour);
    const std::string poor = FPS::ColourPrefix(fps->poorFPSColour);
    EXPECT_EQ(good, "<color=#009F0F>");
    struct Case {
        float fps;
        // Refers to one of the three prefixes above, which outlive the table.
        const std::string& colour;
    };
    // Both limits are tested from each side: 45 is already good and 30 is still poor, so average
    // lies strictly between them.
    for (const Case& c : {Case{60, good}, Case{45, good}, Case{44.9f, average}, Case{40, average},
                          Case{30.1f, average}, Case{30, poor}, Case{12, poor}})
        EXPECT_EQ(fps->GetStringColour(c.fps), c.colour) << c.fps;
}

TEST_F(FpsTest, SteadySixtyReadsSixtyInGreenAndResetShowsDashesInWhite) {
    Frame(600); // ten seconds: the smoothed frame time has settled
    EXPECT_EQ(fps->currentFPS, 60.0f);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the label open.
    EXPECT_EQ(current->Value().rfind("<color=#009F0F>FPS (CUR): 60", 0), 0u) << current->Value();
    EXPECT_EQ(seconds->Value().rfind("<color=#009F0F>FPS (AVG 1SEC): ", 0), 0u) << seconds->Value();
    EXPECT_NEAR(fps->avgSeconds, 60.0f, 2.0f);

    // No frame runs between the click and the checks, so the click itself has to write the dashes.
    resetButton->Click();
    EXPECT_EQ(current->Value(), "<color=#FFFFFFFF>FPS (CUR): --");
    EXPECT_EQ(lowest->Value(), "<color=#FFFFFFFF>FPS (LOW): --");
    EXPECT_EQ(seconds->Value(), "<color=#FFFFFFFF>FPS (AVG 1SEC): --");
}

TEST_F(FpsTest, TheGodButtonFlipsInvincibilityAndNamesTheNextClick) {
    // Set to true beforehand, so the check below shows that the first frame switches it off.
    game.IsInvincible = true;
    Frame();
    EXPECT_FALSE(game.IsInvincible);
    EXPECT_EQ(godLabel->Value(), "Toggle God On");
    godButton->Click();
    EXPECT_TRUE(game.IsInvincible);
    EXPECT_EQ(godLabel->Value(), "Toggle God Off");
    godButton->Click();
    EXPECT_FALSE(game.IsInvincible);
    EXPECT_EQ(godLabel->Value(), "Toggle God On");
}

} // namespace
} // namespace fq
