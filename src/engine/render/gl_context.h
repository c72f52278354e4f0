#pragma once
// An OpenGL ES 3 context for the drawing renderer: off screen through EGL (no display needed:
// the driver's --render and the tests), or a window's (see window.h). A failure comes back as a
// one-line reason, never as an exception.

#include <memory>
#include <string>

namespace eng {

class GlContext {
public:
    virtual ~GlContext() = default;
    virtual bool MakeCurrent() = 0;
    // False off screen: the renderer then draws the frame into a framebuffer of its own.
    virtual bool HasDefaultFramebuffer() const = 0;
    // What drives it, for the log ("llvmpipe (LLVM 15.0.6, 256 bits)").
    virtual std::string Description() const = 0;
};

// An off-screen context on Mesa's surfaceless platform; nullptr and `error` on failure.
std::unique_ptr<GlContext> MakeOffscreenGlContext(std::string& error);

} // namespace eng
