/*
 * Fills a material's empty texture slots from a process-wide cache and gives the textures back on
 * unloading. Load takes references through LoadTextureFromString, Unload drops them through
 * RemoveTextureByString, and the count in each entry decides when the cache lets go.
 */
#include "editor/legacy/wf_smart_material.h"

#include "engine/core/log.h"

namespace fq {

std::map<std::string, WFSmartMaterial::SmartTexture>& WFSmartMaterial::CachedTextures() {
    static std::map<std::string, SmartTexture> m_CachedTextures;
    return m_CachedTextures;
}

void WFSmartMaterial::Load() {
    // A slot that already holds a texture is left alone, so a repeated Load takes no second
    // reference for it.
    if (Mat && !Mat->mainTexture)
        Mat->mainTexture = LoadTextureFromString(TexturePath);
    if (Mat && !LightmapTexturePath.empty() && !Mat->GetTexture(kLightMapSlot) && UsingLightmaps)
        Mat->SetTexture(kLightMapSlot, LoadTextureFromString(LightmapTexturePath));
}

void WFSmartMaterial::Unload() {
    if (!Mat) {
        eng::Log::Error("Problem Unloading texture: " + TexturePath);
        return;
    }
    RemoveTextureByString(TexturePath);
    Mat->mainTexture = nullptr;
    if (!LightmapTexturePath.empty()) {
        Mat->SetTexture(kLightMapSlot, nullptr);
        RemoveTextureByString(LightmapTexturePath);
    }
}

TexturePtr WFSmartMaterial::LoadTextureFromString(const std::string& texName) {
    auto& cache = CachedTextures();
    if (auto it = cache.find(texName); it != cache.end()) {
        ++it->second.RefCount;
        return it->second.Tex;
    }
    // The new entry arrives with a count of 0 and its first holder makes it 1. A second material
    // raises it to 2, and two removals bring it to 0 and erase the entry.
    SmartTexture& entry = cache[texName] = LoadNewTextureFromRes(texName);
    entry.RefCount = 1;
    return entry.Tex;
}

WFSmartMaterial::SmartTexture WFSmartMaterial::LoadNewTextureFromRes(const std::string& texName) {
    SmartTexture texture;
    if (LegacyResources* resources = LegacyResources::Current())
        texture.Tex = resources->LoadTexture(texName);
    if (!texture.Tex)
        eng::Log::Error("WFSmartMaterial: Problem loading texture from path: " + texName);
    return texture;
}

void WFSmartMaterial::RemoveTextureByString(const std::string& texName) {
    auto& cache = CachedTextures();
    auto it = cache.find(texName);
    if (it == cache.end())
        return;
    if (--it->second.RefCount <= 0)
        cache.erase(it);
}

} // namespace fq
