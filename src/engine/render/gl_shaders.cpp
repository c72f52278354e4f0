/*
 * Holds the GLSL for the mesh, sky, interface and blit programs and turns a vertex and fragment
 * pair into a linked program. BuildProgram compiles both stages behind a common header, links
 * them, then ties the Camera block to its binding point and the sampler to texture unit 0, so a
 * draw only has to fill the shared buffer and bind a texture. The mesh sources are single texts
 * with #ifdef sections; the `defines` string picks the variant and goes to both stages, which
 * keeps their in and out variables matched. A failed step yields 0 and a message, with the GL
 * objects made so far deleted.
 */
#include "engine/render/gl_shaders.h"

#include <algorithm>
#include <fmt/format.h>
#include <vector>

namespace eng::gl {

// Shared per-camera values; std140, mirrored by CameraBlock in gl_renderer_impl.h.
#define FQ_CAMERA_BLOCK                                                                                      \
    "layout(std140) uniform Camera {\n"                                                                      \
    "  mat4 viewProjection;\n"                                                                               \
    "  mat4 inverseViewProjection;\n"                                                                        \
    "  vec4 cameraPosition;\n"                                                                               \
    "  vec4 towardsSun;\n"                                                                                   \
    "  vec4 sunColor;\n"                                                                                     \
    "  vec4 skyAmbient;\n"                                                                                   \
    "  vec4 groundAmbient;\n"                                                                                \
    "  vec4 skyTop;\n"                                                                                       \
    "  vec4 skyHorizon;\n"                                                                                   \
    "  vec4 fogColor;\n"                                                                                     \
    "  vec4 fogRange;\n" /* x start, y 1 / (end - start) */                                                  \
    "};\n"

// Works in world space, and pushes the outline after the world transform, so its width does not
// grow with the object's scale. The vertex alpha has two meanings: opacity when unlit, openness to
// ambient light when lit, where the output alpha is the tint's alone. An openness of 0 removes the
// ambient and leaves 0.5 of the sun. Instanced normals go through the world matrix itself, which
// suits rotation and even scale. Unfogged materials send a distance of -1e9, which the fragment
// shader's clamp turns into no fog.
const char* const kMeshVertex = FQ_CAMERA_BLOCK R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
#ifdef INSTANCED
layout(location = 4) in mat4 aWorld;
#else
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
#endif
uniform vec4 uTint;
uniform vec3 uEmission;
uniform vec3 uFlags; // x: unlit, y: fogged, z: outline width (pushed out along the normal)
out vec4 vColor;
out float vDistance;
#ifdef TEXTURED
uniform vec2 uUvOffset;
out vec2 vUv;
#endif
#ifdef DISSOLVE
out vec3 vLocal;
#endif
void main() {
#ifdef INSTANCED
    mat4 world = aWorld;
    vec3 n = normalize(mat3(aWorld) * aNormal);
#else
    mat4 world = uWorld;
    vec3 n = normalize(uNormalMatrix * aNormal);
#endif
    vec4 worldPosition = world * vec4(aPosition, 1.0);
    worldPosition.xyz += n * uFlags.z;
    gl_Position = viewProjection * worldPosition;
    vec3 albedo = aColor.rgb * uTint.rgb;
    if (uFlags.z > 0.0) {
        vColor = uTint; // an outline is one flat colour, whatever the mesh's own colours
    } else if (uFlags.x > 0.5) {
        vColor = vec4(albedo + uEmission, uTint.a * aColor.a);
    } else {
        float open = aColor.a;
        float direct = max(dot(n, towardsSun.xyz), 0.0);
        vec3 ambient = mix(groundAmbient.rgb, skyAmbient.rgb, n.y * 0.5 + 0.5);
        // Occlusion darkens the ambient fully and the sun by half, so creases read in sunlight.
        vec3 light = ambient * open + sunColor.rgb * (direct * (0.5 + 0.5 * open));
        vColor = vec4(albedo * light + uEmission, uTint.a);
    }
    vDistance = uFlags.y > 0.5 ? length(worldPosition.xyz - cameraPosition.xyz) : -1e9;
#ifdef TEXTURED
    vUv = aUv + uUvOffset;
#endif
#ifdef DISSOLVE
    vLocal = aPosition;
#endif
}
)";

// The noise is squeezed into 0.01 to 0.99, so a dissolve of 0 cuts nothing and 1 cuts everything.
// It is sampled at the mesh's own coordinates, which makes the holes stick to a moving object.
// Scrolled coordinates wrap by fract: 1.25 reads at 0.25. Grey is applied before fog, so a greyed
// object still fades into the coloured fog.
const char* const kMeshFragment = FQ_CAMERA_BLOCK R"(
in vec4 vColor;
in float vDistance;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec2 uUvOffset;
#endif
#ifdef DISSOLVE
in vec3 vLocal;
uniform float uDissolve;
#endif
uniform float uGreyscale;
out vec4 outColor;
#ifdef DISSOLVE
float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
// Value noise over cells of 1/6 unit, so the cut-out looks ragged rather than blocky.
float Noise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}
#endif
void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    // A scrolled texture repeats; an unscrolled one keeps its edges where they are.
    color *= texture(uTexture, uUvOffset == vec2(0.0) ? vUv : fract(vUv));
