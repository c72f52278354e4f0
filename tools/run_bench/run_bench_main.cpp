// fernquill-run-bench: the real game, headless or drawn off screen, with the bot playing for a
// stretch of game time at a fixed frame rate. It prints one JSON line: how much faster than real
// time the game ran; the frames' simulation and whole-frame times (median, 99th percentile and
// worst) after a warm-up; the most draw calls and triangles of a frame; how long the first frame
// took to come; resident memory and object counts after the warm-up and at the end; the themes
// the runs went through, the segments they met in order (with the game second each came) and the
// game seconds spent in the sky dive; how many runs the bot started, the farthest it got, how long
// each ended run lasted, how long the one still going at the end had lasted, and the median
// length; and every error the game logged. It ends non-zero when the game logged an error or the
// bot never ran, so the long soak can stand in CI or by hand. With --lapse the bot looks away now
// and then, so that a long soak also goes through deaths, revives and new runs. With --counts it writes what
// lives now and then (objects by name and holder, behaviours by type, the asset pools, the heap),
// to find what grows; with --drawn-by, what the frame with the most triangles showed.
// tools/scripts/benchmark.sh runs the whole set.

#include "app/application.h"
#include "app/frame_stats.h"
#include "app/game_probe.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_rules.h"
#include "engine/render/frustum.h"
#include "engine/render/instanced_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "services/pools/wf_pooling_manager.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <system_error>
#include <typeinfo>
#include <unistd.h>
#include <vector>

namespace {

using nlohmann::json;

// How long a lapse of the bot lasts: enough for a runner left alone to meet something.
constexpr double kLapseSeconds = 6.0;

std::string DefaultAssetRoot() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "assets").string();
}

// A fresh data folder of its own, removed at the end.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fernquill-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
};

// Frame times in 0.01 ms steps up to a second, so that an hour of frames costs no memory.
class TimeHistogram {
public:
    void Add(double ms) {
        const double step = std::clamp(ms * 100.0, 0.0, static_cast<double>(kBuckets - 1));
        ++counts_[static_cast<size_t>(step)];
        ++total_;
        worst_ = std::max(worst_, ms);
    }
    // Nearest rank, as the driver's `stats` reports them.
    double Percentile(double p) const {
        if (total_ == 0)
            return 0.0;
        const uint64_t rank =
            std::max<uint64_t>(1, static_cast<uint64_t>(std::ceil(p * static_cast<double>(total_))));
        uint64_t seen = 0;
        for (size_t i = 0; i < counts_.size(); ++i) {
            seen += counts_[i];
            if (seen >= rank)
                return static_cast<double>(i + 1) / 100.0; // the bucket's upper edge
        }
        return worst_;
    }
    json Report() const { return json{{"p50", Percentile(0.5)}, {"p99", Percentile(0.99)}, {"max", worst_}}; }

private:
    static constexpr size_t kBuckets = 100000;
    std::vector<uint64_t> counts_ = std::vector<uint64_t>(kBuckets, 0);
    uint64_t total_ = 0;
    double worst_ = 0.0;
};

size_t SceneObjects(fq::Application& app) {
    size_t objects = 0;
    for (eng::Scene* scene : app.Engine().Scenes().All())
        objects += scene->ObjectCount();
    return objects;
}

// A behaviour's type as written in the code.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

// An object's name without the numbers some names carry, so that like objects count together.
std::string Kind(const std::string& name) {
    std::string out;
    for (char c : name)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            out += c;
    return out;
}

// Counts `object` and everything under it; returns how many objects that was.
int CountUnder(const eng::Object& object, const std::string& scene, std::map<std::string, int>& objects,
               std::map<std::string, int>& behaviours) {
    ++objects[scene + ": " + Kind(object.Name())];
    for (size_t i = 0; i < object.BehaviourCount(); ++i)
        if (const eng::Behaviour* b = object.BehaviourAt(i))
            ++behaviours[TypeName(typeid(*b))];
    int n = 1;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        n += CountUnder(*object.Child(i), scene, objects, behaviours);
    return n;
}

