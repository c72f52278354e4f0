/*
 * Translates SDL events into calls on Input and keeps no state of its own. PumpSdlEvents measures
 * the window, drains the queue and passes each event to FeedSdlEvent, which converts coordinates
 * and picks the feeding call; window events go on to FeedWindowEvent and key codes through
 * KeyName. Pause, focus and size may be reported more than once, since Input ignores a report that
 * changes nothing.
 */
#include "engine/input/sdl_events.h"

#include "engine/input/input.h"

#include <SDL.h>
#include <cmath>
#include <cstring>
#include <string>

namespace eng {

namespace {

// SDL's names, lower-cased by Input; the few that differ from ours are renamed.
std::string KeyName(SDL_Keycode key) {
    const char* name = SDL_GetKeyName(key);
    // A key without a name gives an empty result, which FeedSdlEvent takes as a reason to drop the
    // event.
    if (!name || !*name)
        return {};
    if (std::strcmp(name, "AC Back") == 0)
        return "back";
    return name;
}

void FeedWindowEvent(Input& input, const SDL_WindowEvent& e, Vec2 pointScale) {
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        input.OnFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        input.OnFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        input.OnPause(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        input.OnPause(false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The event carries window points, so 800 by 600 at a scale of 2 is fed as 1600 by 1200.
        // Rounding keeps a product that falls just below a whole number from losing a pixel.
        input.OnResize(static_cast<int>(std::lround(static_cast<float>(e.data1) * pointScale.x)),
                       static_cast<int>(std::lround(static_cast<float>(e.data2) * pointScale.y)));
        break;
    default:
        break;
    }
}

} // namespace

void FeedSdlEvent(Input& input, const SDL_Event& event, Vec2 pointScale, Vec2 drawableSize) {
    auto point = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * pointScale.x, static_cast<float>(y) * pointScale.y};
    };
    switch (event.type) {
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            break; // SDL's copy of a finger, which arrives as a finger too
        const Vec2 p = point(event.motion.x, event.motion.y);
        input.OnMouseMove(p.x, p.y);
        // Hovering moves only the mouse's place; with the left button held, the same motion also
        // drags the mouse finger.
        if (event.motion.state & SDL_BUTTON_LMASK)
            input.OnFingerMove(Input::kMouseFinger, p.x, p.y);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // A touch also arrives as a finger event, so letting its mouse copy through would put down
        // a second finger, kMouseFinger, for the same contact.
        if (event.button.which == SDL_TOUCH_MOUSEID)
            break;
        if (event.button.button == SDL_BUTTON_RIGHT || event.button.button == SDL_BUTTON_MIDDLE) {
            input.OnKey(event.button.button == SDL_BUTTON_RIGHT ? "mouse right" : "mouse middle",
                        event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        const Vec2 p = point(event.button.x, event.button.y);
        input.OnMouseMove(p.x, p.y);
        if (event.type == SDL_MOUSEBUTTONDOWN)
            input.OnFingerDown(Input::kMouseFinger, p.x, p.y);
        else
            input.OnFingerUp(Input::kMouseFinger, p.x, p.y);
        break;
    }
    case SDL_MOUSEWHEEL: {
        // SDL reports a flipped wheel with its signs reversed, so a y of -1 becomes 1 again here.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.OnWheel(flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y));
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window, so they are multiplied by the drawable
        // size and not by pointScale: 0.5 across 1080 pixels is 540.
        const float x = event.tfinger.x * drawableSize.x;
        const float y = event.tfinger.y * drawableSize.y;
        const auto id = static_cast<int64_t>(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN)
            input.OnFingerDown(id, x, y);
        else if (event.type == SDL_FINGERMOTION)
            input.OnFingerMove(id, x, y);
        else
            input.OnFingerUp(id, x, y);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Repeats are dropped for keys only. A held key still repeats its characters, because
        // those arrive as SDL_TEXTINPUT.
        if (event.key.repeat)
            break;
        const std::string name = KeyName(event.key.keysym.sym);
        if (!name.empty())
            input.OnKey(name, event.type == SDL_KEYDOWN);
        break;
    }
    case SDL_TEXTINPUT:
        input.OnText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        FeedWindowEvent(input, event.window, pointScale);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        input.OnPause(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        input.OnPause(false);
        break;
    case SDL_QUIT:
        input.OnQuit();
        break;
    default:
        break;
    }
}

void PumpSdlEvents(Input& input, SDL_Window* window, const std::function<void(const SDL_Event&)>& observe) {
    // These values stand when there is no window or a size reads zero: points count as pixels, and
    // fingers span the size Input last heard of. The check below also prevents a division by zero.
    Vec2 scale{1.0f};
    Vec2 drawable{static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
    if (window) {
        int w = 0, h = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        if (w > 0 && h > 0 && dw > 0 && dh > 0) {
            scale = {static_cast<float>(dw) / static_cast<float>(w),
                     static_cast<float>(dh) / static_cast<float>(h)};
            drawable = {static_cast<float>(dw), static_cast<float>(dh)};
        }
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Calling an empty std::function would throw, so the observer is tested first.
        if (observe)
            observe(event);
        FeedSdlEvent(input, event, scale, drawable);
    }
    // The scale was measured before the events ran and may be stale after a resize. Asking again
    // gives Input the exact drawable size, and resized is raised only if that differs from what it
    // already holds.
    if (window) {
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        input.OnResize(dw, dh);
    }
}

} // namespace eng
