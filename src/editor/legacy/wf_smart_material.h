#pragma once
// A material whose textures are loaded by path when needed and shared through a cache counted by
// holders: two materials naming one texture hold one copy, which goes once both have unloaded.

#include "editor/legacy/legacy_material.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace fq {

class WFSmartMaterial {
public:
    static constexpr const char* kLightMapSlot = "_LightMap";

    struct SmartTexture {
        TexturePtr Tex; // may be none: a missing texture is cached like a present one
        int RefCount = 0;
    };

    std::shared_ptr<LegacyMaterial> Mat;
    std::string TexturePath, LightmapTexturePath, MatPath; // named-resource paths
    int RefCount = 0;

    static inline bool UsingLightmaps = true;

    void Load();
    void Unload();

    static TexturePtr LoadTextureFromString(const std::string& texName);
    static SmartTexture LoadNewTextureFromRes(const std::string& texName);
    static void RemoveTextureByString(const std::string& texName);
    // The cache, by resource path.
    static std::map<std::string, SmartTexture>& CachedTextures();
};

} // namespace fq
