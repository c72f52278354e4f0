/*
 * Checks how legacy materials, textures and meshes load by path, with an in-memory resource source
 * in place of real assets. The source is installed globally and the materials share a static
 * texture cache, so the fixture empties that cache before and after each test. Textures hold a
 * callback into the source that lowers its count of living textures, which lets the tests see when
 * the last user has let go.
 */
#include "editor/legacy/smart_texture_2d.h"
#include "editor/legacy/wf_smart_material.h"
#include "editor/legacy/wf_smart_mesh.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace fq {
namespace {

// Named resources held in memory; counts the textures alive.
struct MemoryResources final : LegacyResources {
    std::set<std::string> paths;
    int quality = 3;
    int alive = 0;

    TexturePtr LoadTexture(std::string_view path) override {
        // The set has no lookup by string_view, so the path is copied into a string. An unknown
        // path gives null, which the tests use for missing textures.
        if (!paths.count(std::string(path)))
            return nullptr;
        auto texture = std::make_shared<Texture2D>();
        texture->path = std::string(path);
        ++alive;
        // The callback keeps a pointer to this object, so the textures must be released before it
        // is destroyed.
        texture->release = [this] { --alive; };
        return texture;
    }
    const eng::ModelAsset* LoadPrefab(std::string_view) override { return nullptr; }
    int QualityLevel() const override { return quality; }
};

struct LegacyResourcesTest : ::testing::Test {
    MemoryResources resources;
    void SetUp() override {
        WFSmartMaterial::CachedTextures().clear();
        LegacyResources::Install(&resources);
    }
    void TearDown() override {
        // The cache is static and would keep textures past the end of the test, so it is emptied
        // while the resources member still exists.
        WFSmartMaterial::CachedTextures().clear();
        LegacyResources::Install(nullptr);
    }
    static WFSmartMaterial Material(std::string texture, std::string lightmap = {}) {
        WFSmartMaterial m;
        // Each call makes its own LegacyMaterial, so two materials with one path can share a
        // texture only through the cache.
        m.Mat = std::make_shared<LegacyMaterial>();
        m.TexturePath = std::move(texture);
        m.LightmapTexturePath = std::move(lightmap);
        return m;
    }
};

TEST_F(LegacyResourcesTest, MaterialsNamingOneTextureShareItUntilBothHaveUnloaded) {
    resources.paths = {"walls/brick", "walls/brick_light"};
    WFSmartMaterial a = Material("walls/brick", "walls/brick_light");
    WFSmartMaterial b = Material("walls/brick");
    a.Load();
    b.Load();
    ASSERT_TRUE(a.Mat->mainTexture);
    EXPECT_EQ(a.Mat->mainTexture, b.Mat->mainTexture);
    EXPECT_TRUE(a.Mat->GetTexture(WFSmartMaterial::kLightMapSlot));
    EXPECT_EQ(WFSmartMaterial::CachedTextures().at("walls/brick").RefCount, 2);
    // Three slots are filled, but two textures are alive: both materials use one brick texture,
    // counted twice, and the lightmap is counted once.
    EXPECT_EQ(resources.alive, 2);

    a.Unload();
    EXPECT_FALSE(a.Mat->mainTexture);
    EXPECT_FALSE(a.Mat->GetTexture(WFSmartMaterial::kLightMapSlot));
    // The lightmap's count fell from 1 to 0, which removes its cache entry; the brick entry stays
    // because b still uses it.
    EXPECT_EQ(WFSmartMaterial::CachedTextures().count("walls/brick_light"), 0u);
    EXPECT_EQ(WFSmartMaterial::CachedTextures().at("walls/brick").RefCount, 1);
    b.Unload();
    EXPECT_TRUE(WFSmartMaterial::CachedTextures().empty());
    EXPECT_EQ(resources.alive, 0);

    // A missing texture is cached and counted like a present one; unloading without a material
    // only complains.
    WFSmartMaterial missing = Material("walls/none");
    missing.Load();
    EXPECT_FALSE(missing.Mat->mainTexture);
    EXPECT_EQ(WFSmartMaterial::CachedTextures().at("walls/none").RefCount, 1);
    missing.Mat.reset();
    missing.Unload();
    // The count stays at 1 since an unload without a material returns nothing to the cache.
    // TearDown clears this entry.
    EXPECT_EQ(WFSmartMaterial::CachedTextures().at("walls/none").RefCount, 1);
}

TEST_F(LegacyResourcesTest, ThePoorestQualityTakesTheHalfSizeVariantWhereThereIsOne) {
    struct Case {
        int quality;
        bool hasVariant;
        const char* loaded;
        float multiplier;
    };
    // The variant needs both quality 0 and an existing "-sd" path. Its multiplier of 2 makes up
    // for the halved size, so size times multiplier matches the full texture. At quality 1 the
    // variant is ignored even though it exists.
    for (const Case& c : {Case{0, true, "ui/logo-sd", 2.0f}, Case{0, false, "ui/logo", 1.0f},
                          Case{1, true, "ui/logo", 1.0f}, Case{3, true, "ui/logo", 1.0f}}) {
        resources.quality = c.quality;
        // Replaces the whole set, so a variant added in an earlier round cannot leak into this
        // one.
        resources.paths = {"ui/logo"};
        if (c.hasVariant)
            resources.paths.insert("ui/logo-sd");
        SmartTexture2D texture("ui/logo");
        // Read after construction and compared as a difference, because the counter is static. The
        // three Texture calls below raise it by one in total.
        const int before = SmartTexture2D::LoadedTextures();
        ASSERT_TRUE(texture.Texture()) << c.quality;
        EXPECT_EQ(texture.Texture()->path, c.loaded) << c.quality;
        EXPECT_EQ(texture.SizeMultiplier, c.multiplier) << c.quality;
        EXPECT_EQ(SmartTexture2D::LoadedTextures(), before + 1); // loaded once, on first use
        texture.Unload();
        EXPECT_EQ(SmartTexture2D::LoadedTextures(), before);
        EXPECT_EQ(resources.alive, 0);
    }
}

TEST_F(LegacyResourcesTest, AMeshWithoutAPathPrintsAsUnset) {
    WFSmartMesh mesh;
    EXPECT_EQ(mesh.ToString(), "Unset");
    mesh.MeshPath = "props/bench";
    EXPECT_EQ(mesh.ToString(), "props/bench");
}

} // namespace
} // namespace fq
