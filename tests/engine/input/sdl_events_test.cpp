#include "engine/input/input.h"
#include "engine/input/sdl_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace eng;

namespace {

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = button ? SDL_BUTTON_LMASK : 0;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Window(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

} // namespace

TEST(SdlEventsTest, MouseAndFingersReachInputInDrawablePixels) {
    Input input;
    const Vec2 scale{2.0f, 2.0f}; // a high-density screen: 2 pixels a point
    const Vec2 drawable{800, 1600};
    FeedSdlEvent(input, Mouse(SDL_MOUSEMOTION, 10, 10, 0), scale, drawable); // hovering: no finger
    FeedSdlEvent(input, Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), scale, drawable);
    FeedSdlEvent(input, Mouse(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), scale,
                 drawable);
    input.BeginFrame(0.0f);
    EXPECT_EQ(input.TouchCount(), 0u);
    EXPECT_EQ(input.MousePosition(), Vec2(20, 20));

    FeedSdlEvent(input, Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), scale, drawable);
    FeedSdlEvent(input, Mouse(SDL_MOUSEBUTTONUP, 15, 20), scale, drawable);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 4;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    FeedSdlEvent(input, finger, scale, drawable);
    input.BeginFrame(0.1f);
    ASSERT_EQ(input.TouchCount(), 2u);
    EXPECT_EQ(input.Touches()[0].id, Input::kMouseFinger);
    EXPECT_EQ(input.Touches()[0].position, Vec2(20, 40));
    EXPECT_EQ(input.Touches()[1].id, 4);
    EXPECT_EQ(input.Touches()[1].position, Vec2(400, 400));
    input.BeginFrame(0.2f);
    EXPECT_EQ(input.FindTouch(Input::kMouseFinger)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.FindTouch(Input::kMouseFinger)->position, Vec2(30, 40));
}

TEST(SdlEventsTest, KeysWindowAndApplicationEvents) {
    Input input;
    const Vec2 one{1.0f}, drawable{0.0f};
    FeedSdlEvent(input, Key(SDL_KEYDOWN, SDLK_LEFT), one, drawable);
    FeedSdlEvent(input, Key(SDL_KEYDOWN, SDLK_AC_BACK), one, drawable);
    FeedSdlEvent(input, Key(SDL_KEYUP, SDLK_LEFT), one, drawable);
    FeedSdlEvent(input, Key(SDL_KEYDOWN, SDLK_LEFT, 1), one, drawable); // held key repeating
    input.BeginFrame(0.0f);
    EXPECT_EQ(input.Gestures(), (std::vector<Gesture>{Gesture::SwipeLeft, Gesture::Back}));
    input.BeginFrame(0.1f);
    EXPECT_FALSE(input.Key("left"));

    FeedSdlEvent(input, Window(SDL_WINDOWEVENT_FOCUS_LOST), one, drawable);
    EXPECT_FALSE(input.Focused());
    EXPECT_FALSE(input.Paused());
    FeedSdlEvent(input, Window(SDL_WINDOWEVENT_MINIMIZED), one, drawable);
    EXPECT_TRUE(input.Paused());
    FeedSdlEvent(input, Window(SDL_WINDOWEVENT_RESTORED), one, drawable);
    FeedSdlEvent(input, Window(SDL_WINDOWEVENT_SIZE_CHANGED, 360, 640), Vec2{2.0f}, drawable);
    EXPECT_FALSE(input.Paused());
    EXPECT_EQ(input.ScreenWidth(), 720);
    EXPECT_EQ(input.ScreenHeight(), 1280);

    // Through SDL's own queue.
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "ok", sizeof(text.text.text));
    SDL_PushEvent(&text);
    int seen = 0;
    PumpSdlEvents(input, nullptr, [&](const SDL_Event&) { ++seen; });
    SDL_Quit();
    EXPECT_GE(seen, 2);
    EXPECT_TRUE(input.QuitRequested());
    input.BeginFrame(0.2f);
    EXPECT_EQ(input.Text(), "ok");
}
