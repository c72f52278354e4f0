// fernquill-pictures: the item pictures that cards, rows and tiles show, drawn from the built
// models with the game's own renderer off screen.
//   fernquill-pictures --assets build/assets [--only characters] [--force]
// For every catalogue item with a model (the characters' index and the hoverboards, guns and
// parachutes of the items' index) it writes pictures/<group>/<id>.png: the model from three
// quarters, on a transparent background, fitted into a square. Characters also get
// <id>_head.png, their head and shoulders, for small round icons. A picture newer than its model
// and than this program is left alone, so a changed recipe re-renders only its own picture.

#include "engine/animation/clip_player.h"
#include "engine/core/image.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/io/file_io.h"
#include "engine/render/camera.h"
#include "engine/render/environment_settings.h"
#include "engine/scene/scene_manager.h"
#include "offscreen.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace eng;

// Pixels of a picture's side, and of the frame it is drawn in before it is cropped and shrunk
// (four times over, so edges come out smooth).
constexpr int kPictureSize = 256;
constexpr int kRenderSize = 1024;
// Share of the picture's side left clear round the item.
constexpr float kMargin = 0.06f;
// An item pixel is one at least this opaque (of 255) when the crop is measured.
constexpr int kSolid = 8;

// How one group is looked at: the camera's angle round the item and down onto it, in degrees,
// and for characters the clip and moment that poses them.
struct View {
    const char* group;
    float yaw;
    float pitch;
    const char* clip = nullptr;
    float clipSeconds = 0.0f;
};

constexpr View kViews[] = {
    {"characters", 205.0f, 8.0f, "Idle", 0.6f},
    {"hoverboards", 215.0f, 28.0f},
    {"guns", 245.0f, 12.0f},
    {"parachutes", 200.0f, 10.0f},
};

struct Job {
    const View* view;
    int id;
    std::string model;   // relative to the assets
    std::string picture; // relative to the assets, without ".png"
};

bool ReadJson(const fs::path& path, nlohmann::json& out) {
    std::string text;
    if (!eng::ReadFile(path, text).Ok())
        return false;
    out = nlohmann::json::parse(text, nullptr, false);
    return out.is_object();
}

// The items to draw, from the indexes the content build wrote.
std::vector<Job> FindJobs(const fs::path& assets, const std::string& only) {
    std::vector<Job> jobs;
    auto add = [&](const View& view, const nlohmann::json& entries, const std::string& folder) {
        if (!only.empty() && only != view.group)
            return;
        for (const auto& [key, value] : entries.items()) {
            if (!value.is_string())
                continue;
            char* end = nullptr;
            const long id = std::strtol(key.c_str(), &end, 10);
            if (end == key.c_str() || *end != '\0' || id < 0)
                continue;
            jobs.push_back({&view, static_cast<int>(id), folder + value.get<std::string>(),
                            fmt::format("pictures/{}/{:02}", view.group, id)});
        }
    };
    nlohmann::json cast, items;
    if (ReadJson(assets / "models/characters/index.json", cast))
        add(kViews[0], cast, "models/characters/");
    if (ReadJson(assets / "models/items/index.json", items))
        for (const View& view : kViews)
            if (items.contains(view.group) && items[view.group].is_object())
                add(view, items[view.group], "");
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.picture < b.picture; });
    return jobs;
}

fs::file_time_type WrittenAt(const fs::path& path) {
    std::error_code ec;
    const fs::file_time_type t = fs::last_write_time(path, ec);
    return ec ? fs::file_time_type::min() : t;
}

// The sun as the camera sees it: from over its left shoulder, so the item's face is lit and its
// right side falls into the violet shade.
constexpr Vec3 kSunFromCamera{0.45f, -0.75f, 0.5f};

// Stands the camera off so the item's bounding sphere fills the frame, and turns the sun with it.
void Aim(Object& camera, Environment& light, const Bounds& b, float fovDegrees, const View& view) {
    const Quat turn =
        tools::FrameBounds(camera, b, view.yaw, view.pitch, fovDegrees * 0.5f * kDegToRad, 0.05f, 1.02f);
    light.sunDirection = Normalized(turn * kSunFromCamera);
}

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x1, y1 one past the last
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
};

