#pragma once
// The renderer's shader sources and the compile step. Every program is built when the renderer
// is made, never during a run. Lighting and fog distance are worked out per vertex; fragments
// only fetch, cut, grey and fog, which keeps a software rasteriser fast.

#include <GLES3/gl3.h>

#include <string>

namespace eng::gl {

// Compile-time features of the mesh program; every combination is built up front.
enum MeshFeature : unsigned { kTextured = 1, kDissolve = 2, kInstanced = 4, kMeshVariants = 8 };

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kBlitVertex;
extern const char* const kBlitFragment;

// Links a program from the two sources, each prefixed with `defines` (after the #version line);
// 0 and `error` on failure.
GLuint BuildProgram(const char* vertex, const char* fragment, const std::string& defines, std::string& error);

// Binding point of the per-camera uniform block in every program that reads it.
inline constexpr GLuint kCameraBlockBinding = 0;

} // namespace eng::gl
