// fernquill-contact-sheet: draws models side by side, or one model through a clip, into a PNG,
// so that every model and every clip can be looked at.
//   fernquill-contact-sheet --assets build/assets --out sheet.png [--prefix models/characters]
//                           [--cell 240x300] [--columns 5] [--yaw 200] [--pitch 14]
//   fernquill-contact-sheet --assets build/assets --out strip.png --model models/characters/chad.glb
//                           --clip Run [--frames 8]
//   fernquill-contact-sheet --assets build/assets --out run.png --track a.glb,b.glb,c.glb
//                           [--runner 0,-12] [--cell 540x960]
//     lays track tiles one after another along +z and looks down the track from behind and
//     above the runner's place, as the run's camera does.
// Prints which cell shows what.

#include "engine/animation/clip_player.h"
#include "engine/core/image.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/render/camera.h"
#include "engine/render/environment_settings.h"
#include "engine/scene/scene_manager.h"
#include "offscreen.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace eng;

// A non-empty track takes precedence and ignores the model, prefix and clip. Otherwise model
// replaces the search under prefix, and clip switches from one cell per model to one cell per
// frame.
struct Options {
    std::string assets;
    std::string out;
    std::string prefix = "models";
    std::string model;
    std::string clip;
    int frames = 8;
    int cellWidth = 240;
    int cellHeight = 300;
    int columns = 5;
    float yaw = 200.0f;           // degrees the camera stands round from the model's front
    float pitch = 14.0f;          // degrees the camera looks down
    std::string track;            // comma-separated tiles for the view down the track
    std::string runner = "0,-12"; // x and z of the runner's place on the first tile, metres
    std::string eye;              // x,y,z,pitch,yaw,fov of a camera of its own (the menus' view)
};

constexpr float kTileLength = 39.99f; // metres between consecutive track tiles

// Drops empty parts, so "a,,b" gives a and b, and empty text gives an empty list. At the last part
// find returns npos, which min turns into the text's length; start then passes the end and stops
// the loop.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(',', start), text.size());
        if (end > start)
            out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The height the next tile starts at: the downhill pieces end lower than they begin.
float DropAfter(const std::string& file) {
    // Goes by the file name alone. The caller adds the results up, so two such pieces in a row put
    // the tile after them at -20.
    if (file.find("megaRampHill") != std::string::npos || file.find("megaRampEnd") != std::string::npos)
        return -10.0f;
    return 0.0f;
}

// Stands the camera off so the box fills the cell, a little from above.
void Frame(Object& camera, const Bounds& b, float yaw, float pitch, float aspect) {
    // Must equal the camera's fieldOfView set in main, or the box will not fill the cell as
    // intended.
    const float fov = 30.0f * kDegToRad;
    // In a cell narrower than it is high the width is the tighter limit, so the half angle shrinks
    // with it: 240x300 has an aspect of 0.8, which gives 12 degrees instead of 15. Wide cells keep
    // the full angle.
    const float fit = std::min(1.0f, aspect);
    tools::FrameBounds(camera, b, yaw, pitch, fov * 0.5f * fit, 0.1f, 1.05f);
}

