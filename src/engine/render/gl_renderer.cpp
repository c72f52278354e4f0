// The OpenGL ES 3 renderer: construction, resources, frame targets and read-back.

#include "engine/render/gl_renderer.h"

#include "engine/core/log.h"
#include "engine/render/gl_renderer_impl.h"
#include "engine/render/mesh_resource.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <fmt/format.h>

namespace eng {
namespace gl {
namespace {

// While a buffer is bound to GL_ARRAY_BUFFER, the pointer argument of glVertexAttribPointer is a
// byte offset into that buffer; this makes the cast it needs.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

// Only takes ownership of the context. No GL call is made until Initialise, which has to succeed
// before the renderer is used.
GlRenderer::GlRenderer(std::unique_ptr<GlContext> context) : context_(std::move(context)) {}

GlRenderer::~GlRenderer() {
    // GL names can be deleted only while their context is current, so without it the deletes are
    // skipped. The context itself is a member and outlives this body. After an Initialise that
    // stopped halfway, names still at 0 are ignored by the glDelete calls.
    if (!context_ || !context_->MakeCurrent())
        return;
    for (auto& [id, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    }
    for (auto& [id, texture] : textures_) {
        // A render texture's colour texture is held in texture.id and its target's colorTexture is
        // 0, so FreeTarget leaves it alone and it is deleted once, by the line after these two.
        FreeTarget(texture.target);
        FreeTarget(texture.multisampled);
        glDeleteTextures(1, &texture.id);
    }
    FreeTarget(screen_);
    FreeTarget(scene_);
    FreeTarget(resolve_);
    for (const MeshProgram& p : meshPrograms_)
        glDeleteProgram(p.id);
    glDeleteProgram(skyProgram_);
    glDeleteProgram(uiProgram_);
    glDeleteProgram(blitProgram_);
    const GLuint buffers[] = {cameraBuffer_, instanceBuffer_, uiVertexBuffer_, uiIndexBuffer_};
    glDeleteBuffers(4, buffers);
    const GLuint arrays[] = {emptyVao_, uiVao_};
    glDeleteVertexArrays(2, arrays);
    glDeleteTextures(1, &whiteTexture_);
}

// Sets up the state that later calls count on: programs, shared buffers, the white texture and
// pixel alignment. Warm runs last because it draws a frame with all of them. On failure the reason
// is in error and the destructor frees whatever was made.
bool GlRenderer::Initialise(std::string& error) {
    if (!context_->MakeCurrent()) {
        error = "the OpenGL ES context could not be made current";
        return false;
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Comparing 11 characters covers "OpenGL ES 3" and leaves the minor version open, so 3.0, 3.1
    // and 3.2 all pass.
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        error = fmt::format("OpenGL ES 3 is needed, the context offers {}", version ? version : "nothing");
        return false;
    }
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);

    // The loop index is itself the set of feature bits, so a draw can pick its program by indexing
    // meshPrograms_ with the flags it needs. With kTextured | kInstanced, for example, the defines
    // are TEXTURED and INSTANCED.
    for (unsigned features = 0; features < kMeshVariants; ++features) {
        std::string defines;
        if (features & kTextured)
            defines += "#define TEXTURED\n";
        if (features & kDissolve)
            defines += "#define DISSOLVE\n";
        if (features & kInstanced)
            defines += "#define INSTANCED\n";
        MeshProgram& p = meshPrograms_[features];
        p.id = BuildProgram(kMeshVertex, kMeshFragment, defines, error);
        if (!p.id)
            return false;
        // A uniform that a variant does not use gets location -1, which glUniform calls silently
        // ignore, so the variants can be fed alike.
        p.world = glGetUniformLocation(p.id, "uWorld");
        p.normalMatrix = glGetUniformLocation(p.id, "uNormalMatrix");
        p.tint = glGetUniformLocation(p.id, "uTint");
        p.emission = glGetUniformLocation(p.id, "uEmission");
        p.flags = glGetUniformLocation(p.id, "uFlags");
        p.greyscale = glGetUniformLocation(p.id, "uGreyscale");
        p.dissolve = glGetUniformLocation(p.id, "uDissolve");
        p.uvOffset = glGetUniformLocation(p.id, "uUvOffset");
    }
    skyProgram_ = BuildProgram(kSkyVertex, kSkyFragment, "", error);
    // Each build runs only if the one before it worked. The first failure therefore keeps its
    // message in error, and testing blitProgram_ alone covers all three.
    uiProgram_ = skyProgram_ ? BuildProgram(kUiVertex, kUiFragment, "", error) : 0;
    blitProgram_ = uiProgram_ ? BuildProgram(kBlitVertex, kBlitFragment, "", error) : 0;
    if (!blitProgram_)
        return false;
    uiTarget_ = glGetUniformLocation(uiProgram_, "uTarget");
    uiAlphaOnly_ = glGetUniformLocation(uiProgram_, "uAlphaOnly");
    uiGreyscale_ = glGetUniformLocation(uiProgram_, "uGreyscale");

    // Has no attributes enabled; it is bound for draws whose vertices need no buffer, such as the
    // one in CompositeScene.
    glGenVertexArrays(1, &emptyVao_);
    glGenBuffers(1, &cameraBuffer_);
    glBindBuffer(GL_UNIFORM_BUFFER, cameraBuffer_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(CameraBlock), nullptr, GL_DYNAMIC_DRAW);
    // Attaches the buffer to the numbered binding point rather than to a program, so one upload of
    // the camera block can serve every program that reads that binding.
    glBindBufferBase(GL_UNIFORM_BUFFER, kCameraBlockBinding, cameraBuffer_);
    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Every mesh's vertex array has the matrix attributes enabled and pointing here, even for
    // draws that are not instanced, so the buffer starts with room for one matrix. Those arrays
    // record the buffer's name: it may be given new storage, but a replacement buffer would leave
    // existing meshes pointing at the old one.
    glBufferData(GL_ARRAY_BUFFER, sizeof(Mat4), nullptr, GL_STREAM_DRAW);

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVertexBuffer_);
    glGenBuffers(1, &uiIndexBuffer_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer_);
    // The index buffer binding belongs to the vertex array, so it is made while uiVao_ is bound
    // and comes back whenever uiVao_ is bound again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised bytes: a colour channel of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          Offset(offsetof(UiVertex, color)));
    glBindVertexArray(0);

