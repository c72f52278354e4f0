// fernquill-content: makes every asset of the game from its source in content/.
//   fernquill-content --out build/assets [--only PREFIX]
// Files whose bytes did not change are left alone, so a rebuild touches only what changed.

#include "engine/animation/animator_controller_json.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/wav.h"
#include "engine/io/assets/gltf_writer.h"
#include "models/characters/characters.h"
#include "models/characters/clips.h"
#include "models/creatures/creatures.h"
#include "models/items/items.h"
#include "models/obstacles/obstacles.h"
#include "models/scenery/clouds.h"
#include "models/skydive/skydive.h"
#include "models/tiles/tiles.h"
#include "sounds/effects/effects.h"
#include "sounds/music/render.h"
#include "sounds/music/tracks.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Outcome counts of one run. Emit adds to one of the three, and the callers around it add to
// failed when an asset never gets as far as its bytes. Main reads failed for the exit code.
struct Totals {
    int written = 0;
    int unchanged = 0;
    int failed = 0;
};

// Compares sizes first, so a file of another length is told apart without reading it. A missing
// file counts as different. The calls that take an error code do not throw; if the size cannot be
// had, file_size returns the largest value of its type, which matches no real buffer, and the
// answer is again false.
bool SameBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (!fs::exists(path, ec) || fs::file_size(path, ec) != bytes.size())
        return false;
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator matter: without them this line would declare
    // a function named old instead of reading the file.
    const std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

// All assets reach the disk through here. An equal file is not opened for writing, so its
// modification time stays and later build steps see no change.
void Emit(const fs::path& path, const std::vector<uint8_t>& bytes, Totals& totals) {
    if (SameBytes(path, bytes)) {
        ++totals.unchanged;
        return;
    }
    fs::create_directories(path.parent_path());
    // The bytes go to a neighbour first, for example index.json.tmp beside index.json. A write
    // that breaks off leaves the previous asset whole, and being in the same folder keeps the
    // rename within one file system.
    const fs::path temporary = path.string() + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing comes before the test because buffered bytes may reach the disk only now. The stream
    // then carries a failure of opening, writing or closing alike.
    out.close();
    if (!out) {
        std::fprintf(stderr, "content: cannot write %s\n", path.c_str());
        ++totals.failed;
        return;
    }
    fs::rename(temporary, path);
    ++totals.written;
}

// An empty result is the sign of failure, with the reason in error. Nothing is written then, so an
// earlier file of that name stays in place.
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

// Takes the samples by value and moves them on, so a caller that hands over a temporary or a moved
// vector pays for no copy. A null clip or one without frames counts as failed, and an old file is
// left as it was.
void EmitSound(const fs::path& path, const std::string& name, int channels, int rate,
               std::vector<float> samples, Totals& totals) {
    const eng::AudioClipRef clip = eng::AudioClip::FromFloat(name, channels, rate, std::move(samples));
    if (!clip || clip->Frames() == 0) {
        std::fprintf(stderr, "content: %s: no samples\n", path.c_str());
        ++totals.failed;
        return;
    }
    Emit(path, eng::EncodeWav(*clip), totals);
}

