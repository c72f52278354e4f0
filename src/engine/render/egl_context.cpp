// Off-screen OpenGL ES 3 through EGL on Mesa's surfaceless platform: no window, no pbuffer;
// the renderer draws into framebuffer objects.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cstring>

#include "engine/render/gl_context.h"

namespace eng {
namespace {

// Matches whole names in a space-separated list, so a search for "EGL_KHR_image" passes over
// "EGL_KHR_image_base" and goes on to the next hit. A null list counts as having no extensions;
// the name must not be empty, or the search would not advance.
bool HasExtension(const char* list, const char* name) {
    if (!list)
        return false;
    const size_t length = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length)
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0'))
            return true;
    return false;
}

class EglContext final : public GlContext {
public:
    EglContext(EGLDisplay display, EGLContext context) : display_(display), context_(context) {}
    ~EglContext() override {
        // A context that is still current is only marked for deletion, so it is released first to
        // let the destroy take effect at once.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        // The display is left initialised: terminating it unloads the driver, which strands the
        // driver's own allocations (leak checkers then report them), and the next context
        // would load it all again.
    }
    bool MakeCurrent() override {
        return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
    }
    bool HasDefaultFramebuffer() const override { return false; }
    std::string Description() const override {
        // glGetString needs a current context and gives null without one, hence the fallback text.
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return renderer ? renderer : "unknown";
    }

private:
    EGLDisplay display_;
    EGLContext context_;
};

} // namespace

std::unique_ptr<GlContext> MakeOffscreenGlContext(std::string& error) {
    // Asked without a display, EGL lists its client extensions, or returns null where it cannot;
    // HasExtension then reports the platform as missing.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        error = "EGL offers no surfaceless platform (EGL_MESA_platform_surfaceless)";
        return nullptr;
    }
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        error = "EGL lacks eglGetPlatformDisplayEXT";
        return nullptr;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = fmt::format("EGL surfaceless display could not be opened (error 0x{:x})", eglGetError());
        return nullptr;
    }
    const char* displayExtensions = eglQueryString(display, EGL_EXTENSIONS);
    if (!HasExtension(displayExtensions, "EGL_KHR_surfaceless_context")) {
        eglTerminate(display);
        error = "EGL display cannot make a context current without a surface";
        return nullptr;
    }
    // The bound API is per-thread state that decides which kind of context eglCreateContext makes,
    // so this comes before it.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        eglTerminate(display);
        error = "EGL cannot bind the OpenGL ES API";
        return nullptr;
    }
    // EGL_SURFACE_TYPE defaults to window support; 0 lifts that demand, since no surface is ever
    // made here.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &count);
    // Finding no configuration is fatal only if the display also cannot make a context without
    // one; otherwise EGL_NO_CONFIG_KHR is passed below.
    if (count == 0 && !HasExtension(displayExtensions, "EGL_KHR_no_config_context")) {
        eglTerminate(display);
        error = "EGL has no OpenGL ES 3 configuration";
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                          contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        // The error code is read before eglTerminate, which would replace it with its own result.
        error = fmt::format("EGL could not create an OpenGL ES 3 context (error 0x{:x})", eglGetError());
        eglTerminate(display);
        return nullptr;
    }
    // From here the object owns the context, so the failing return below destroys it through the
    // destructor. On success the context is handed back already current.
    auto result = std::make_unique<EglContext>(display, context);
    if (!result->MakeCurrent()) {
        error = fmt::format("EGL context could not be made current (error 0x{:x})", eglGetError());
        return nullptr;
    }
    return result;
}

} // namespace eng