    // All four bytes are equal, so the pixel is opaque white whatever the byte order.
    const uint32_t white = 0xFFFFFFFFu;
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    // The default minifying filter expects mipmaps. With a single level and no filter set, the
    // texture would be incomplete and sample as black instead of white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Rows are taken as tightly packed. At the default alignment of 4, a one-byte-per-texel image
    // 5 wide would be read as 8 bytes a row, skewing the alpha textures and running past their
    // data.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    Warm();
    // Checked after Warm, so an error raised by the trial draws also fails the setup.
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        error = fmt::format("OpenGL error 0x{:x} while setting up", e);
        return false;
    }
    return true;
}

// --- meshes ---

void GlRenderer::UploadMesh(Mesh& mesh, const MeshData& data) {
    // Binding the vertex array first matters: the element buffer bound below is recorded in
    // whichever array is current, and would otherwise alter another mesh's.
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    // Indices outside the vertex list would read past the buffer: such a mesh draws nothing.
    const size_t vertexCount = data.vertices.size();
    const bool valid =
        std::all_of(data.indices.begin(), data.indices.end(), [&](uint32_t i) { return i < vertexCount; });
    if (!valid)
        Log::Error("Renderer:: mesh has indices past its {} vertices; it is left empty", vertexCount);
    // Drops a trailing partial triangle: 7 indices become 6. A rejected mesh gets a count of 0, so
    // its index buffer is emptied as well.
    const size_t count = valid ? data.indices.size() - data.indices.size() % 3 : 0;
    // With at most 65535 vertices the highest valid index is 65534, which fits 16 bits and halves
    // the index memory. One vertex more switches the mesh to 32-bit indices. The choice is made on
    // every upload, so an updated mesh may change type.
    if (vertexCount <= 0xFFFF) {
        // Narrows the indices into a member vector, which keeps its capacity from one upload to
        // the next. The range check above has already run, so no value is cut off.
        indexScratch_.assign(data.indices.begin(), data.indices.begin() + static_cast<std::ptrdiff_t>(count));
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(uint16_t)),
                     indexScratch_.data(), GL_STATIC_DRAW);
        mesh.indexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        mesh.indexType = GL_UNSIGNED_INT;
    }
    mesh.indexCount = static_cast<GLsizei>(count);
    mesh.center = MeasureBounds(data).Center();
    glBindVertexArray(0);
}