// The rectangle of the item's pixels; empty when nothing was drawn.
Box SolidBox(const Image& frame) {
    Box box{frame.width, frame.height, 0, 0};
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (frame.At(x, y)[3] >= kSolid) {
                box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x + 1);
                box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y + 1);
            }
    return box.x1 > box.x0 ? box : Box{};
}

// The middle column of the item's pixels in the rows [y0, y1): where a character's head is.
float SolidCentreX(const Image& frame, int y0, int y1) {
    double sum = 0.0, weight = 0.0;
    for (int y = std::max(0, y0); y < std::min(frame.height, y1); ++y)
        for (int x = 0; x < frame.width; ++x) {
            const double a = frame.At(x, y)[3];
            sum += a * x, weight += a;
        }
    return weight > 0.0 ? static_cast<float>(sum / weight) : frame.width * 0.5f;
}

// Draws the square of the frame with corner (x, y) and side `side` (frame pixels; it may reach
// past the frame, which is clear there) into a picture, averaging every frame pixel that falls in
// a picture pixel. The frame's colours are premultiplied (drawn over clear black), the picture's
// are not.
Image Shrink(const Image& frame, float x, float y, float side) {
    Image picture(kPictureSize, kPictureSize);
    const float step = side / kPictureSize;
    const int taps = std::max(1, static_cast<int>(std::ceil(step)));
    for (int py = 0; py < kPictureSize; ++py)
        for (int px = 0; px < kPictureSize; ++px) {
            double sum[4] = {0.0, 0.0, 0.0, 0.0};
            for (int j = 0; j < taps; ++j)
                for (int i = 0; i < taps; ++i) {
                    const int fx = static_cast<int>(std::floor(x + (px + (i + 0.5f) / taps) * step));
                    const int fy = static_cast<int>(std::floor(y + (py + (j + 0.5f) / taps) * step));
                    if (fx < 0 || fy < 0 || fx >= frame.width || fy >= frame.height)
                        continue;
                    const uint8_t* p = frame.At(fx, fy);
                    for (int c = 0; c < 4; ++c)
                        sum[c] += p[c];
                }
            uint8_t* out = picture.At(px, py);
            const double n = static_cast<double>(taps) * taps;
            const double alpha = sum[3] / n;
            if (alpha < 0.5)
                continue;
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<uint8_t>(std::clamp(std::lround(sum[c] / n * 255.0 / alpha), 0L, 255L));
            out[3] = static_cast<uint8_t>(std::lround(alpha));
        }
    return picture;
}

// The whole item, centred, its longer side filling the picture but for the margin.
Image WholePicture(const Image& frame, const Box& box) {
    const float side = static_cast<float>(std::max(box.Width(), box.Height())) / (1.0f - 2.0f * kMargin);
    return Shrink(frame, (box.x0 + box.x1) * 0.5f - side * 0.5f, (box.y0 + box.y1) * 0.5f - side * 0.5f,
                  side);
}

// The width of the item's pixels in the rows [y0, y1).
int SolidWidth(const Image& frame, int y0, int y1) {
    int x0 = frame.width, x1 = 0;
    for (int y = std::max(0, y0); y < std::min(frame.height, y1); ++y)
        for (int x = 0; x < frame.width; ++x)
            if (frame.At(x, y)[3] >= kSolid)
                x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
    return std::max(0, x1 - x0);
}

