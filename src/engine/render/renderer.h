#pragma once
// The one drawing interface. The OpenGL ES 3 form draws; the null form keeps the bookkeeping
// (ids, statistics) and draws nothing, for headless runs. Resources are named by small ids
// that stay valid until destroyed; id 0 names nothing.
//
// Conventions: left-handed world, y up; triangles wind clockwise seen from their front (back
// faces are culled unless a material is double-sided). Image rows and interface coordinates run
// from the top; a render texture is stored the same way, so it samples the right way up.

#include "engine/core/image.h"
#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

using MeshId = uint32_t;
using TextureId = uint32_t;

// Colours are 8-bit RGBA packed as r | g << 8 | b << 16 | a << 24.
using Rgba8 = uint32_t;
constexpr Rgba8 PackRgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return static_cast<Rgba8>(r) | static_cast<Rgba8>(g) << 8 | static_cast<Rgba8>(b) << 16 |
           static_cast<Rgba8>(a) << 24;
}

struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    // Vertex colour. For lit materials alpha is baked occlusion (1 open, 0 fully shut in); for
    // unlit ones it multiplies the opacity instead (soft-edged blobs, fades).
    Rgba8 color = 0xFFFFFFFFu;
    Vec2 uv{0.0f};
};

struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices; // triangles
    Bounds bounds;
    void ComputeBounds();
};

// How one draw is shaded. Lit vertex colours by default.
struct MaterialParams {
    Vec4 tint{1.0f};        // multiplies the vertex colour; alpha < 1 draws transparent
    Vec3 emission{0.0f};    // added after lighting (glows, cyan strips)
    float dissolve = 0.0f;  // 0 whole .. 1 gone, a noisy cut-out
    float greyscale = 0.0f; // 0 colour .. 1 grey
    TextureId texture = 0;  // optional, multiplied in
    // Added to the texture coordinates (scrolling belts and screens).
    Vec2 textureOffset{0.0f};
    bool unlit = false;
    bool transparent = false;
    bool doubleSided = false;
    bool depthWrite = true;
    bool fog = true;
    // Above 0: an outline, drawn as the mesh's hull pushed out along its normals by this many
    // metres, with its front faces culled and no depth written, under the outlined items, so
    // only a rim shows round what they cover together.
    float outlineWidth = 0.0f;
};

// One flat, unlit colour drawn as an outline `width` metres wide.
inline MaterialParams OutlineMaterial(Vec4 color, float width) {
    MaterialParams material;
    material.tint = color;
    material.unlit = true;
    material.outlineWidth = width;
    return material;
}

struct DrawItem {
    MeshId mesh = 0;
    Mat4 world{1.0f};
    MaterialParams material;
    int layer = 0;
    float sortDistance = 0.0f; // filled by the renderer for transparent items
    // Wears an outline (an item of its own, see OutlineMaterial): drawn after every outline, so
    // that the rims show only round the outlined things, never across them.
    bool outlined = false;
};

// Many copies of one mesh in one call (coins).
struct InstancedDraw {
    MeshId mesh = 0;
    MaterialParams material;
    std::vector<Mat4> worlds;
    int layer = 0;
};

struct Environment {
    // Balanced so that a face turned to the sun shows about its own colour, and a face in shade
    // about half of it, tinted violet.
    Vec3 sunDirection = Normalized(Vec3{-0.4f, -1.0f, 0.5f}); // direction the light travels
    Vec3 sunColor{0.62f, 0.56f, 0.47f};                       // warm
    Vec3 skyAmbient{0.50f, 0.53f, 0.66f};                     // light from above
    Vec3 groundAmbient{0.47f, 0.38f, 0.60f};                  // violet-tinted shade from below
    Vec3 skyTop{0.25f, 0.55f, 0.95f};
    Vec3 skyHorizon{0.80f, 0.91f, 1.0f};
    Vec3 fogColor{0.80f, 0.91f, 1.0f};
    float fogStart = 40.0f; // metres from the camera
    float fogEnd = 120.0f;
    bool drawSky = true;
};

// An upright line that a camera must keep in sight (the figure it follows), from its foot to its
// head; renderers that ask for it are drawn faded while they stand in the way of it.
struct SightLine {
    bool active = false;
    Vec3 foot{0.0f};
    Vec3 head{0.0f};
    float clearance = 0.3f; // metres kept free about the lines of sight and round the lens
};