// Records the attribute layout once, in the mesh's vertex array. UploadMesh only replaces the
// storage behind the same buffer names, so UpdateMesh can change the sizes without setting the
// layout again.
MeshId GlRenderer::CreateMesh(const MeshData& data) {
    context_->MakeCurrent();
    Mesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vertexBuffer);
    glGenBuffers(1, &mesh.indexBuffer);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    // The per-copy matrices of instanced draws, read only by the instanced programs.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        // A matrix takes four attribute slots, 4 to 7, one per column. With a stride of 64 bytes,
        // column 2 starts at byte 32.
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4), Offset(sizeof(Vec4) * column));
        // Divisor 1 advances the attribute once per instance rather than once per vertex, so all
        // vertices of a copy share its matrix.
        glVertexAttribDivisor(4 + column, 1);
    }
    UploadMesh(mesh, data);
    // Meshes and textures take their ids from the same counter, so one number does not name both a
    // mesh and a texture.
    const MeshId id = nextId_++;
    meshes_[id] = mesh;
    return id;
}

void GlRenderer::UpdateMesh(MeshId id, const MeshData& data) {
    auto it = meshes_.find(id);
    if (it == meshes_.end()) {
        Log::Warning("Renderer:: UpdateMesh of unknown mesh {}", id);
        return;
    }
    context_->MakeCurrent();
    UploadMesh(it->second, data);
}

void GlRenderer::DestroyMesh(MeshId id) {
    auto it = meshes_.find(id);
    // An unknown id is ignored without a warning, so destroying a mesh twice does nothing the
    // second time.
    if (it == meshes_.end())
        return;
    context_->MakeCurrent();
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vertexBuffer);
    glDeleteBuffers(1, &it->second.indexBuffer);
    meshes_.erase(it);
}

// --- textures ---

TextureId GlRenderer::CreateTexture(const Image& image, bool smooth) {
    context_->MakeCurrent();
    Texture texture;
    texture.width = image.width;
    texture.height = image.height;
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    // Four bytes per pixel are needed: a 2x2 image must hold at least 16. The width is widened
    // first so that the product is worked out in size_t. If the check fails, a 1x1 texture without
    // data is made, so the upload does not read past the pixels and the caller still gets an id.
    const bool ok =
        !image.Empty() && image.pixels.size() >= static_cast<size_t>(image.width) * image.height * 4;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, ok ? image.width : 1, ok ? image.height : 1, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, ok ? image.pixels.data() : nullptr);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Clamping keeps linear filtering at an edge from blending in texels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const TextureId id = nextId_++;
    textures_[id] = texture;
    return id;
}

TextureId GlRenderer::CreateAlphaTexture(int width, int height, const uint8_t* alpha) {
    context_->MakeCurrent();
    Texture texture;
    texture.width = std::max(width, 1);
    texture.height = std::max(height, 1);
    // Marks the single-channel format. UpdateTexture refuses such a texture, and
    // UpdateAlphaTexture accepts no other kind.
    texture.alphaOnly = true;
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 width > 0 && height > 0 ? alpha : nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const TextureId id = nextId_++;
    textures_[id] = texture;
    return id;
}

void GlRenderer::UpdateTexture(TextureId id, const Image& image) {
    auto it = textures_.find(id);
    // Alpha and render textures are refused because the upload below sets a new RGBA8 size: it
    // would change the format of the first, and of the second the colour size but not the depth
    // buffer that goes with it.
    if (it == textures_.end() || it->second.alphaOnly || it->second.renderTexture || image.Empty()) {
        Log::Warning("Renderer:: UpdateTexture of unknown or unsuitable texture {}", id);
        return;
    }
    context_->MakeCurrent();
    Texture& t = it->second;
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Specifies the storage anew, so the image may differ in size from the old one. Filter and
    // wrap modes belong to the texture object and carry over.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    t.width = image.width;
    t.height = image.height;
}

void GlRenderer::UpdateAlphaTexture(TextureId id, int x, int y, int width, int height, const uint8_t* alpha) {
    auto it = textures_.find(id);
    if (it == textures_.end() || !it->second.alphaOnly) {
        Log::Warning("Renderer:: UpdateAlphaTexture of unknown or unsuitable texture {}", id);
        return;
    }
    const Texture& t = it->second;
    // The region may touch the far edge but not cross it: in a texture 64 wide, x 60 with width 4
    // passes and width 5 is refused. The data is read as width * height tightly packed bytes.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > t.width || y + height > t.height ||
        !alpha) {
        Log::Warning("Renderer:: UpdateAlphaTexture region {},{} {}x{} outside {}x{}", x, y, width, height,
                     t.width, t.height);
        return;
    }
    context_->MakeCurrent();
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, alpha);
}

