/*
 * Opens an SDL window set up for OpenGL ES 3 and makes its context. Create refuses to go on
 * without a real display, then fixes the GL attributes and opens the window; CreateGlContext later
 * makes a context on it, makes it current and settles vsync. The window holds one reference to
 * SDL's video subsystem, given back when it is destroyed. Failures come back as nullptr with a
 * message in `error`.
 */
#include "engine/render/sdl_window.h"

#include "engine/core/log.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <cstdlib>
#include <fmt/format.h>

namespace eng {
namespace {

// Owns the context but only borrows the window, which therefore has to live longer.
class SdlGlContext final : public GlContext {
public:
    SdlGlContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
    ~SdlGlContext() override { SDL_GL_DeleteContext(context_); }
    bool MakeCurrent() override { return SDL_GL_MakeCurrent(window_, context_) == 0; }
    bool HasDefaultFramebuffer() const override { return true; }
    std::string Description() const override {
        // glGetString answers null when no context is current, and a std::string must not be built
        // from that.
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return renderer ? renderer : "unknown";
    }

private:
    SDL_Window* window_;
    SDL_GLContext context_;
};

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowSettings& settings, std::string& error) {
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error =
            "no display (DISPLAY and WAYLAND_DISPLAY are not set); the driver draws off screen with --render";
        return nullptr;
    }
    // SDL counts these initialisations, so each later way out of Create has to quit the subsystem
    // once; on success the destructor does it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("no display: {}", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL may fall back to a driver that shows nothing; a player would see a
    // game that never opens. Only a desktop display counts, unless a driver was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (!std::getenv("SDL_VIDEODRIVER") && name != "x11" && name != "wayland") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error =
            "no display (DISPLAY and WAYLAND_DISPLAY are not set); the driver draws off screen with --render";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before SDL_CreateWindow. The reset drops values left from earlier use.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window) {
        error = fmt::format("no window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, settings.vsync));
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GlContext> SdlWindow::CreateGlContext(std::string& error) {
    SDL_GLContext context = SDL_GL_CreateContext(window_);
    if (!context) {
        error = fmt::format("no OpenGL ES 3 context: {}", SDL_GetError());
        return nullptr;
    }
    // The wrapper owns the context from here on, so the failure return below deletes it, after
    // SDL's error text has been copied.
    auto result = std::make_unique<SdlGlContext>(window_, context);
    if (!result->MakeCurrent()) {
        error = fmt::format("OpenGL ES context could not be made current: {}", SDL_GetError());
        return nullptr;
    }
    // The swap interval belongs to the current context, which is why this follows MakeCurrent.
    // vsync_ records what the driver accepted, not what was wanted.
    vsync_ = false;
    if (wantVsync_) {
        // Adaptive first (late frames tear instead of halving the rate), then plain.
        vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    if (wantVsync_ && !vsync_)
        Log::Info("Window:: no vsync here; frames are paced by the engine");
    return result;
}

glm::ivec2 SdlWindow::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

float SdlWindow::PixelScale() const {
    const glm::ivec2 size = Size();
    // A window 540 units wide with 1080 pixels gives 2.0; a width of zero gives 1.0 instead of a
    // division by zero.
    return size.x > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(size.x) : 1.0f;
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

} // namespace eng
