// The form that draws nothing: ids and statistics only, for headless runs and tests.

#include "engine/render/draw_rules.h"
#include "engine/render/renderer.h"

#include <unordered_map>

namespace eng {
namespace {

// Keeps just enough state to answer as a renderer: a triangle count for each mesh, a size for each
// texture and the statistics of the current and the last finished frame. Vertices and pixels are
// not stored.
class NullRenderer final : public Renderer {
public:
    MeshId CreateMesh(const MeshData& mesh) override {
        const MeshId id = nextId_++;
        meshTriangles_[id] = static_cast<int>(mesh.indices.size() / 3);
        return id;
    }
    void UpdateMesh(MeshId id, const MeshData& mesh) override {
        // An id that was never given out or is already destroyed is ignored, not added anew.
        if (auto it = meshTriangles_.find(id); it != meshTriangles_.end())
            it->second = static_cast<int>(mesh.indices.size() / 3);
    }
    void DestroyMesh(MeshId id) override { meshTriangles_.erase(id); }

    TextureId CreateTexture(const Image& image, bool /*smooth*/) override {
        return AddTexture(image.width, image.height);
    }
    TextureId CreateAlphaTexture(int width, int height, const uint8_t* /*alpha*/) override {
        return AddTexture(width, height);
    }
    void UpdateTexture(TextureId id, const Image& image) override {
        if (auto it = textures_.find(id); it != textures_.end())
            it->second = {image.width, image.height};
    }
    // A texture keeps the size it was created with, so there is nothing to record here.
    void UpdateAlphaTexture(TextureId, int, int, int, int, const uint8_t*) override {}
    TextureId CreateRenderTexture(int width, int height) override { return AddTexture(width, height); }
    void DestroyTexture(TextureId id) override { textures_.erase(id); }
    glm::ivec2 TextureSize(TextureId id) const override {
        // An unknown id gives a size of 0 by 0, which makes RenderSystem pass over a camera that
        // draws into it.
        auto it = textures_.find(id);
        return it == textures_.end() ? glm::ivec2{0} : it->second;
    }

    void SetQuality(const QualitySettings& quality) override { quality_ = quality; }
    const QualitySettings& Quality() const override { return quality_; }

    // Counting starts afresh here, while Stats goes on returning the previous frame until EndFrame
    // copies the new totals over.
    void BeginFrame(int, int) override { frame_ = {}; }
    void DrawScene(const SceneView& view) override {
        // The sky counts as one call of one triangle.
        if (SkyDrawn(view)) {
            frame_.drawCalls += 1;
            frame_.triangles += 1;
        }
        for (const DrawItem& item : view.items) {
            if (!LayerVisible(view.camera.layerMask, item.layer))
                continue;
            // A mesh that has been destroyed is no longer in the map, so items still naming it add
            // nothing to the statistics.
            if (auto it = meshTriangles_.find(item.mesh); it != meshTriangles_.end()) {
                frame_.drawCalls += 1;
                frame_.triangles += it->second;
            }
        }
        for (const InstancedDraw& draw : view.instanced) {
            if (draw.worlds.empty() || !LayerVisible(view.camera.layerMask, draw.layer))
                continue;
            if (auto it = meshTriangles_.find(draw.mesh); it != meshTriangles_.end()) {
                frame_.drawCalls += 1;
                // All copies share one call but each adds its triangles: a mesh of 12 triangles
                // with 50 copies counts as 1 call and 600 triangles.
                frame_.triangles += it->second * static_cast<int>(draw.worlds.size());
            }
        }
    }
    void DrawUi(const UiBatch& batch, TextureId /*target*/) override {
        // The end of the index range is summed in 64 bits so that a large first index cannot wrap
        // round and pass the check. A command with 7 indices counts as 2 triangles.
        for (const UiCommand& command : batch.commands) {
            // The same commands the drawing form skips: too short, or past the index list.
            if (command.indexCount < 3 ||
                static_cast<uint64_t>(command.firstIndex) + command.indexCount > batch.indices.size())
                continue;
            frame_.drawCalls += 1;
            frame_.triangles += static_cast<int>(command.indexCount / 3);
        }
    }
    void EndFrame() override { last_ = frame_; }

    Image ReadPixels(TextureId) override { return {}; }
    RenderStats Stats() const override { return last_; }
    bool Draws() const override { return false; }
    std::string DeviceName() const override { return "None"; }

private:
    // Ids start at 1, so 0 is not handed out at the start; RenderSystem relies on 0 meaning the
    // screen as a target and no mesh yet for its lines.
    TextureId AddTexture(int width, int height) {
        const uint32_t id = nextId_++;
        textures_[id] = {width, height};
        return id;
    }

    uint32_t nextId_ = 1; // meshes and textures share one counter, so ids never repeat
    std::unordered_map<MeshId, int> meshTriangles_;
    std::unordered_map<TextureId, glm::ivec2> textures_;
    QualitySettings quality_;
    RenderStats frame_;
    RenderStats last_;
};

} // namespace

std::unique_ptr<Renderer> MakeNullRenderer() {
    return std::make_unique<NullRenderer>();
}

} // namespace eng