// Effects are synthesised; music is rendered from its score with the packaged sound font. The
// two music tracks render on threads of their own (their own synthesisers) while the effects are
// made, since rendering is most of the time this step takes.
void EmitSounds(const fs::path& root, const std::function<bool(const std::string&)>& wanted, Totals& totals) {
    // Tracks, renderers and loops grow in step, one entry for each wanted track, so index i means
    // the same track in all three. Keep that when adding a branch to the loop below.
    std::vector<const music::MusicRecipe*> tracks;
    for (const music::MusicRecipe& recipe : music::MusicRecipes())
        if (wanted(std::string("music/") + recipe.name + ".wav"))
            tracks.push_back(&recipe);
    // Declared before loops on purpose: locals are destroyed in reverse order, and a future from
    // std::async waits for its task when destroyed. The renderers therefore outlive the threads
    // using them, even if an exception leaves this function early.
    std::vector<std::unique_ptr<music::Renderer>> renderers;
    std::vector<std::future<music::Loop>> loops;
    for (const music::MusicRecipe* recipe : tracks) {
        auto renderer = std::make_unique<music::Renderer>();
        if (!renderer->Ok()) {
            std::fprintf(stderr, "content: music/%s: %s\n", recipe->name, renderer->Error().c_str());
            ++totals.failed;
            // An empty future and a null renderer keep the place of the failed track; the last
            // loop recognises it by valid() being false.
            loops.emplace_back();
            renderers.push_back(nullptr);
            continue;
        }
        // The plain pointer is taken before the owner moves into the vector. Moving a unique_ptr
        // does not move the object, so the pointer stays good for the thread.
        music::Renderer* r = renderer.get();
        // The async policy forces a thread of its own. With the default policy the work might wait
        // until get(), after the effects, and the overlap would be lost.
        loops.push_back(std::async(std::launch::async, [r, recipe] { return r->Render(recipe->score()); }));
        renderers.push_back(std::move(renderer));
    }

    for (const sounds::EffectRecipe& recipe : sounds::EffectRecipes()) {
        const std::string relative = std::string("sounds/") + recipe.name + ".wav";
        if (wanted(relative))
            EmitSound(root / relative, recipe.name, 1, snd::kRate, recipe.build(), totals);
    }

    for (size_t i = 0; i < tracks.size(); ++i) {
        if (!loops[i].valid())
            continue;
        // Waits for the track if it is still rendering. The threads only render; files and totals
        // are touched here on the calling thread, so the totals need no lock.
        music::Loop loop = loops[i].get();
        EmitSound(root / (std::string("music/") + tracks[i]->name + ".wav"), tracks[i]->name, 2, music::kRate,
                  std::move(loop.stereo), totals);
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Makes the game's assets from content/"};
    std::string out;
    std::string only;
    app.add_option("--out", out, "Folder to write the assets into")->required();
    app.add_option("--only", only, "Make only the assets whose path starts with this");
    // This macro returns from main on bad arguments or a request for help, before anything is
    // written.
    CLI11_PARSE(app, argc, argv);

    const auto start = std::chrono::steady_clock::now();
    const fs::path root(out);
    Totals totals;
    // A search from the back that may start only at position 0 is a prefix test: "music/" accepts
    // "music/a.wav" but not "sounds/music.wav". Recipes are built only after this says yes, so a
    // narrow prefix also saves the work.
    auto wanted = [&](const std::string& relative) { return only.empty() || relative.rfind(only, 0) == 0; };

    for (const characters::CharacterRecipe& recipe : characters::CharacterRecipes()) {
        const std::string relative = std::string("models/characters/") + recipe.file;
        if (wanted(relative))
            EmitModel(root / relative, recipe.build(), totals);
    }
    if (wanted("models/characters/index.json")) {
        // The cast by catalogue id, for the run to find each character's model.
        nlohmann::ordered_json index = nlohmann::ordered_json::object();
        // The index lists every character, also those --only leaves out. Insertion order is kept
        // by ordered_json, so the text follows the order of the recipes.
        for (const characters::CharacterRecipe& recipe : characters::CharacterRecipes())
            index[std::to_string(recipe.id)] = recipe.file;
        const std::string text = index.dump(2) + "\n";
        Emit(root / "models/characters/index.json", std::vector<uint8_t>(text.begin(), text.end()), totals);
    }
    if (wanted("models/characters/controller.json")) {
        const std::string controller = eng::WriteAnimatorController(characters::CharacterController());
        Emit(root / "models/characters/controller.json",
             std::vector<uint8_t>(controller.begin(), controller.end()), totals);
    }

    if (wanted("models/characters/skydive_controller.json")) {
        const std::string controller = eng::WriteAnimatorController(characters::SkydiveController());
        Emit(root / "models/characters/skydive_controller.json",
             std::vector<uint8_t>(controller.begin(), controller.end()), totals);
    }

    for (const scenery::SceneryRecipe& recipe : scenery::SceneryRecipes()) {
        const std::string relative = std::string("models/scenery/") + recipe.file;
        if (wanted(relative))
            EmitModel(root / relative, recipe.build(), totals);
    }
    if (wanted("models/scenery/index.json")) {
        const std::string index = scenery::SceneryIndexJson();
        Emit(root / "models/scenery/index.json", std::vector<uint8_t>(index.begin(), index.end()), totals);
    }
    for (const skydive::SkydiveRecipe& recipe : skydive::SkydiveRecipes()) {
        const std::string relative = std::string("models/skydive/") + recipe.file;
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

    // Icons (SVG) and the level editor's documents are sources as they stand.
    for (const auto& [folder, extension] : {std::pair{"icons", ".svg"}, std::pair{"levels", ".json"}}) {
        const fs::path sources = fs::path(FQ_CONTENT_DIR) / folder;
        // A folder that is absent is passed over without counting as a failure.
        if (!fs::exists(sources))
            continue;
        // Looks at the folder's own entries only, not into subfolders, so each copy lands directly
        // under icons/ or levels/.
        for (const auto& entry : fs::directory_iterator(sources)) {
            if (entry.path().extension() != extension)
                continue;
            const std::string relative = std::string(folder) + "/" + entry.path().filename().string();
            if (!wanted(relative))
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
            Emit(root / relative, bytes, totals);
        }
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
    // This constant is the whole path below the output folder, so it serves both the filter and
    // the target without a prefix.
    if (wanted(items::kBoardControllerFile)) {
        const std::string controller = eng::WriteAnimatorController(items::BoardController());
        Emit(root / items::kBoardControllerFile, std::vector<uint8_t>(controller.begin(), controller.end()),
             totals);
    }
    for (const items::ItemRecipe& recipe : items::ItemRecipes()) {
        const std::string relative = "models/items/" + recipe.file;
        if (wanted(relative))
            EmitModel(root / relative, recipe.build(), totals);
    }
    if (wanted("models/items/index.json")) {
        const std::string index = items::ItemIndexJson();
        Emit(root / "models/items/index.json", std::vector<uint8_t>(index.begin(), index.end()), totals);
    }

    EmitSounds(root, wanted, totals);
    // Tile recipes, too, carry their whole path below the output folder, unlike the other models,
    // which get their folder added here.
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
    // A failed asset does not stop the others, but a single one makes the exit code 1, so the
    // calling build can stop.
    return totals.failed == 0 ? 0 : 1;
}