struct CameraView {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 position{0.0f};
    uint32_t layerMask = 0xFFFFFFFFu;
    bool clearColor = true;
    bool clearDepth = true;
    Vec4 background{0.0f, 0.0f, 0.0f, 0.0f}; // used when the sky is off
    TextureId target = 0;                    // 0: the screen; else a render texture
    // Part of the target drawn to, in 0..1 of its size (split screens, insets).
    Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    bool sortAlongView = false; // transparent things by view depth, not distance (see CameraSettings)
    SightLine sight;
};

struct SceneView {
    CameraView camera;
    Environment environment;
    std::vector<DrawItem> items;
    std::vector<InstancedDraw> instanced;
};

// Two-dimensional drawing for the interface: textured, coloured triangles in pixels from the
// top left, in commands that each keep one texture and one clip rectangle.
struct UiVertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    Rgba8 color = 0xFFFFFFFFu;
};
// How an interface command's pixels are shaded. Plain: texture times vertex colour, blended
// over what lies beneath. Greyscale: the same turned to its grey of equal brightness (locked or
// spent things). Additive: added to what lies beneath, scaled by its alpha (glows and light).
enum class UiMaterial : uint8_t { Plain, Greyscale, Additive };

struct UiCommand {
    TextureId texture = 0;             // 0: plain white
    Vec4 clip{0.0f, 0.0f, 1e9f, 1e9f}; // x, y, width, height in pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool textureIsAlphaOnly = false; // glyph atlases: colour comes from the vertex
    UiMaterial material = UiMaterial::Plain;
};
struct UiBatch {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiCommand> commands;
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

struct QualitySettings {
    std::string name = "High";
    float renderScale = 1.0f; // share of the window's pixels drawn, then scaled up
    int msaaSamples = 4;      // 0 or 1: no anti-aliasing
};

// The levels offered to the player, poorest first ("Poor", "Low", "Medium", "High").
const std::vector<QualitySettings>& QualityLevels();
// The level of that name, or nullptr.
const QualitySettings* FindQuality(const std::string& name);

class Renderer {
public:
    virtual ~Renderer() = default;

    // Expires when the renderer goes: shared resources check it before they release their ids.
    std::weak_ptr<void> Lifetime() const { return lifetime_; }

    virtual MeshId CreateMesh(const MeshData& mesh) = 0;
    virtual void UpdateMesh(MeshId id, const MeshData& mesh) = 0;
    virtual void DestroyMesh(MeshId id) = 0;

    virtual TextureId CreateTexture(const Image& image, bool smooth = true) = 0;
    virtual TextureId CreateAlphaTexture(int width, int height, const uint8_t* alpha) = 0;
    virtual void UpdateTexture(TextureId id, const Image& image) = 0;
    virtual void UpdateAlphaTexture(TextureId id, int x, int y, int width, int height,
                                    const uint8_t* alpha) = 0;
    // A texture that cameras can draw into, with alpha kept (item pictures).
    virtual TextureId CreateRenderTexture(int width, int height) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    // Size in pixels of a texture or render texture; zero for an unknown id.
    virtual glm::ivec2 TextureSize(TextureId id) const = 0;

    virtual void SetQuality(const QualitySettings& quality) = 0;
    virtual const QualitySettings& Quality() const = 0;

    // One frame: Begin, any number of scene views and interface batches in drawing order, End.
    virtual void BeginFrame(int width, int height) = 0;
    virtual void DrawScene(const SceneView& view) = 0;
    virtual void DrawUi(const UiBatch& batch, TextureId target = 0) = 0;
    virtual void EndFrame() = 0;

    // The last finished frame (or a render texture) as an image, top row first.
    virtual Image ReadPixels(TextureId target = 0) = 0;

    // Totals of the last finished frame.
    virtual RenderStats Stats() const = 0;
    virtual bool Draws() const = 0; // false for the null form
    // The graphics device as the driver names it; "None" for the null form.
    virtual std::string DeviceName() const = 0;

private:
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

std::unique_ptr<Renderer> MakeNullRenderer();

} // namespace eng