// A character's head and shoulders: the top of the figure, cut off at the chest (wider for a
// head wider than that).
Image HeadPicture(const Image& frame, const Box& box) {
    const int headRows = static_cast<int>(box.Height() * 0.3f);
    const float side =
        std::max(box.Height() * 0.5f, SolidWidth(frame, box.y0, box.y0 + headRows) / (1.0f - 2.0f * kMargin));
    const float top = box.y0 - side * kMargin;
    const float centre = SolidCentreX(frame, box.y0, box.y0 + headRows);
    return Shrink(frame, centre - side * 0.5f, top, side);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the item pictures from the built models"};
    std::string assets;
    std::string only;
    bool force = false;
    app.add_option("--assets", assets, "The built assets folder (models are read, pictures written)")
        ->required();
    app.add_option("--only", only, "Draw only this group: characters, hoverboards, guns or parachutes");
    app.add_flag("--force", force, "Draw every picture, also those that are up to date");
    CLI11_PARSE(app, argc, argv);

    const auto start = std::chrono::steady_clock::now();
    const fs::path root(assets);
    const std::vector<Job> jobs = FindJobs(root, only);
    if (jobs.empty()) {
        std::fprintf(stderr, "pictures: no items found in the indexes under %s\n", assets.c_str());
        return 1;
    }

    // A picture is stale when it is older than its model or than this program (a changed view).
    std::error_code ec;
    const fs::file_time_type program = WrittenAt(fs::read_symlink("/proc/self/exe", ec));
    std::vector<const Job*> stale;
    for (const Job& job : jobs) {
        const fs::file_time_type picture = WrittenAt(root / (job.picture + ".png"));
        bool old = force || picture < WrittenAt(root / job.model) || picture < program;
        if (job.view->clip) {
            const fs::file_time_type head = WrittenAt(root / (job.picture + "_head.png"));
            old = old || head < WrittenAt(root / job.model) || head < program;
        }
        if (old)
            stale.push_back(&job);
    }
    if (stale.empty()) {
        std::printf("pictures: %zu up to date\n", jobs.size());
        return 0;
    }

    EngineConfig config;
    if (!tools::UseOffscreenRenderer(config, "pictures: cannot draw off screen"))
        return 1;
    config.assetRoot = assets;
    Engine engine(std::move(config));
    engine.SetFrameSize(kRenderSize, kRenderSize);
    constexpr float kFov = 20.0f; // a long lens: little perspective, as a product shot
    engine.Scenes().Register("pictures", [](Scene& s) {
        s.CreateObject("environment").AddComponent<EnvironmentSettings>();
        CameraSettings settings;
        settings.fieldOfView = kFov;
        settings.nearClip = 0.05f;
        settings.farClip = 100.0f;
        settings.clearFlags = ClearFlags::SolidColor;
        settings.background = {0.0f, 0.0f, 0.0f, 0.0f};
        s.CreateObject("camera").AddComponent<Camera>(settings);
    });
    Scene& scene = *engine.Scenes().LoadNow("pictures");
    Object& camera = *scene.Find("camera");
    Environment& light = scene.Find("environment")->GetComponent<EnvironmentSettings>()->Settings();
    engine.time.timeScale = 0.0f; // clips are posed by hand

    int written = 0, failed = 0;
    for (const Job* job : stale) {
        const tools::ModelCopy model = tools::LoadCopy(engine, scene, job->model);
        if (!model.copy) {
            std::fprintf(stderr, "pictures: cannot load %s\n", job->model.c_str());
            ++failed;
            continue;
        }
        Object& copy = *model.copy;
        if (job->view->clip) {
            ClipPlayer& player = copy.AddComponent<ClipPlayer>();
            if (player.Play(job->view->clip)) {
                engine.Frame(0.0f);
                player.Evaluate(job->view->clipSeconds);
            }
        }
        engine.Frame(0.0f);
        Aim(camera, light, tools::WorldBoundsOf(copy), kFov, *job->view);
        engine.Frame(1.0f / 60.0f);
        const Image frame = engine.GetRenderer()->ReadPixels(0);
        const Box box = SolidBox(frame);
        tools::DropCopy(engine, scene, model);
        if (box.Width() == 0) {
            std::fprintf(stderr, "pictures: %s draws nothing\n", job->model.c_str());
            ++failed;
            continue;
        }
        fs::create_directories((root / job->picture).parent_path(), ec);
        bool ok = WritePng(WholePicture(frame, box), (root / (job->picture + ".png")).string());
        if (job->view->clip)
            ok = WritePng(HeadPicture(frame, box), (root / (job->picture + "_head.png")).string()) && ok;
        ok ? ++written : ++failed;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("pictures: %d drawn, %zu up to date, %d failed in %.2f s\n", written,
                jobs.size() - stale.size(), failed, seconds);
    return failed == 0 ? 0 : 1;
}
