/*
 * Reads textures and models from files under one root, giving nullptr where there is no file. A
 * texture is uploaded to the renderer and destroyed there when its last holder lets go, while a
 * model stays with the asset store and is given back through ReleasePrefab.
 */
#include "editor/legacy/legacy_resources.h"

#include "engine/core/image.h"
#include "engine/io/assets/asset_store.h"

#include <system_error>

namespace fq {

FolderResources::FolderResources(std::filesystem::path root, eng::Renderer& renderer, eng::AssetStore* assets)
    : root_(std::move(root)), renderer_(renderer), assets_(assets) {}

// Nothing is cached: each call reads the file and uploads a new texture.
TexturePtr FolderResources::LoadTexture(std::string_view path) {
    const std::filesystem::path file = root_ / (std::string(path) + ".png");
    std::error_code error;
    // With an error code passed in, a failed lookup counts as no file instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(file, error))
        return nullptr;
    const eng::Image image = eng::ReadImage(file.string());
    if (image.Empty())
        return nullptr;
    auto texture = std::make_shared<Texture2D>();
    texture->id = renderer_.CreateTexture(image);
    texture->width = image.width;
    texture->height = image.height;
    texture->path = std::string(path);
    // A texture may outlive this object and the renderer, so the function captures no this and
    // checks the renderer's lifetime first. Capturing the shared pointer itself would keep the
    // texture alive for good.
    texture->release = [id = texture->id, &renderer = renderer_, alive = renderer_.Lifetime()] {
        if (!alive.expired())
            renderer.DestroyTexture(id);
    };
    return texture;
}

const eng::ModelAsset* FolderResources::LoadPrefab(std::string_view path) {
    if (!assets_ || path.empty())
        return nullptr;
    std::error_code error;
    const std::string file = std::string(path) + ".glb";
    if (!std::filesystem::is_regular_file(root_ / file, error))
        return nullptr;
    return assets_->Load(eng::AssetRef{file});
}

void FolderResources::ReleasePrefab(const eng::ModelAsset* prefab) {
    if (assets_ && prefab)
        assets_->Release(prefab);
}

int FolderResources::QualityLevel() const {
    const std::vector<eng::QualitySettings>& levels = eng::QualityLevels();
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].name == renderer_.Quality().name)
            return static_cast<int>(i);
    // An unknown name counts as the last level; an empty list gives -1.
    return static_cast<int>(levels.size()) - 1;
}

} // namespace fq
