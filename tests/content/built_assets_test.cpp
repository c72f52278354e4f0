#include "engine/audio/wav.h"
#include "engine/io/assets/gltf_reader.h"
#include "engine/ui/image/svg.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

// What the build wrote is what the game will read: every model loads, every sound decodes, every
// picture draws something, and every file an index names is there.
TEST(BuiltAssets, EveryModelSoundPictureAndIndexEntryLoads) {
    const fs::path root(FQ_ASSETS_DIR);
    ASSERT_TRUE(fs::exists(root)) << "build the assets first";
    int models = 0, sounds = 0, entries = 0, pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& p = entry.path();
        if (p.extension() == ".glb") {
            std::string error;
            EXPECT_TRUE(eng::ReadGltfFile(p.string(), &error)) << p << ": " << error;
            ++models;
        } else if (p.extension() == ".svg") {
            const eng::Image image = eng::ui::RasteriseSvgFile(p.string(), 32, 32);
            bool drawn = false;
            for (size_t i = 3; i < image.pixels.size() && !drawn; i += 4)
                drawn = image.pixels[i] > 0;
            EXPECT_TRUE(drawn) << p << " draws nothing";
            ++pictures;
        } else if (p.extension() == ".wav") {
            EXPECT_TRUE(eng::ReadWavFile(p.string())) << p;
            ++sounds;
        } else if (p.filename() == "index.json") {
            std::ifstream in(p);
            const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
            ASSERT_TRUE(index.is_object()) << p;
            // Any text ending in .glb anywhere in the index names a file beside it.
            std::vector<const nlohmann::json*> stack{&index};
            while (!stack.empty()) {
                const nlohmann::json* j = stack.back();
                stack.pop_back();
                if (j->is_string()) {
                    const std::string name = j->get<std::string>();
                    if (name.size() > 4 && name.ends_with(".glb")) {
                        const bool there = fs::exists(p.parent_path() / name) || fs::exists(root / name);
                        EXPECT_TRUE(there) << p << " names " << name;
                        ++entries;
                    }
                } else if (j->is_structured()) {
                    for (const auto& child : *j)
                        stack.push_back(&child);
                }
            }
        }
    }
    EXPECT_GT(models, 100);
    EXPECT_GT(sounds, 50);
    EXPECT_GT(entries, 100);
    EXPECT_GT(pictures, 100);
}
