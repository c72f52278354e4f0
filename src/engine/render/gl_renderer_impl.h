#pragma once
// Inside of the OpenGL ES 3 renderer, shared by its source files (resources, scene pass,
// interface pass). Not for use outside the render module.

#include "engine/render/gl_context.h"
#include "engine/render/gl_shaders.h"
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng::gl {

struct Mesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    Vec3 center{0.0f}; // of its bounds, for sorting by distance
};

// A colour buffer (texture or multisampled renderbuffer) with depth, as one framebuffer.
struct Target {
    GLuint framebuffer = 0;
    GLuint colorTexture = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    int width = 0;
    int height = 0;
    int samples = 0;
};

struct Texture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
    bool alphaOnly = false;
    bool renderTexture = false;
    Target target;       // render textures: the texture as a framebuffer
    Target multisampled; // render textures with anti-aliasing: drawn here, resolved into target
};

struct MeshProgram {
    GLuint id = 0;
    GLint world = -1;
    GLint normalMatrix = -1;
    GLint tint = -1;
    GLint emission = -1;
    GLint flags = -1;
    GLint greyscale = -1;
    GLint dissolve = -1;
    GLint uvOffset = -1;
};

// std140 mirror of the shaders' Camera block.
struct CameraBlock {
    Mat4 viewProjection;
    Mat4 inverseViewProjection;
    Vec4 cameraPosition;
    Vec4 towardsSun;
    Vec4 sunColor;
    Vec4 skyAmbient;
    Vec4 groundAmbient;
    Vec4 skyTop;
    Vec4 skyHorizon;
    Vec4 fogColor;
    Vec4 fogRange;
};

class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(std::unique_ptr<GlContext> context);
    ~GlRenderer() override;
    // Builds every program and the shared buffers; false and `error` when that fails.
    bool Initialise(std::string& error);

    MeshId CreateMesh(const MeshData& data) override;
    void UpdateMesh(MeshId id, const MeshData& data) override;
    void DestroyMesh(MeshId id) override;
    TextureId CreateTexture(const Image& image, bool smooth) override;
    TextureId CreateAlphaTexture(int width, int height, const uint8_t* alpha) override;
    void UpdateTexture(TextureId id, const Image& image) override;
    void UpdateAlphaTexture(TextureId id, int x, int y, int width, int height, const uint8_t* alpha) override;
    TextureId CreateRenderTexture(int width, int height) override;
    void DestroyTexture(TextureId id) override;
    glm::ivec2 TextureSize(TextureId id) const override;

    void SetQuality(const QualitySettings& quality) override;
    const QualitySettings& Quality() const override { return quality_; }

    void BeginFrame(int width, int height) override;
    void DrawScene(const SceneView& view) override;
    void DrawUi(const UiBatch& batch, TextureId target) override;
    void EndFrame() override;
    Image ReadPixels(TextureId target) override;
    RenderStats Stats() const override { return lastStats_; }
    bool Draws() const override { return true; }
    std::string DeviceName() const override { return context_->Description(); }

private:
    struct Pass {
        GLuint framebuffer = 0;
        int width = 0;
        int height = 0;
        bool topRowFirst = false; // render textures are stored top row first, as images are
        Texture* renderTexture = nullptr;
    };

    // gl_renderer.cpp
    void UploadMesh(Mesh& mesh, const MeshData& data);
    bool MakeTarget(Target& target, int width, int height, int samples, bool colorTexture, bool depth);
    void FreeTarget(Target& target);
    void PrepareFrameTargets();
    bool ResolvesIntoScreen() const;
    void CompositeScene();
    void Warm();
    int SupportedSamples(int wanted) const;

    // gl_scene_pass.cpp
    Pass ScenePass(const CameraView& camera);
    void DrawItemMesh(const Mesh& mesh, const DrawItem& item, unsigned features);
    void DrawInstanced(const Mesh& mesh, const InstancedDraw& draw, unsigned features);
    void DrawSky();
    void ApplyMaterialState(const MaterialParams& material, bool transparent);
    void SetMaterialUniforms(const MeshProgram& program, const MaterialParams& material);
    unsigned FeaturesOf(const MaterialParams& material) const;

    std::unique_ptr<GlContext> context_;
    QualitySettings quality_;
    int maxSamples_ = 0;

    std::array<MeshProgram, kMeshVariants> meshPrograms_{};
    GLuint skyProgram_ = 0;
    GLuint uiProgram_ = 0;
    GLint uiTarget_ = -1;
    GLint uiAlphaOnly_ = -1;
    GLint uiGreyscale_ = -1;
    GLuint blitProgram_ = 0;
    GLuint emptyVao_ = 0;
    GLuint cameraBuffer_ = 0;
    GLuint instanceBuffer_ = 0;
    GLuint uiVao_ = 0;
    GLuint uiVertexBuffer_ = 0;
    GLuint uiIndexBuffer_ = 0;
    GLuint whiteTexture_ = 0;

    std::unordered_map<MeshId, Mesh> meshes_;
    std::unordered_map<TextureId, Texture> textures_;
    uint32_t nextId_ = 1;

    // The frame: `screen_` when there is no window to draw into; `scene_` (and `resolve_` for
    // anti-aliasing) when the scene is drawn smaller or multisampled and then composited.
    Target screen_;
    Target scene_;
    Target resolve_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    bool inFrame_ = false;
    bool sceneDirty_ = false;    // scene_ holds drawing not yet composited
    bool screenUiDrawn_ = false; // later screen views draw straight onto the frame
    bool frameDone_ = false;
    RenderStats stats_;
    RenderStats lastStats_;
    std::vector<Mat4> instanceScratch_;
    std::vector<uint16_t> indexScratch_;
};

} // namespace eng::gl
