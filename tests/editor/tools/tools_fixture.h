#pragma once
// One engine with one loaded scene and a temporary folder, for the developer tools.

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace fq::test {

struct ToolsFixture : ::testing::Test {
    std::filesystem::path folder;
    eng::Engine engine;
    eng::Scene* scene = nullptr;

    void SetUp() override {
        char pattern[] = "/tmp/fq_tools_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        engine.Scenes().Register("tools", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("tools");
        engine.Scenes().SetActive(*scene);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Frame(int count = 1, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            engine.Frame(seconds);
    }
    // One frame in which the key goes down, then one in which it comes up.
    void Press(const char* key) {
        engine.GetInput().OnKey(key, true);
        Frame();
        engine.GetInput().OnKey(key, false);
        Frame();
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path) << text;
    }
};

} // namespace fq::test
