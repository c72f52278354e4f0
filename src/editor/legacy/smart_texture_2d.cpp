/*
 * Fetches a texture by path when it is first asked for and keeps it until Unload, after which the
 * next Texture call fetches it again.
 */
#include "editor/legacy/smart_texture_2d.h"

namespace fq {

const TexturePtr& SmartTexture2D::Texture() {
    if (!m_BaseTex)
        LoadTexture();
    return m_BaseTex;
}

void SmartTexture2D::LoadTexture() {
    LegacyResources* resources = LegacyResources::Current();
    TexturePtr texture;
    if (resources && resources->QualityLevel() == 0) {
        texture = resources->LoadTexture(m_TexturePath + SDSuffix);
        if (texture)
            SizeMultiplier = 2.0f;
    }
    // Reached at other quality levels and also when the reduced variant is missing, so "a-sd"
    // falls back to "a".
    if (!texture && resources)
        texture = resources->LoadTexture(m_TexturePath);
    m_BaseTex = std::move(texture);
    ++m_LoadedTextures;
}

void SmartTexture2D::Unload() {
    if (!m_BaseTex)
        return;
    --m_LoadedTextures;
    m_BaseTex.reset();
}

} // namespace fq
