#pragma once
// The named-resource folders that the older loaders read from: 2D textures and template models
// by path, the quality level they choose variants by, and the sweep of assets nobody holds.
// One source is installed for the process (the app's, or a test's); with none installed every
// load finds nothing.

#include "engine/render/renderer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class AssetStore;
class ModelAsset;
} // namespace eng

namespace fq {

// A loaded 2D texture; the renderer's copy goes when the last holder lets go.
struct Texture2D {
    eng::TextureId id = 0;
    int width = 0, height = 0;
    std::string path;
    std::function<void()> release;

    Texture2D() = default;
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;
    ~Texture2D() {
        if (release)
            release();
    }
};
using TexturePtr = std::shared_ptr<const Texture2D>;

class LegacyResources {
public:
    virtual ~LegacyResources() = default;

    // The 2D texture at the path (no extension), or nullptr.
    virtual TexturePtr LoadTexture(std::string_view path) = 0;
    // The template model at the path, or nullptr.
    virtual const eng::ModelAsset* LoadPrefab(std::string_view path) = 0;
    // Gives back a template that LoadPrefab returned.
    virtual void ReleasePrefab(const eng::ModelAsset* /*prefab*/) {}
    // The quality level's index among eng::QualityLevels(): 0 is the poorest.
    virtual int QualityLevel() const = 0;
    // Lets go of assets that no holder references any more.
    virtual void UnloadUnusedAssets() {}

    static LegacyResources* Current() { return current_; }
    static void Install(LegacyResources* resources) { current_ = resources; }

private:
    static inline LegacyResources* current_ = nullptr;
};

// Textures are "<root>/<path>.png" uploaded to the renderer; templates are models of the asset
// store under the same root ("<path>.glb").
class FolderResources final : public LegacyResources {
public:
    FolderResources(std::filesystem::path root, eng::Renderer& renderer, eng::AssetStore* assets = nullptr);

    TexturePtr LoadTexture(std::string_view path) override;
    const eng::ModelAsset* LoadPrefab(std::string_view path) override;
    void ReleasePrefab(const eng::ModelAsset* prefab) override;
    int QualityLevel() const override;

private:
    std::filesystem::path root_;
    eng::Renderer& renderer_;
    eng::AssetStore* assets_;
};

} // namespace fq
