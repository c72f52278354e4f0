#pragma once
// A scene with an asset store over a temporary folder holding one small model, for the pools.

#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/gltf_writer.h"
#include "engine/scene/scene_manager.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace fq::test {

struct SceneFixture : ::testing::Test {
    std::filesystem::path root;
    std::unique_ptr<eng::AssetStore> store; // outlives the engine's scenes
    eng::Engine engine;
    eng::Scene* scene = nullptr;

    void SetUp() override {
        char pattern[] = "/tmp/fq_services_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "models");
        eng::Model model;
        model.AddNode("Crate");
        std::string error;
        ASSERT_TRUE(eng::WriteGlbFile(model, (root / "models/crate.glb").string(), &error)) << error;
        store = std::make_unique<eng::AssetStore>(eng::AssetStoreSettings{root.string(), 1});
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
    }
    void TearDown() override {
        engine.Scenes().Unload("main");
        engine.Frame(1.0f / 60.0f);
        std::filesystem::remove_all(root);
    }
    // One frame: loads that are due complete first, then the scene's calls.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            store->Update();
            engine.Frame(1.0f / 60.0f);
        }
    }
};

} // namespace fq::test
