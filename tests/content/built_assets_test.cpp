#include "engine/audio/wav.h"
#include "engine/core/image.h"
#include "engine/io/assets/gltf_reader.h"
#include "engine/ui/image/svg.h"

#include <filesystem>
#include <fmt/format.h>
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

// Every catalogue item with a model has its picture, drawn from that model: square, the item
// whole inside a clear margin on a transparent background; characters also have their head.
TEST(BuiltAssets, EveryItemWithAModelHasAPictureOfIt) {
    const fs::path root(FQ_ASSETS_DIR);
    auto index = [&](const char* file) {
        std::ifstream in(root / file);
        return nlohmann::json::parse(in, nullptr, false);
    };
    const nlohmann::json cast = index("models/characters/index.json");
    const nlohmann::json items = index("models/items/index.json");
    ASSERT_TRUE(cast.is_object() && items.is_object());
    std::vector<std::string> pictures;
    for (const auto& [id, file] : cast.items()) {
        pictures.push_back(fmt::format("pictures/characters/{:02}.png", std::stoi(id)));
        pictures.push_back(fmt::format("pictures/characters/{:02}_head.png", std::stoi(id)));
    }
    for (const char* group : {"hoverboards", "guns", "parachutes"}) {
        ASSERT_TRUE(items.contains(group)) << group;
        for (const auto& [id, file] : items[group].items())
            pictures.push_back(fmt::format("pictures/{}/{:02}.png", group, std::stoi(id)));
    }
    EXPECT_EQ(pictures.size(), 14u * 2 + 18 + 16 + 11);
    for (const std::string& name : pictures) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(root / name));
        const eng::Image image = eng::ReadImage((root / name).string());
        ASSERT_EQ(image.width, 256);
        ASSERT_EQ(image.height, 256);
        int solid = 0, edge = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const bool opaque = image.At(x, y)[3] > 200;
                solid += opaque;
                // A head and shoulders is cut off at the chest and the arms: only its top is clear.
                const bool border =
                    y < 4 || (!name.ends_with("_head.png") && (x < 4 || x >= 252 || y >= 252));
                edge += opaque && border;
            }
        EXPECT_GT(solid, 256 * 256 / 20) << "the item is too small or missing";
        EXPECT_EQ(edge, 0) << "the item is cut off";
    }
}