// What lives now: the scenes' objects by scene and name, their behaviours by type, and the
// tracked things that are neither (models, things held outside any scene).
json Census(fq::Application& app, double gameSecond) {
    std::map<std::string, int> objects, behaviours, holders;
    size_t objectTotal = 0, behaviourTotal = 0;
    for (eng::Scene* scene : app.Engine().Scenes().All())
        for (size_t i = 0; i < scene->RootCount(); ++i) {
            // The objects under each child of a root, by the child's name: where they are kept.
            const eng::Object& root = *scene->Root(i);
            ++objects[scene->Name() + ": " + Kind(root.Name())];
            for (size_t b = 0; b < root.BehaviourCount(); ++b)
                if (const eng::Behaviour* behaviour = root.BehaviourAt(b))
                    ++behaviours[TypeName(typeid(*behaviour))];
            for (size_t c = 0; c < root.ChildCount(); ++c) {
                const eng::Object& child = *root.Child(c);
                holders[scene->Name() + ": " + Kind(root.Name()) + "/" + Kind(child.Name())] +=
                    CountUnder(child, scene->Name(), objects, behaviours);
            }
        }
    for (const auto& [name, n] : objects)
        objectTotal += static_cast<size_t>(n);
    for (const auto& [name, n] : behaviours)
        behaviourTotal += static_cast<size_t>(n);
    // The asset pools: copies kept and copies lent out, by pool.
    json pools = json::object();
    if (const fq::WFPoolingManager* manager = fq::WFPoolingManager::Manager())
        for (size_t i = 0; i < manager->PoolCount(); ++i)
            if (const fq::WFPoolingManager::Pool* pool = manager->PoolAt(i)) {
                int lent = 0;
                for (const auto& handle : pool->ObjectList())
                    if (handle->ActiveInScene() !=
                        fq::WFPoolingManager::PooledObject::ActivationStage::InActive)
                        ++lent;
                pools[pool->Name()] = json::array({pool->ObjectList().size(), lent});
            }
    const size_t tracked = eng::slots::LiveCount();
    return json{{"second", gameSecond},
                {"rssMb", fq::ResidentMegabytes()},
                // The heap in use and the heap taken from the system, which resident memory follows.
                {"heapUsedMb", static_cast<double>(mallinfo2().uordblks) / 1048576.0},
                {"heapMb", static_cast<double>(mallinfo2().arena + mallinfo2().hblkhd) / 1048576.0},
                {"tracked", tracked},
                {"objects", objectTotal},
                {"behaviours", behaviourTotal},
                {"otherTracked",
                 static_cast<long long>(tracked) - static_cast<long long>(objectTotal + behaviourTotal)},
                {"objectsByName", objects},
                {"objectsByHolder", holders},
                {"pools", pools},
                {"behavioursByType", behaviours}};
}

// The name of the thing a renderer belongs to: the child of a root it is under (a pooled copy,
// a holder), with the root's name.
// A pooled copy is named by its pool's asset.
std::string HolderOf(const eng::Object& object) {
    const eng::Object* at = &object;
    while (at->Parent() && at->Parent()->Parent())
        at = at->Parent();
    if (const fq::WFPoolingManager* manager = fq::WFPoolingManager::Manager())
        for (size_t i = 0; i < manager->PoolCount(); ++i)
            for (const auto& handle : manager->PoolAt(i)->ObjectList())
                if (handle->Object() == at)
                    return manager->PoolAt(i)->Name();
    return at->Parent() ? at->Parent()->Name() + "/" + at->Name() : at->Name();
}

