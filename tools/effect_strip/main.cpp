// fernquill-effect-strip: plays particle effects and trails frame by frame into a filmstrip PNG,
// one row per effect, so that every effect can be looked at.
//   fernquill-effect-strip --out strip.png [--effect CoinSparkle ...] [--frames 8] [--step 0.06]
//                          [--cell 200x200]
// Prints which row shows what and how many particles each frame holds.

#include "effects/effects.h"
#include "engine/core/image.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/environment_settings.h"
#include "engine/scene/scene_manager.h"
#include "offscreen.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace eng;

// Copies one cell pixel by pixel, four channels each, with its top left corner at x0, y0. What
// would pass the sheet's right or bottom edge is cut off; the corner itself must not be negative.
void Blit(const Image& cell, Image& sheet, int x0, int y0) {
    for (int y = 0; y < cell.height && y0 + y < sheet.height; ++y)
        for (int x = 0; x < cell.width && x0 + x < sheet.width; ++x)
            std::copy_n(cell.At(x, y), 4, sheet.At(x0 + x, y0 + y));
}

// A trail is drawn behind an object swept along a rising curve across the view.
Vec3 TrailPath(float t) {
    // Takes t from 0 to 1: the path starts at (0, 0.4, -1.5) and ends near (-1.15, 1.0, 1.5),
    // swaying sideways as it climbs and moves forward.
    return {std::sin(t * 5.0f) * 1.2f, 0.4f + t * 0.6f, -1.5f + t * 3.0f};
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays effects into a filmstrip"};
    std::string out;
    std::vector<std::string> names;
    int frames = 8;
    float step = 0.06f;
    std::string cell = "200x200";
    app.add_option("--out", out, "PNG to write")->required();
    app.add_option("--effect", names, "Effects to play (default: all)");
    app.add_option("--frames", frames, "Frames per effect")->check(CLI::Range(1, 32));
    app.add_option("--step", step, "Seconds between frames")->check(CLI::Range(0.005f, 2.0f));
    app.add_option("--cell", cell, "Cell size WxH");
    CLI11_PARSE(app, argc, argv);
    int cellWidth = 0, cellHeight = 0;
    // Anything without two numbers, or with a side under 16 pixels, ends with code 2 before an
    // engine is made.
    if (std::sscanf(cell.c_str(), "%dx%d", &cellWidth, &cellHeight) != 2 || cellWidth < 16 ||
        cellHeight < 16) {
        std::fprintf(stderr, "effect-strip: bad --cell %s\n", cell.c_str());
        return 2;
    }
    // With no names given, the particle effects come first and the trails after them, which is
    // also the order of the rows.
    if (names.empty()) {
        for (const effects::ParticleEffect& e : effects::ParticleEffects())
            names.push_back(e.name);
        for (const effects::TrailEffect& e : effects::TrailEffects())
            names.push_back(e.name);
    }

    EngineConfig config;
    if (!tools::UseOffscreenRenderer(config, "effect-strip"))
        return 1;
    Engine engine(std::move(config));
    // The renderer's frame is exactly one cell, so each picture read back fits its place in the
    // sheet without scaling.
    engine.SetFrameSize(cellWidth, cellHeight);
    engine.Scenes().Register("strip", [](Scene& s) {
        s.CreateObject("environment").AddComponent<EnvironmentSettings>();
        CameraSettings settings;
        settings.fieldOfView = 40.0f;
        settings.clearFlags = ClearFlags::SolidColor;
        settings.background = {0.42f, 0.5f, 0.66f, 1.0f};
        Object& camera = s.CreateObject("camera");
        camera.AddComponent<Camera>(settings);
        // From behind and to the right, a little above: the runner's side of things.
        const Quat turn = EulerDegrees(18.0f, -50.0f, 0.0f);
        // The camera steps back 5.5 units along its own view direction from the point (0, 0.6, 0),
        // so that point stays in the middle of the picture whatever the turn is.
        camera.SetPositionAndRotation(Vec3{0, 0.6f, 0} - (turn * kForward) * 5.5f, turn);
    });
    Scene& scene = *engine.Scenes().LoadNow("strip");

    // Columns are frames and rows are names: 8 frames and 3 effects at 200x200 make a sheet of
    // 1600x600.
    Image sheet(frames * cellWidth, static_cast<int>(names.size()) * cellHeight);
    int failures = 0;
    for (size_t row = 0; row < names.size(); ++row) {
        const effects::ParticleEffect* particle = effects::FindParticleEffect(names[row]);
        // Trails are searched only when no particle effect has the name, so a name found in both
        // lists plays as particles.
        const effects::TrailEffect* trail = particle ? nullptr : effects::FindTrailEffect(names[row]);
        if (!particle && !trail) {
            std::fprintf(stderr, "effect-strip: no effect %s\n", names[row].c_str());
            // An unknown name keeps its row but nothing is drawn there. The other rows go on and
            // the sheet is still written, while the exit code becomes 1.
            ++failures;
            continue;
        }
        Object& holder = scene.CreateObject(names[row]);
        ParticleSystem* system = nullptr;
        if (particle) {
            system = &holder.AddComponent<ParticleSystem>(particle->settings());
        } else {
            // The holder is put at the start of the path before the trail is added, so the trail
            // does not begin at the place where the object was created.
            holder.SetPosition(TrailPath(0));
            holder.AddComponent<TrailRenderer>(trail->settings());
        }
        std::printf("%2zu  %s:", row, names[row].c_str());
        // Splits a step into equal parts of at most about 0.02 s, so a wide spacing between
        // pictures does not make the simulation coarse: 0.05 gives 3 parts of 0.0167 s, and 0.005
        // gives 1.
        const int substeps = std::max(1, static_cast<int>(std::ceil(step / 0.02f)));
        float elapsed = 0.0f;
        for (int f = 0; f < frames; ++f) {
            // The first frame shows the effect one step in.
            for (int k = 0; k < substeps; ++k) {
                elapsed += step / static_cast<float>(substeps);
                // The sweep is spread over the whole row: with 8 frames of 0.06 s, 0.24 s is
                // halfway, t = 0.5. The cap at 1 absorbs rounding in the summed time. Moving comes
                // before the engine's frame, so that frame already sees the new place.
                if (trail)
                    holder.SetPosition(
                        TrailPath(std::min(elapsed / (step * static_cast<float>(frames)), 1.0f)));
                engine.Frame(step / static_cast<float>(substeps));
            }
            Blit(engine.GetRenderer()->ReadPixels(0), sheet, f * cellWidth,
                 static_cast<int>(row) * cellHeight);
            if (system)
                std::printf(" %zu", system->ParticleCount());
        }
        std::printf("\n");
        scene.Destroy(holder);
        // A frame of no length runs between removing this holder and creating the next one,
        // without moving any effect on in time.
        engine.Frame(0.0f);
    }
    if (!WritePng(sheet, out))
        return 1;
    std::printf("wrote %s (%dx%d)\n", out.c_str(), sheet.width, sheet.height);
    // Reached only once the PNG is written, so code 1 here means a picture exists but some names
    // were unknown.
    return failures == 0 ? 0 : 1;
}
