// fernquill-content: makes every asset of the game from its source in content/.
//   fernquill-content --out build/assets [--only PREFIX]
// Files whose bytes did not change are left alone, so a rebuild touches only what changed.

#include "engine/io/assets/gltf_writer.h"
#include "models/characters/characters.h"
#include "models/creatures/creatures.h"
#include "models/obstacles/obstacles.h"
#include "models/tiles/tiles.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Totals {
    int written = 0;
    int unchanged = 0;
    int failed = 0;
};

bool SameBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (!fs::exists(path, ec) || fs::file_size(path, ec) != bytes.size())
        return false;
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

void Emit(const fs::path& path, const std::vector<uint8_t>& bytes, Totals& totals) {
    if (SameBytes(path, bytes)) {
        ++totals.unchanged;
        return;
    }
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "content: cannot write %s\n", path.c_str());
        ++totals.failed;
        return;
    }
    fs::rename(temporary, path);
    ++totals.written;
}

void EmitModel(const fs::path& path, const eng::Model& model, Totals& totals) {
    std::string error;
    const std::vector<uint8_t> bytes = eng::WriteGlb(model, &error);
    if (bytes.empty()) {
        std::fprintf(stderr, "content: %s: %s\n", path.c_str(), error.c_str());
        ++totals.failed;
        return;
    }
    Emit(path, bytes, totals);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Makes the game's assets from content/"};
    std::string out;
    std::string only;
    app.add_option("--out", out, "Folder to write the assets into")->required();
    app.add_option("--only", only, "Make only the assets whose path starts with this");
    CLI11_PARSE(app, argc, argv);

    const auto start = std::chrono::steady_clock::now();
    const fs::path root(out);
    Totals totals;
    auto wanted = [&](const std::string& relative) { return only.empty() || relative.rfind(only, 0) == 0; };

    for (const characters::CharacterRecipe& recipe : characters::CharacterRecipes()) {
        const std::string relative = std::string("models/characters/") + recipe.file;
        if (wanted(relative))
            EmitModel(root / relative, recipe.build(), totals);
    }

    for (const creatures::CreatureRecipe& recipe : creatures::CreatureRecipes()) {
        const std::string relative = std::string("models/creatures/") + recipe.file;
        if (wanted(relative))
            EmitModel(root / relative, recipe.build(), totals);
    }
    if (wanted("models/creatures/index.json")) {
        const std::string index = creatures::CreatureIndexJson();
        Emit(root / "models/creatures/index.json", std::vector<uint8_t>(index.begin(), index.end()), totals);
    }

    // Icons are SVG sources as they stand.
    const fs::path icons = fs::path(FQ_CONTENT_DIR) / "icons";
    if (fs::exists(icons))
        for (const auto& entry : fs::directory_iterator(icons)) {
            if (entry.path().extension() != ".svg")
                continue;
            const std::string relative = "icons/" + entry.path().filename().string();
            if (!wanted(relative))
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
            Emit(root / relative, bytes, totals);
        }
    for (const obstacles::ObstacleRecipe& recipe : obstacles::ObstacleRecipes()) {
        const std::string relative = "models/obstacles/" + recipe.file;
        if (wanted(relative))
            EmitModel(root / relative, recipe.build(), totals);
    }
    if (wanted("models/obstacles/index.json")) {
        const std::string index = obstacles::ObstacleIndexJson();
        Emit(root / "models/obstacles/index.json", std::vector<uint8_t>(index.begin(), index.end()), totals);
    }
    for (const tiles::TileRecipe& recipe : tiles::TileRecipes())
        if (wanted(recipe.file))
            EmitModel(root / recipe.file, recipe.build(), totals);
    if (wanted("models/tiles/index.json")) {
        const std::string index = tiles::TileIndexJson();
        Emit(root / "models/tiles/index.json", std::vector<uint8_t>(index.begin(), index.end()), totals);
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("content: %d written, %d unchanged, %d failed in %.2f s\n", totals.written, totals.unchanged,
                totals.failed, seconds);
    return totals.failed == 0 ? 0 : 1;
}
