#include "engine/input/input.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Phases of finger `id` over successive frames, one frame per entry; "-" when absent.
std::string Phase(const Input& input, int64_t id) {
    const Touch* t = input.FindTouch(id);
    if (!t)
        return "-";
    switch (t->phase) {
    case TouchPhase::Began:
        return "B";
    case TouchPhase::Moved:
        return "M";
    case TouchPhase::Stationary:
        return "S";
    case TouchPhase::Ended:
        return "E";
    case TouchPhase::Canceled:
        return "C";
    }
    return "?";
}

// Runs `frames` frames of 1/60 s and collects finger `id`'s phase in each.
std::string Phases(Input& input, int64_t id, int frames) {
    std::string out;
    for (int i = 0; i < frames; ++i) {
        input.BeginFrame(static_cast<float>(i) / 60.0f);
        out += Phase(input, id);
    }
    return out;
}

struct InputTest : ::testing::Test {
    Input input;
    float now = 0.0f;
    void Frame() {
        now += 1.0f / 60.0f;
        input.BeginFrame(now);
    }
};

} // namespace

TEST(InputPhasesTest, EveryFingerChangeGetsItsOwnFrame) {
    struct Case {
        const char* what;
        std::vector<std::pair<char, Vec2>> fed; // d down, m move, u up, c cancel; all in one frame
        const char* phases;
    };
    const std::vector<Case> cases = {
        {"press and release", {{'d', {10, 10}}, {'u', {10, 10}}}, "BE-"},
        {"press, move, release (the move merges into the end)",
         {{'d', {10, 10}}, {'m', {20, 10}}, {'m', {30, 10}}, {'u', {40, 10}}},
         "BE-"},
        {"two taps", {{'d', {1, 1}}, {'u', {1, 1}}, {'d', {1, 1}}, {'u', {1, 1}}}, "BEBE-"},
        {"press and hold", {{'d', {5, 5}}}, "BSS"},
        {"cancel", {{'d', {5, 5}}, {'c', {}}}, "BC-"},
        {"move without press", {{'m', {5, 5}}, {'u', {5, 5}}}, "---"},
        {"second press without release", {{'d', {5, 5}}, {'d', {6, 6}}}, "BCBS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input fresh;
        for (const auto& [kind, p] : c.fed) {
            if (kind == 'd')
                fresh.OnFingerDown(7, p.x, p.y);
            else if (kind == 'm')
                fresh.OnFingerMove(7, p.x, p.y);
            else if (kind == 'u')
                fresh.OnFingerUp(7, p.x, p.y);
            else
                fresh.OnFingerCancel(7);
        }
        EXPECT_EQ(Phases(fresh, 7, static_cast<int>(std::string(c.phases).size())), c.phases);
    }
}

TEST_F(InputTest, TouchesCarryPositionDeltaOrderAndTapCount) {
    input.OnFingerDown(3, 100, 200);
    Frame();
    input.OnFingerDown(1, 50, 50);
    input.OnFingerMove(3, 110, 190);
    input.OnFingerMove(3, 130, 170); // moves of one frame merge
    Frame();
    ASSERT_EQ(input.TouchCount(), 2u);
    const Touch& first = input.Touches()[0]; // the finger touching longest comes first
    EXPECT_EQ(first.id, 3);
    EXPECT_EQ(first.phase, TouchPhase::Moved);
    EXPECT_EQ(first.position, Vec2(130, 170));
    EXPECT_EQ(first.delta, Vec2(30, -30));
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Began);

    input.OnFingerUp(3, 140, 170);
    Frame();
    EXPECT_EQ(input.Touches()[0].delta, Vec2(10, 0));
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Stationary);
    input.OnFingerUp(1, 50, 50);
    Frame();
    Frame();
    EXPECT_EQ(input.TouchCount(), 0u);

    // Quick taps at one place count up; a far or late one starts again.
    int counts[4];
    const Vec2 at[4] = {{300, 300}, {305, 302}, {305, 302}, {400, 300}};
    for (int i = 0; i < 4; ++i) {
        if (i == 2)
            now += 0.5f;
        input.OnFingerDown(9, at[i].x, at[i].y);
        Frame();
        counts[i] = input.Touches()[0].tapCount;
        input.OnFingerUp(9, at[i].x, at[i].y);
        Frame();
    }
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[2], 1);
    EXPECT_EQ(counts[3], 1);
}

TEST_F(InputTest, KeysChangeOncePerFrameAndGiveGestures) {
    input.OnKey("Space", true);
    input.OnKey("Space", true); // a repeat
    input.OnKey("Space", false);
    input.OnKey("Left", true);
    input.OnKey("w", true);
    input.OnKey("x", false); // never pressed
    Frame();
    EXPECT_TRUE(input.KeyPressed("space"));
    EXPECT_TRUE(input.Key("SPACE"));
    EXPECT_FALSE(input.KeyReleased("space"));
    EXPECT_EQ(input.Gestures(), (std::vector<Gesture>{Gesture::Tap, Gesture::SwipeLeft, Gesture::SwipeUp}));
    Frame();
    EXPECT_TRUE(input.KeyReleased("space"));
    EXPECT_FALSE(input.Key("space"));
    EXPECT_TRUE(input.Key("left"));
    EXPECT_FALSE(input.KeyPressed("left"));
    EXPECT_TRUE(input.Gestures().empty());

    const std::vector<std::pair<const char*, Gesture>> table = {
        {"right", Gesture::SwipeRight}, {"d", Gesture::SwipeRight}, {"down", Gesture::SwipeDown},
        {"s", Gesture::SwipeDown},      {"a", Gesture::SwipeLeft},  {"up", Gesture::SwipeUp},
        {"escape", Gesture::Back},      {"back", Gesture::Back},
    };
    for (const auto& [key, gesture] : table) {
        input.OnKey(key, true);
        Frame();
        EXPECT_EQ(input.Gestures(), std::vector<Gesture>{gesture}) << key;
        input.OnKey(key, false);
    }
    input.OnKey("return", true);
    Frame();
    EXPECT_TRUE(input.Gestures().empty());

    input.OnText("h");
    input.OnText("é");
    input.OnWheel(0, 1);
    input.OnWheel(0, 2);
    Frame();
    EXPECT_EQ(input.Text(), "hé");
    EXPECT_EQ(input.Wheel(), Vec2(0, 3));
    Frame();
    EXPECT_EQ(input.Text(), "");
    EXPECT_EQ(input.Wheel(), Vec2(0, 0));
}

TEST_F(InputTest, LosingFocusIsNotAPauseAndLiftsFingersAndKeys) {
    std::vector<std::string> events;
    Subscription f = input.focusChanged.Subscribe([&](bool v) { events.push_back(v ? "focus" : "blur"); });
    Subscription p = input.pauseChanged.Subscribe([&](bool v) { events.push_back(v ? "pause" : "resume"); });

    input.OnFingerDown(Input::kMouseFinger, 5, 5);
    input.OnKey("up", true);
    Frame();
    input.OnFocus(false);
    input.OnFocus(false);
    EXPECT_FALSE(input.Focused());
    EXPECT_FALSE(input.Paused());
    Frame();
    EXPECT_EQ(Phase(input, Input::kMouseFinger), "C");
    EXPECT_TRUE(input.KeyReleased("up"));
    input.OnFingerUp(Input::kMouseFinger, 5, 5); // its late release changes nothing
    Frame();
    EXPECT_EQ(input.TouchCount(), 0u);

    input.OnPause(true);
    input.OnFocus(true);
    input.OnPause(false);
    EXPECT_EQ(events, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));
}
