/*
 * Stands in for a renderer in UI tests, without drawing: frame and draw calls do nothing, and
 * reads of pixels or stats return empty values. Meshes and textures draw their ids from one
 * counter that starts at 1, so an id is not reused and 0 is not handed out. Images passed to
 * CreateTexture or UpdateTexture are kept by id for a test to inspect.
 */
#pragma once
// A renderer that only hands out texture ids and remembers what was uploaded.

#include "engine/render/renderer.h"

#include <map>

namespace uitest {

class FakeRenderer : public eng::Renderer {
public:
    eng::MeshId CreateMesh(const eng::MeshData&) override { return ++next_; }
    void UpdateMesh(eng::MeshId, const eng::MeshData&) override {}
    void DestroyMesh(eng::MeshId) override {}
    eng::TextureId CreateTexture(const eng::Image& image, bool) override {
        images[++next_] = image;
        return next_;
    }
    // Gives an id but stores no image, so TextureSize reports zero for alpha textures, as it does
    // for render textures.
    eng::TextureId CreateAlphaTexture(int, int, const uint8_t*) override { return ++next_; }
    void UpdateTexture(eng::TextureId id, const eng::Image& image) override { images[id] = image; }
    // Counts updates only; creating an alpha texture does not add to it.
    void UpdateAlphaTexture(eng::TextureId, int, int, int, int, const uint8_t*) override { ++alphaUploads; }
    eng::TextureId CreateRenderTexture(int, int) override { return ++next_; }
    glm::ivec2 TextureSize(eng::TextureId id) const override {
        auto it = images.find(id);
        return it == images.end() ? glm::ivec2(0) : glm::ivec2(it->second.width, it->second.height);
    }
    void DestroyTexture(eng::TextureId id) override { images.erase(id); }
    void SetQuality(const eng::QualitySettings& q) override { quality_ = q; }
    const eng::QualitySettings& Quality() const override { return quality_; }
    void BeginFrame(int, int) override {}
    void DrawScene(const eng::SceneView&) override {}
    void DrawUi(const eng::UiBatch&, eng::TextureId) override {}
    void EndFrame() override {}
    eng::Image ReadPixels(eng::TextureId) override { return {}; }
    eng::RenderStats Stats() const override { return {}; }
    bool Draws() const override { return false; }
    std::string DeviceName() const override { return "test"; }

    std::map<eng::TextureId, eng::Image> images;
    int alphaUploads = 0;

private:
    eng::TextureId next_ = 0;
    eng::QualitySettings quality_;
};

} // namespace uitest
