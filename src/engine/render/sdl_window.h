#pragma once
// The game's window: SDL2 with an OpenGL ES 3 context, resizable, aware of high-density screens
// (window size in screen units differs from the drawable size in pixels there). The window must
// outlive the context made from it (so: make the window before the engine, drop it after).

#include <glm/vec2.hpp>

#include <memory>
#include <string>

#include "engine/render/gl_context.h"

struct SDL_Window;

namespace eng {

struct WindowSettings {
    std::string title = "Fernquill";
    int width = 540; // screen units
    int height = 960;
    bool resizable = true;
    bool vsync = true; // where the driver offers it
};

class SdlWindow {
public:
    // nullptr and `error` when no window can be opened (no display, no GLES 3).
    static std::unique_ptr<SdlWindow> Create(const WindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The window's GLES 3 context, for MakeGlRenderer; nullptr and `error` on failure.
    std::unique_ptr<GlContext> CreateGlContext(std::string& error);

    glm::ivec2 Size() const;         // screen units: mouse and touch positions come in these
    glm::ivec2 DrawableSize() const; // pixels: what BeginFrame wants
    float PixelScale() const;        // pixels per screen unit
    void SetTitle(const std::string& title);
    // Shows the finished frame (after the renderer's EndFrame and any ReadPixels).
    void Swap();
    bool VsyncOn() const { return vsync_; }
    SDL_Window* Native() const { return window_; }

private:
    SdlWindow(SDL_Window* window, bool wantVsync) : window_(window), wantVsync_(wantVsync) {}

    SDL_Window* window_;
    bool wantVsync_;
    bool vsync_ = false;
};

} // namespace eng