// What the cameras that draw to the screen see now, as the renderer would count it: triangles by
// camera and by what each mesh belongs to, with the farthest such mesh from the camera.
json DrawnBy(fq::Application& app) {
    std::vector<eng::Camera*> cameras;
    std::vector<eng::MeshRenderer*> meshes;
    std::vector<eng::InstancedRenderer*> instanced;
    for (eng::Scene* scene : app.Engine().Scenes().All()) {
        scene->FindComponents(cameras);
        scene->FindComponents(meshes);
        scene->FindComponents(instanced);
    }
    json out = json::object();
    for (const eng::Camera* camera : cameras) {
        if (!camera->IsActiveAndEnabled() || camera->Settings().target != 0)
            continue;
        const eng::CameraView view = camera->MakeView();
        const eng::Frustum frustum = eng::Frustum::FromMatrix(view.projection * view.view);
        struct Share {
            int triangles = 0, draws = 0;
            float farthest = 0.0f;
        };
        std::map<std::string, Share> by;
        int total = 0;
        for (const eng::MeshRenderer* m : meshes) {
            if (!m->IsActiveAndEnabled() || !m->Mesh() ||
                !eng::LayerVisible(camera->Settings().layerMask, m->GetObject().Layer()))
                continue;
            const eng::Bounds box = m->WorldBounds();
            if (!frustum.Intersects(box))
                continue;
            Share& share =
                by[HolderOf(m->GetObject()) + " | " + m->GetObject().Name() + " | " + m->Mesh()->Name()];
            share.triangles += m->Mesh()->TriangleCount();
            share.draws += 1;
            share.farthest = std::max(share.farthest, glm::length(m->GetObject().Position() - view.position));
            total += m->Mesh()->TriangleCount();
        }
        for (eng::InstancedRenderer* r : instanced) {
            if (!r->IsActiveAndEnabled() || !r->Mesh() ||
                !eng::LayerVisible(camera->Settings().layerMask, r->GetObject().Layer()))
                continue;
            eng::SceneView scratch;
            r->Collect(frustum, scratch);
            for (const eng::InstancedDraw& draw : scratch.instanced) {
                Share& share = by[HolderOf(r->GetObject()) + " | " + r->Mesh()->Name() + " (instanced)"];
                const int n = r->Mesh()->TriangleCount() * static_cast<int>(draw.worlds.size());
                share.triangles += n;
                share.draws += 1;
                total += n;
            }
        }
        json rows = json::array();
        for (const auto& [name, share] : by)
            rows.push_back(json::array({share.triangles, share.draws, share.farthest, name}));
        std::sort(rows.begin(), rows.end(), [](const json& a, const json& b) { return a[0] > b[0]; });
        out[camera->GetObject().Name()] = json{{"triangles", total}, {"by", rows}};
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    fq::AppOptions options;
    options.display = fq::Display::None;
    options.silent = true;
    options.seed = 1;
    double seconds = 120.0;
    double warmup = 10.0;
    bool render = false;
    std::string size = "540x960";
    CLI::App cli{"The game, headless, with the bot playing"};
    cli.add_option("--seconds", seconds, "Game seconds to play")->check(CLI::Range(1.0, 86400.0));
    cli.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(1, 240));
    cli.add_option("--seed", options.seed, "Seed of the game's chance");
    cli.add_option("--assets", options.assetRoot, "Folder of the built assets");
    cli.add_option("--levels", options.levelsDir, "Folder of level files");
    cli.add_option("--prefs", options.prefsFile, "Flat JSON of saved keys, written before start");
    cli.add_option("--remote", options.remoteFile, "Flat JSON of remote-configuration texts");
    cli.add_flag("--render", render, "Draw off screen (the software rasteriser where there is no GPU)");
    cli.add_option("--size", size, "Frame size WxH when drawn");
    cli.add_option("--warmup", warmup, "Game seconds before frame times and memory are measured")
        ->check(CLI::Range(0.0, 3600.0));
    double lapse = 0.0;
    cli.add_option("--lapse", lapse,
                   "Every this many game seconds the bot looks away for a few seconds, so that runs end in "
                   "deaths, revives and new runs (0: never)")
        ->check(CLI::Range(0.0, 86400.0));
    std::string countsFile;
    double countsEvery = 0.0;
    std::string drawnFile;
    cli.add_option("--drawn-by", drawnFile,
                   "When drawn, write to this file what the frame with the most triangles showed (by camera "
                   "and by what each mesh belongs to), with the game second and the segment");
    cli.add_option("--counts", countsFile,
                   "Write what lives (objects by name, behaviours by type) to this file as JSON lines, "
                   "after the warm-up and at the end");
    cli.add_option("--counts-every", countsEvery, "With --counts, also every this many game seconds")
        ->check(CLI::Range(0.0, 86400.0));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "fernquill-run-bench: %s\n", e.what());
        return 2;
    }
    if (options.assetRoot.empty())
        options.assetRoot = DefaultAssetRoot();
    if (render) {
        options.display = fq::Display::Offscreen;
        if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width <= 0 ||
            options.height <= 0) {
            std::fprintf(stderr, "fernquill-run-bench: --size takes WxH\n");
            return 2;
        }
    }
    ScratchFolder data;
    if (data.path.empty()) {
        std::fprintf(stderr, "fernquill-run-bench: no scratch folder\n");
        return 2;
    }
    options.dataDir = data.path.string();

    std::vector<std::string> errors;
    const eng::Subscription listener = eng::Log::Written().Subscribe([&errors](const eng::LogMessage& m) {
        if (m.level == eng::LogLevel::Error || m.level == eng::LogLevel::Exception)
            errors.push_back(m.text);
    });
    std::string error;
    const auto created = std::chrono::steady_clock::now();
    std::unique_ptr<fq::Application> app = fq::Application::Create(options, error);
    if (!app) {
        std::fprintf(stderr, "fernquill-run-bench: %s\n", error.c_str());
        return 2;
    }

    const float step = 1.0f / static_cast<float>(options.fps);
    const int frames = static_cast<int>(seconds * options.fps);
    fq::GameProbe& probe = app->Probe();
    bool botOn = false;
    int runs = 0;
    double farthest = 0.0, lastDistance = -1.0;
    // The game seconds of each run that ended, from its start to the end of its death.
    std::vector<double> runSeconds;
    double runStarted = -1.0;
    double firstFrameMs = 0.0;
    const int warmupFrames = std::min(frames - 1, static_cast<int>(warmup * options.fps));
    TimeHistogram simMs, frameMs, diveFrameMs;
    int mostDrawCalls = 0, mostTriangles = 0;
    json atWarmup = json::object();
    std::set<std::string> themes;
    // The segments the runner ran through, in order, each with the game second it came.
    json segmentsMet = json::array();
    std::string lastSegment;
    int diveFrames = 0;
    std::ofstream counts;
    if (!countsFile.empty()) {
        counts.open(countsFile);
        if (!counts) {
            std::fprintf(stderr, "fernquill-run-bench: can't write %s\n", countsFile.c_str());
            return 2;
        }
    }
    const int countsPeriod = countsEvery > 0.0 ? std::max(1, static_cast<int>(countsEvery * options.fps)) : 0;
    const auto started = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        if (!app->Frame(step))
            break;
        fq::FrameStats& stats = app->Stats();
        if (frame == 0)
            firstFrameMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - created).count();
        if (frame == warmupFrames)
            atWarmup = json{{"rssMb", fq::ResidentMegabytes()},
                            {"objects", SceneObjects(*app)},
                            {"tracked", eng::slots::LiveCount()}};
        if (counts.is_open() &&
            (frame == warmupFrames || (countsPeriod > 0 && (frame + 1) % countsPeriod == 0)))
            counts << Census(*app, static_cast<double>(frame + 1) * step).dump() << '\n';
        const double lastFrameMs = stats.LastFrameMs();
        if (frame >= warmupFrames) {
            simMs.Add(stats.LastSimMs());
            frameMs.Add(lastFrameMs);
            mostDrawCalls = std::max(mostDrawCalls, stats.LastDrawCalls());
            if (stats.LastTriangles() > mostTriangles && !drawnFile.empty()) {
                json what{{"second", static_cast<double>(frame + 1) * step},
                          {"triangles", stats.LastTriangles()},
                          {"drawCalls", stats.LastDrawCalls()},
                          {"cameras", DrawnBy(*app)}};
                if (probe.run)
                    what["run"] = probe.run();
                std::ofstream(drawnFile) << what.dump(1) << '\n';
            }
            mostTriangles = std::max(mostTriangles, stats.LastTriangles());
        }
        stats.Reset(); // the histograms above keep what is needed, in fixed memory
        if (!botOn && probe.bot && probe.run) {
            probe.bot(true);
            botOn = true;
        }
        // A lapse: the bot is off for its first seconds, and the runner meets what comes.
        if (botOn && lapse > 0.0) {
            const int period = std::max(1, static_cast<int>(lapse * options.fps));
            const int at = frame % period;
            if (frame >= period && (at == 0 || at == static_cast<int>(kLapseSeconds * options.fps)))
                probe.bot(at != 0);
        }
        if (botOn && frame % std::max(1, options.fps / 10) == 0) {
            const json run = probe.run();
            const double now = static_cast<double>(frame) * step;
            if (run.is_object() && run.contains("state")) {
                const bool playing = run["state"] == "Playing";
                if (playing && run.contains("segment") && run["segment"].is_string() &&
                    !run["segment"].get<std::string>().empty() && run["segment"] != lastSegment) {
                    lastSegment = run["segment"].get<std::string>();
                    segmentsMet.push_back(json::array({now, lastSegment}));
                }
                if (playing && runStarted < 0.0)
                    runStarted = now;
                else if (!playing && runStarted >= 0.0) {
                    runSeconds.push_back(now - runStarted);
                    runStarted = -1.0;
                }
            }
        }
        if (probe.dive) {
            const json dive = probe.dive();
            if (dive.is_object()) {
                ++diveFrames;
                if (frame >= warmupFrames)
                    diveFrameMs.Add(lastFrameMs);
            }
        }
        if (botOn && frame % options.fps == 0) {
            const json run = probe.run();
            if (run.is_object() && run.contains("theme") && run["theme"].is_string() &&
                run["state"] == "Playing")
                themes.insert(run["theme"].get<std::string>());
            if (run.is_object() && run.contains("distance")) {
                const double distance = run["distance"].get<double>();
                if (distance < lastDistance || (lastDistance < 0.0 && distance >= 0.0))
                    ++runs;
                lastDistance = distance;
                farthest = std::max(farthest, distance);
            }
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const json atEnd{{"rssMb", fq::ResidentMegabytes()},
                     {"objects", SceneObjects(*app)},
                     {"tracked", eng::slots::LiveCount()}};
    if (counts.is_open())
        counts << Census(*app, seconds).dump() << '\n';
    app->Quit();
    // The median counts the run still going at the end as at least as long as it got.
    std::vector<double> lengths = runSeconds;
    if (runStarted >= 0.0)
        lengths.push_back(seconds - runStarted);
    std::sort(lengths.begin(), lengths.end());
    const double median = lengths.empty() ? 0.0
                          : lengths.size() % 2 == 1
                              ? lengths[lengths.size() / 2]
                              : (lengths[lengths.size() / 2 - 1] + lengths[lengths.size() / 2]) / 2.0;
    const json report{{"gameSeconds", seconds},
                      {"wallSeconds", wall},
                      {"timesRealTime", wall > 0.0 ? seconds / wall : 0.0},
                      {"fps", options.fps},
                      {"render", render ? size : std::string("none")},
                      {"firstFrameMs", firstFrameMs},
                      {"simMs", simMs.Report()},
                      {"frameMs", frameMs.Report()},
                      {"drawCalls", mostDrawCalls},
                      {"triangles", mostTriangles},
                      {"afterWarmup", atWarmup},
                      {"atEnd", atEnd},
                      {"peakRssMb", fq::PeakResidentMegabytes()},
                      {"themes", themes},
                      {"segments", segmentsMet},
                      {"diveSeconds", static_cast<double>(diveFrames) * step},
                      {"diveFrameMs", diveFrameMs.Report()},
                      {"seed", options.seed},
                      {"runs", runs},
                      {"farthest", farthest},
                      {"runSeconds", runSeconds},
                      {"openRunSeconds", runStarted >= 0.0 ? seconds - runStarted : 0.0},
                      {"medianRunSeconds", median},
                      {"errors", errors}};
    std::puts(report.dump().c_str());
    if (!botOn) {
        std::fprintf(stderr, "fernquill-run-bench: the bot never got a run to play\n");
        return 1;
    }
    return errors.empty() ? 0 : 1;
}