TextureId GlRenderer::CreateRenderTexture(int width, int height) {
    context_->MakeCurrent();
    Texture texture;
    texture.renderTexture = true;
    // Sizes below 1 are raised to 1. A failed MakeTarget may leave some objects behind, which is
    // why FreeTarget runs before 0 is returned as the failure value.
    if (!MakeTarget(texture.target, std::max(width, 1), std::max(height, 1), 0, true, true)) {
        Log::Error("Renderer:: render texture {}x{} could not be made", width, height);
        FreeTarget(texture.target);
        return 0;
    }
    texture.id = texture.target.colorTexture;
    texture.target.colorTexture = 0; // owned as the texture itself
    texture.width = texture.target.width;
    texture.height = texture.target.height;
    const TextureId id = nextId_++;
    textures_[id] = texture;
    return id;
}

void GlRenderer::DestroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end())
        return;
    context_->MakeCurrent();
    FreeTarget(it->second.target);
    FreeTarget(it->second.multisampled);
    glDeleteTextures(1, &it->second.id);
    textures_.erase(it);
}

glm::ivec2 GlRenderer::TextureSize(TextureId id) const {
    auto it = textures_.find(id);
    // An unknown id gives a size of 0 by 0, so callers that divide by the size must check it
    // first.
    return it == textures_.end() ? glm::ivec2{0} : glm::ivec2{it->second.width, it->second.height};
}

// --- targets ---

int GlRenderer::SupportedSamples(int wanted) const {
    // Requests of 0 and 1 both mean no multisampling and come back as 0; a request for 8 where the
    // driver allows 4 becomes 4.
    return wanted > 1 ? std::min(wanted, maxSamples_) : 0;
}

