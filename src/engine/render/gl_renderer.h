#pragma once
// The OpenGL ES 3 renderer. It owns its context (and so releases its GL objects while the
// context still lives). A failure comes back as nullptr and a one-line reason.

#include <memory>
#include <string>

#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"

namespace eng {

std::unique_ptr<Renderer> MakeGlRenderer(std::unique_ptr<GlContext> context, std::string& error);

// Off screen in one step (EGL surfaceless): the driver's --render, tests and tools.
std::unique_ptr<Renderer> MakeOffscreenGlRenderer(std::string& error);

} // namespace eng
