#pragma once
// A renderer that only counts what effects ask of it.

#include "engine/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng::test {

class CountingRenderer final : public Renderer {
public:
    int created = 0, updated = 0, destroyed = 0;
    MeshData last;

    MeshId CreateMesh(const MeshData& mesh) override {
        ++created;
        last = mesh;
        return static_cast<MeshId>(created);
    }
    void UpdateMesh(MeshId, const MeshData& mesh) override {
        ++updated;
        last = mesh;
    }
    void DestroyMesh(MeshId) override { ++destroyed; }
    TextureId CreateTexture(const Image&, bool) override { return 0; }
    TextureId CreateAlphaTexture(int, int, const uint8_t*) override { return 0; }
    void UpdateTexture(TextureId, const Image&) override {}
    void UpdateAlphaTexture(TextureId, int, int, int, int, const uint8_t*) override {}
    TextureId CreateRenderTexture(int, int) override { return 0; }
    void DestroyTexture(TextureId) override {}
    glm::ivec2 TextureSize(TextureId) const override { return {0, 0}; }
    void SetQuality(const QualitySettings& q) override { quality_ = q; }
    const QualitySettings& Quality() const override { return quality_; }
    void BeginFrame(int, int) override {}
    void DrawScene(const SceneView&) override {}
    void DrawUi(const UiBatch&, TextureId) override {}
    void EndFrame() override {}
    Image ReadPixels(TextureId) override { return {}; }
    RenderStats Stats() const override { return {}; }
    bool Draws() const override { return false; }
    std::string DeviceName() const override { return "test"; }

private:
    QualitySettings quality_;
};

// A camera at `position` looking along +z with the y axis up.
inline CameraView CameraAt(Vec3 position) {
    CameraView view;
    view.position = position;
    view.view = glm::translate(Mat4{1.0f}, -position);
    return view;
}

} // namespace eng::test