#endif
#ifdef DISSOLVE
    if (Noise(vLocal * 6.0) * 0.98 + 0.01 < uDissolve)
        discard;
#endif
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    color.rgb = mix(color.rgb, vec3(grey), uGreyscale);
    float fog = clamp((vDistance - fogRange.x) * fogRange.y, 0.0, 1.0);
    outColor = vec4(mix(color.rgb, fogColor.rgb, fog), color.a);
}
)";

// One triangle that covers the screen at the far plane; the gradient follows the view ray, so
// it stays put as the camera turns and pitches.
const char* const kSkyVertex = FQ_CAMERA_BLOCK R"(
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = inverseViewProjection * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - cameraPosition.xyz;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// `up` is the height of the view ray, from -1 to 1. The square root makes the sky change fastest
// near the horizon: at up = 0.25 it is already halfway to the top colour. Below, the fog colour is
// reached in full at up = -0.25. Both halves equal the horizon colour at 0, so no seam shows.
const char* const kSkyFragment = FQ_CAMERA_BLOCK R"(
in vec3 vRay;
out vec4 outColor;
void main() {
    float up = normalize(vRay).y;
    vec3 above = mix(skyHorizon.rgb, skyTop.rgb, sqrt(clamp(up, 0.0, 1.0)));
    vec3 below = mix(skyHorizon.rgb, fogColor.rgb, clamp(-up * 4.0, 0.0, 1.0));
    outColor = vec4(up >= 0.0 ? above : below, 1.0);
}
)";

// Positions are pixels from the top left. In a window y = 0 maps to -1 and is flipped to +1, the
// top edge; in a target stored top row first it stays at -1, which is the first row.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec3 uTarget; // width, height in pixels; z: 1 when the target is stored top row first
out vec2 vUv;
out vec4 vColor;
void main() {
    vec2 ndc = aPosition / uTarget.xy * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, uTarget.z > 0.5 ? ndc.y : -ndc.y, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// Alpha-only textures carry coverage in the red channel, so the colour then comes from the vertex
// alone: coverage 0.5 with a vertex alpha of 0.8 gives 0.4. Other textures are multiplied by the
// vertex colour in all four channels.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uAlphaOnly;
uniform float uGreyscale; // 0 colour .. 1 grey
out vec4 outColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    vec4 c = vColor * mix(t, vec4(1.0, 1.0, 1.0, t.r), uAlphaOnly);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    outColor = vec4(mix(c.rgb, vec3(grey), uGreyscale), c.a);
}
)";

// Vertex ids 0, 1 and 2 give p = (0,0), (2,0) and (0,2), hence clip corners (-1,-1), (3,-1) and
// (-1,3). That one triangle covers the whole target, and vUv runs from 0 to 1 across the visible
// part.
const char* const kBlitVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Copies alpha along with colour; when the sizes differ, the texture's own filter does the
// scaling.
const char* const kBlitFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv); }
)";

namespace {

// The #version line has to come before everything else, so the header and defines go in as a first
// string ahead of the source. The caller owns the returned shader; on failure it is deleted here
// and 0 comes back.
GLuint Compile(GLenum stage, const char* source, const std::string& defines, std::string& error) {
    const std::string header = "#version 300 es\nprecision highp float;\nprecision highp int;\n" + defines;
    const char* parts[] = {header.c_str(), source};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed byte, so that a driver reporting a log length of 0 still leaves a
        // terminated, empty string to format.
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = fmt::format("{} shader did not compile: {}",
                            stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

// Needs a current context. The caller owns the returned program, and `error` is written only on
// failure.
GLuint BuildProgram(const char* vertex, const char* fragment, const std::string& defines,
                    std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, defines, error);
    if (!vs)
        return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, defines, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; it goes when the program does. Doing this right
    // after the link leaves nothing but the program to free on the paths below.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program, length, nullptr, log.data());
        error = fmt::format("shader program did not link: {}", log.data());
        glDeleteProgram(program);
        return 0;
    }
    // GLSL ES 3.00 cannot state a block's binding in the source, so it is set here. The interface
    // and blit programs have no Camera block and skip this.
    const GLuint block = glGetUniformBlockIndex(program, "Camera");
    if (block != GL_INVALID_INDEX)
        glUniformBlockBinding(program, block, kCameraBlockBinding);
    // glUniform1i writes to the program in use, hence the short bind. The value stays with the
    // program, so draws need not set it again; it matches the GL_TEXTURE0 they bind to.
    glUseProgram(program);
    if (GLint sampler = glGetUniformLocation(program, "uTexture"); sampler >= 0)
        glUniform1i(sampler, 0);
    glUseProgram(0);
    return program;
}

} // namespace eng::gl
