#pragma once
// A texture loaded from the named resources on first use. At the poorest quality level the
// half-size variant ("<path>-sd") is taken when there is one, and SizeMultiplier becomes 2 so
// that it is drawn at the full size's place.

#include "editor/legacy/legacy_resources.h"

#include <string>

namespace fq {

class SmartTexture2D {
public:
    static constexpr const char* SDSuffix = "-sd";

    SmartTexture2D() = default;
    explicit SmartTexture2D(std::string texturePath) : m_TexturePath(std::move(texturePath)) {}

    const TexturePtr& Texture();
    void LoadTexture();
    void Unload();

    float SizeMultiplier = 1.0f;
    const std::string& TexturePath() const { return m_TexturePath; }
    // Textures held through this class, over the whole process.
    static int LoadedTextures() { return m_LoadedTextures; }

private:
    static inline int m_LoadedTextures = 0;
    TexturePtr m_BaseTex;
    std::string m_TexturePath;
};

} // namespace fq
