#pragma once
// Turns SDL's events into Input's feeding calls, so that the program, the driver and the tests
// all reach Input through the same path.

#include "engine/core/math.h"

#include <functional>

union SDL_Event;
struct SDL_Window;

namespace eng {

class Input;

// Drains SDL's event queue. Mouse and finger positions are scaled to the window's drawable
// pixels (more than its size in points on a high-density screen); without a window they are
// taken as they come. `observe`, when given, sees every event first (the editor's interface).
void PumpSdlEvents(Input& input, SDL_Window* window,
                   const std::function<void(const SDL_Event&)>& observe = {});

// One event. `pointScale` maps window points to drawable pixels; `drawableSize` is what SDL's
// 0..1 finger positions span.
void FeedSdlEvent(Input& input, const SDL_Event& event, Vec2 pointScale, Vec2 drawableSize);

} // namespace eng