// Expects an empty target, since the names in it are overwritten: callers pass a new one or run
// FreeTarget first. The sample count applies only to renderbuffers, so a colour texture goes with
// samples of 0 or 1. On failure the partly built target stays with the caller to free.
bool GlRenderer::MakeTarget(Target& target, int width, int height, int samples, bool colorTexture,
                            bool depth) {
    target.width = width;
    target.height = height;
    target.samples = samples;
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (colorTexture) {
        glGenTextures(1, &target.colorTexture);
        glBindTexture(GL_TEXTURE_2D, target.colorTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colorTexture, 0);
    } else {
        glGenRenderbuffers(1, &target.colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, target.colorBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.colorBuffer);
    }
    if (depth) {
        glGenRenderbuffers(1, &target.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depthBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depthBuffer);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Leaves framebuffer 0 bound, not the one bound before, so callers bind their own target
    // afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

void GlRenderer::FreeTarget(Target& target) {
    if (target.framebuffer)
        glDeleteFramebuffers(1, &target.framebuffer);
    if (target.colorTexture)
        glDeleteTextures(1, &target.colorTexture);
    if (target.colorBuffer)
        glDeleteRenderbuffers(1, &target.colorBuffer);
    if (target.depthBuffer)
        glDeleteRenderbuffers(1, &target.depthBuffer);
    // Clearing the fields makes a second call harmless, and the zero framebuffer is what
    // PrepareFrameTargets looks for to know that a target must be built.
    target = {};
}

void GlRenderer::SetQuality(const QualitySettings& quality) {
    quality_ = quality;
    // NaN would slip through std::clamp, because every comparison with it is false, so values that
    // are not finite become 1 first. The targets follow the new settings at the next BeginFrame.
    quality_.renderScale =
        std::clamp(std::isfinite(quality.renderScale) ? quality.renderScale : 1.0f, 0.1f, 1.0f);
}

void GlRenderer::PrepareFrameTargets() {
    // With a window, screen_ is left unbuilt and its framebuffer stays 0, which GL takes as the
    // window's own. Binding screen_.framebuffer is therefore right in both cases.
    if (!context_->HasDefaultFramebuffer() &&
        (screen_.width != frameWidth_ || screen_.height != frameHeight_ || !screen_.framebuffer)) {
        FreeTarget(screen_);
        if (!MakeTarget(screen_, frameWidth_, frameHeight_, 0, false, true))
            Log::Error("Renderer:: frame buffer {}x{} could not be made", frameWidth_, frameHeight_);
    }
    const int samples = SupportedSamples(quality_.msaaSamples);
    // A scene buffer of its own is needed only for a reduced scale or for multisampling; otherwise
    // both extra targets are released.
    const bool separate = quality_.renderScale < 1.0f || samples > 1;
    // At scale 0.5 a 1280x720 frame gives 640x360. The lower bound matters for tiny frames: 3
    // pixels at scale 0.1 round to 0, which is no usable size.
    const int w = std::max(1, static_cast<int>(std::lround(frameWidth_ * quality_.renderScale)));
    const int h = std::max(1, static_cast<int>(std::lround(frameHeight_ * quality_.renderScale)));
    if (!separate) {
        FreeTarget(scene_);
        FreeTarget(resolve_);
        return;
    }
    if (scene_.width != w || scene_.height != h || scene_.samples != samples || !scene_.framebuffer) {
        FreeTarget(scene_);
        FreeTarget(resolve_);
        // Without multisampling the colour goes into a texture that CompositeScene can sample
        // directly. With it, the colour goes into a renderbuffer, which must be resolved by a blit
        // before anything can sample it.
        bool ok = MakeTarget(scene_, w, h, samples, samples <= 1, true);
        if (ok && samples > 1 && !ResolvesIntoScreen())
            ok = MakeTarget(resolve_, w, h, 0, true, false);
        if (!ok) {
            Log::Error("Renderer:: scene buffer {}x{} ({} samples) could not be made; drawing at full size",
                       w, h, samples);
            // Freeing both leaves scene_.framebuffer at 0, so the build is tried again on the next
            // frame.
            FreeTarget(scene_);
            FreeTarget(resolve_);
        }
    }
}

bool GlRenderer::ResolvesIntoScreen() const {
    // A window's own frame buffer may differ in format, so only the off-screen frame qualifies.
    return !context_->HasDefaultFramebuffer() && screen_.framebuffer &&
           std::lround(frameWidth_ * quality_.renderScale) == frameWidth_ &&
           std::lround(frameHeight_ * quality_.renderScale) == frameHeight_;
}

void GlRenderer::BeginFrame(int width, int height) {
    context_->MakeCurrent();
    frameWidth_ = std::max(width, 1);
    frameHeight_ = std::max(height, 1);
    // Comes before the bind below because building a target leaves framebuffer 0 bound.
    PrepareFrameTargets();
    stats_ = {};
    inFrame_ = true;
    sceneDirty_ = false;
    screenUiDrawn_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
    glViewport(0, 0, frameWidth_, frameHeight_);
    // glClear obeys the scissor box and the write masks, so whatever the last frame left set is
    // undone first; otherwise parts of the old image or depth could survive.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Brings a scene drawn in its own buffer into the frame. The dirty flag lets it be called more
// than once in a frame, with only the first call after a scene doing any work.
void GlRenderer::CompositeScene() {
    if (!sceneDirty_)
        return;
    sceneDirty_ = false;
    if (scene_.samples > 1 && !resolve_.framebuffer) {
        // Same size and format as the frame: one resolving copy, with no pass that samples it.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen_.framebuffer);
        glBlitFramebuffer(0, 0, scene_.width, scene_.height, 0, 0, frameWidth_, frameHeight_,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
        return;
    }
    GLuint source = scene_.colorTexture;
    if (scene_.samples > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.framebuffer);
        // A resolving blit has to keep the size, so scaling waits for the textured draw below,
        // where the linear filter of the source texture applies.
        glBlitFramebuffer(0, 0, scene_.width, scene_.height, 0, 0, resolve_.width, resolve_.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolve_.colorTexture;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
    glViewport(0, 0, frameWidth_, frameHeight_);
    // The copy must replace every pixel, so tests and blending left on by earlier drawing are
    // switched off.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(blitProgram_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlRenderer::EndFrame() {
    if (!inFrame_)
        return;
    // Catches a scene that nothing has composited yet, so it is in the frame before the flush.
    CompositeScene();
    glBindVertexArray(0);
    // Hands the frame over now: with no window to swap, a software rasteriser would otherwise
    // keep queueing frames (and their memory) until something reads one back.
    glFlush();
    inFrame_ = false;
    frameDone_ = true;
    // Keeps the finished counts, because BeginFrame resets stats_.
    lastStats_ = stats_;
}

Image GlRenderer::ReadPixels(TextureId target) {
    context_->MakeCurrent();
    GLuint framebuffer = screen_.framebuffer;
    int width = frameWidth_, height = frameHeight_;
    // GL returns the bottom row first. The screen image is turned so that row 0 is the top, while
    // a render texture is returned in its stored order.
    bool flip = true;
    if (target != 0) {
        auto it = textures_.find(target);
        if (it == textures_.end() || !it->second.renderTexture) {
            Log::Warning("Renderer:: ReadPixels of {} which is no render texture", target);
            return {};
        }
        framebuffer = it->second.target.framebuffer;
        width = it->second.width;
        height = it->second.height;
        flip = false;
    } else if (!frameDone_) {
        return {};
    }
    Image image(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    if (framebuffer == 0)
        glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (flip) {
        const size_t row = static_cast<size_t>(width) * 4;
        std::vector<uint8_t> swap(row);
        // Swaps rows from the outside in: at height 5, rows 0 and 4, then 1 and 3, while the
        // middle row stays put.
        for (int y = 0; y < height / 2; ++y) {
            uint8_t* a = image.At(0, y);
            uint8_t* b = image.At(0, height - 1 - y);
            std::memcpy(swap.data(), a, row);
            std::memcpy(a, b, row);
            std::memcpy(b, swap.data(), row);
        }
    }
    return image;
}

// Draws each program once in every blend state it meets, into a tiny frame, so the driver
// builds its own internal variants now rather than in the first frames of play.
void GlRenderer::Warm() {
    MeshData triangle;
    triangle.vertices.resize(3);
    triangle.vertices[1].position = {0.0f, 1.0f, 0.5f};
    triangle.vertices[2].position = {1.0f, 0.0f, 0.5f};
    triangle.indices = {0, 1, 2};
    const MeshId mesh = CreateMesh(triangle);
    SceneView view;
    // The first pass is opaque and the second transparent, so each feature set is drawn in both
    // states.
    for (int pass = 0; pass < 2; ++pass) {
        for (unsigned features = 0; features < kMeshVariants; ++features) {
            MaterialParams material;
            material.texture = (features & kTextured) ? 0x7FFFFFFFu : 0; // unknown: samples white
            material.dissolve = (features & kDissolve) ? 0.5f : 0.0f;
            material.transparent = pass == 1;
            if (features & kInstanced)
                view.instanced.push_back({mesh, material, {Mat4{1.0f}}, 0});
            else
                view.items.push_back({mesh, Mat4{1.0f}, material, 0, 0.0f});
        }
    }
    UiBatch ui;
    ui.vertices.resize(3);
    ui.indices = {0, 1, 2};
    ui.commands.push_back({0, {0.0f, 0.0f, 4.0f, 4.0f}, 0, 3, false});

    const QualitySettings kept = quality_;
    // With no multisampling and full scale, BeginFrame builds no scene buffer. The caller's
    // settings are put back at the end.
    quality_.msaaSamples = 0;
    quality_.renderScale = 1.0f;
    BeginFrame(4, 4);
    DrawScene(view);
    Target tiny;
    if (MakeTarget(tiny, 4, 4, 0, true, false)) {
        // The settings above leave the blit program unused, so a temporary target stands in for
        // scene_ and the flag is set by hand to make CompositeScene draw with it. Swapping back
        // afterwards makes FreeTarget release the temporary one.
        std::swap(scene_, tiny);
        sceneDirty_ = true;
        CompositeScene();
        std::swap(scene_, tiny);
    }
    FreeTarget(tiny);
    DrawUi(ui, 0);
    // Waits for the driver to carry out the draws, so their cost falls here.
    glFinish();
    // Ends the frame without EndFrame, so frameDone_ is not set and ReadPixels does not offer the
    // trial image as a finished frame.
    inFrame_ = false;
    DestroyMesh(mesh);
    quality_ = kept;
    stats_ = {};
}

} // namespace gl

std::unique_ptr<Renderer> MakeGlRenderer(std::unique_ptr<GlContext> context, std::string& error) {
    if (!context) {
        error = "no OpenGL ES context";
        return nullptr;
    }
    auto renderer = std::make_unique<gl::GlRenderer>(std::move(context));
    // When setup fails, the renderer is destroyed on return, taking its GL objects and the context
    // with it.
    if (!renderer->Initialise(error))
        return nullptr;
    return renderer;
}

std::unique_ptr<Renderer> MakeOffscreenGlRenderer(std::string& error) {
    auto context = MakeOffscreenGlContext(error);
    if (!context)
        return nullptr;
    // Taken before the move, after which context is null. The GL call inside works because
    // MakeOffscreenGlContext returns its context current.
    const std::string description = context->Description();
    auto renderer = MakeGlRenderer(std::move(context), error);
    if (renderer)
        Log::Info("Renderer:: drawing off screen with {}", description);
    return renderer;
}

} // namespace eng