// Copies four bytes per pixel and stops at the sheet's right and bottom edges. x0 and y0 must not
// be negative, as nothing checks the left and top.
void Blit(const Image& cell, Image& sheet, int x0, int y0) {
    for (int y = 0; y < cell.height && y0 + y < sheet.height; ++y)
        for (int x = 0; x < cell.width && x0 + x < sheet.width; ++x)
            std::copy_n(cell.At(x, y), 4, sheet.At(x0 + x, y0 + y));
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App app{"Draws models or a clip into one picture"};
    app.add_option("--assets", o.assets, "The built assets folder")->required();
    app.add_option("--out", o.out, "PNG to write")->required();
    app.add_option("--prefix", o.prefix, "Draw every .glb under this folder of the assets");
    app.add_option("--model", o.model, "Draw one model through a clip");
    app.add_option("--clip", o.clip, "The clip to draw");
    app.add_option("--frames", o.frames, "Frames of the clip")->check(CLI::Range(1, 64));
    app.add_option("--columns", o.columns, "Cells in a row")->check(CLI::Range(1, 32));
    app.add_option("--yaw", o.yaw, "Camera angle round the model, degrees");
    app.add_option("--pitch", o.pitch, "Camera angle down onto the model, degrees")
        ->check(CLI::Range(-89.0f, 89.0f));
    app.add_option("--track", o.track, "Tiles to lay one after another, comma-separated");
    app.add_option("--runner", o.runner, "The runner's x,z on the first tile");
    app.add_option("--eye", o.eye, "Track view from x,y,z,pitch,yaw,fov instead of behind the runner");
    // The option is bound to this variable, so it must exist until parsing has filled it; the two
    // numbers are only taken out afterwards.
    std::string cell = "240x300";
    app.add_option("--cell", cell, "Cell size WxH");
    // Returns from main by itself on bad arguments or --help.
    CLI11_PARSE(app, argc, argv);
    // sscanf counts the numbers it could read, so "240" alone yields 1 and is refused. Bad values
    // found here exit with 2, failures to load or write with 1.
    if (std::sscanf(cell.c_str(), "%dx%d", &o.cellWidth, &o.cellHeight) != 2 || o.cellWidth < 16 ||
        o.cellHeight < 16) {
        std::fprintf(stderr, "contact-sheet: bad --cell %s\n", cell.c_str());
        return 2;
    }

    EngineConfig config;
    // The renderer and the asset root have to be set before the engine is built, because the
    // configuration is moved into it.
    if (!tools::UseOffscreenRenderer(config, "contact-sheet"))
        return 1;
    config.assetRoot = o.assets;
    Engine engine(std::move(config));
    // The frame is the size of one cell, so a picture read back fills exactly one place on the
    // sheet.
    engine.SetFrameSize(o.cellWidth, o.cellHeight);
    engine.Scenes().Register("sheet", [](Scene& s) {
        s.CreateObject("environment").AddComponent<EnvironmentSettings>();
        CameraSettings settings;
        settings.fieldOfView = 30.0f;
        settings.clearFlags = ClearFlags::SolidColor;
        // Times 255 and rounded, this is 204, 219, 245, the colour the empty cells of the sheet
        // are filled with further down. Change both together.
        settings.background = {0.80f, 0.86f, 0.96f, 1.0f};
        s.CreateObject("camera").AddComponent<Camera>(settings);
    });
    Scene& scene = *engine.Scenes().LoadNow("sheet");
    Object& camera = *scene.Find("camera");
    const float aspect = static_cast<float>(o.cellWidth) / static_cast<float>(o.cellHeight);

    if (!o.track.empty()) {
        const std::vector<std::string> tiles = SplitList(o.track);
        float x = 0.0f, z = -12.0f;
        // What cannot be read keeps its default: "3" sets x to 3 and leaves z at -12.
        std::sscanf(o.runner.c_str(), "%f,%f", &x, &z);
        float y = 0.0f;
        std::vector<ModelAsset*> loaded;
        for (size_t i = 0; i < tiles.size(); ++i) {
            ModelAsset* asset = engine.Assets().Load({tiles[i], ""});
            if (!asset) {
                std::fprintf(stderr, "contact-sheet: cannot load %s\n", tiles[i].c_str());
                return 1;
            }
            Object& copy = engine.Assets().Instantiate(*asset, scene);
            // y holds the drops of the tiles before this one, so it is used first and lowered
            // afterwards. The third tile stands at z = 79.98.
            copy.SetPosition({0.0f, y, kTileLength * static_cast<float>(i)});
            y += DropAfter(tiles[i]);
            loaded.push_back(asset);
        }
        // Position, pitch, yaw and field of view. By default the camera stands 2.7 up and 4.2
        // behind the runner, so a runner at z = -12 puts it at -16.2.
        float eye[6] = {x, 2.7f, z - 4.2f, 13.0f, 0.0f, 62.0f};
        // All six numbers are required; a shorter list would otherwise mix the user's values with
        // the defaults.
        if (!o.eye.empty() && std::sscanf(o.eye.c_str(), "%f,%f,%f,%f,%f,%f", &eye[0], &eye[1], &eye[2],
                                          &eye[3], &eye[4], &eye[5]) != 6) {
            std::fprintf(stderr, "contact-sheet: bad --eye %s\n", o.eye.c_str());
            return 2;
        }
        camera.GetComponent<Camera>()->Settings().fieldOfView = eye[5];
        camera.GetComponent<Camera>()->Settings().clearFlags = ClearFlags::Sky;
        const Quat look = EulerDegrees(eye[3], eye[4], 0.0f);
        camera.SetPosition({eye[0], eye[1], eye[2]});
        camera.SetRotation(look);
        // The picture and the statistics come from this frame, so the tiles and the camera must be
        // in place before it.
        engine.Frame(1.0f / 60.0f);
        Image picture = engine.GetRenderer()->ReadPixels(0);
        std::printf("track of %zu tiles: %d triangles, %d draws\n", tiles.size(),
                    engine.GetRenderer()->Stats().triangles, engine.GetRenderer()->Stats().drawCalls);
        if (!WritePng(picture, o.out))
            return 1;
        std::printf("wrote %s (%dx%d)\n", o.out.c_str(), picture.width, picture.height);
        return 0;
    }

    std::vector<std::string> models;
    if (!o.model.empty()) {
        models.push_back(o.model);
    } else {
        const fs::path root = fs::path(o.assets) / o.prefix;
        // A missing folder leaves the list empty and ends in the message below, where the iterator
        // would throw. Paths are stored relative to the assets folder, which is the engine's asset
        // root.
        if (fs::exists(root))
            for (const auto& entry : fs::recursive_directory_iterator(root))
                if (entry.path().extension() == ".glb")
                    models.push_back(fs::relative(entry.path(), o.assets).string());
        // Directory iteration has no fixed order; sorting keeps a model in the same cell from run
        // to run.
        std::sort(models.begin(), models.end());
    }
    // Also protects the arithmetic below: with no models there would be no columns to divide by.
    if (models.empty()) {
        std::fprintf(stderr, "contact-sheet: no models under %s/%s\n", o.assets.c_str(), o.prefix.c_str());
        return 1;
    }
    const int cells = o.clip.empty() ? static_cast<int>(models.size()) : o.frames;
    // Fewer cells than columns narrow the sheet. The row count rounds up: 12 cells in 5 columns
    // give (12 + 4) / 5 = 3 rows, the last with two cells.
    const int columns = std::min(o.columns, cells);
    const int rows = (cells + columns - 1) / columns;
    Image sheet(columns * o.cellWidth, rows * o.cellHeight);
    for (size_t i = 0; i < sheet.pixels.size(); i += 4) { // empty cells in the background's colour
        sheet.pixels[i] = 204, sheet.pixels[i + 1] = 219, sheet.pixels[i + 2] = 245,
        sheet.pixels[i + 3] = 255;
    }

    // Draws the scene as it stands and copies it to the cell, row by row: with 5 columns of
    // 240x300, index 7 goes to column 2 of row 1, at pixel (480, 300).
    auto render = [&](int index) {
        engine.Frame(1.0f / 60.0f);
        Blit(engine.GetRenderer()->ReadPixels(0), sheet, (index % columns) * o.cellWidth,
             (index / columns) * o.cellHeight);
    };

    int failures = 0;
    if (o.clip.empty()) {
        for (size_t i = 0; i < models.size(); ++i) {
            const tools::ModelCopy model = tools::LoadCopy(engine, scene, models[i]);
            // A model that fails to load leaves its cell in the background colour, so the others
            // keep their numbers. The sheet is still written, but the exit code becomes 1.
            if (!model.copy) {
                ++failures;
                continue;
            }
            Frame(camera, tools::WorldBoundsOf(*model.copy), o.yaw, o.pitch, aspect);
            render(static_cast<int>(i));
            std::printf("%2zu  %s  (%d triangles)\n", i, models[i].c_str(),
                        engine.GetRenderer()->Stats().triangles);
            // Removed before the next model is loaded, or the two would be drawn on top of each
            // other.
            tools::DropCopy(engine, scene, model);
        }
    } else {
        // Only the first model is used, so --clip without --model animates the first one in sorted
        // order.
        const tools::ModelCopy model = tools::LoadCopy(engine, scene, models[0]);
        if (!model.copy)
            return 1;
        Object& copy = *model.copy;
        ClipPlayer& player = copy.AddComponent<ClipPlayer>();
        if (!player.Play(o.clip)) {
            std::fprintf(stderr, "contact-sheet: %s has no clip %s\n", models[0].c_str(), o.clip.c_str());
            return 1;
        }
        const auto clip = model.asset->Clips().Find(o.clip);
        const float length = clip ? clip->length : 1.0f;
        // With time stopped, the frames drawn by render don't move the clip on; otherwise each
        // would add its own 1/60 s to the step.
        engine.time.timeScale = 0.0f; // the strip steps the clip itself
        engine.Frame(0.0f);
        // The camera is placed once and then left alone, so movement within the clip shows from
        // cell to cell.
        Frame(camera, tools::WorldBoundsOf(copy), o.yaw, o.pitch, aspect);
        // Divides by the number of frames and not by one less, so the clip's end is not drawn: 1.6
        // s in 8 frames steps by 0.2 s and stops at 1.4 s. In a looping clip the end would repeat
        // the first cell.
        const float step = length / static_cast<float>(o.frames);
        for (int f = 0; f < o.frames; ++f) {
            // Evaluate takes the time to advance, not a position, so the first cell advances by
            // nothing and the others by one step each.
            player.Evaluate(f == 0 ? 0.0f : step);
            render(f);
            std::printf("%2d  %s at %.2f s\n", f, o.clip.c_str(),
                        length * static_cast<float>(f) / static_cast<float>(o.frames));
        }
    }
    if (!WritePng(sheet, o.out))
        return 1;
    std::printf("wrote %s (%dx%d)\n", o.out.c_str(), sheet.width, sheet.height);
    return failures == 0 ? 0 : 1;
}
