/*
 * Runs the splash scene frame by frame and checks that the loader grows from almost nothing to
 * full size before the next scene is loaded.
 */
#include "editor/legacy/load_web_game.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

TEST(LoadWebGameTest, TheVisualPopsInAndTheDemoLoadsAfterTheBar) {
    eng::Engine engine;
    eng::Object* loader = nullptr;
    engine.Scenes().Register("Demo", [](eng::Scene&) {});
    engine.Scenes().Register("splash", [&](eng::Scene& scene) {
        loader = &scene.CreateObject("Loader");
        scene.CreateObject("Splash").AddComponent<LoadWebGame>().LoaderParent = *loader;
    });
    engine.Scenes().SetActive(*engine.Scenes().LoadNow("splash"));
    // Turns seconds into whole frames at 60 a second, so 0.1 gives 6 frames.
    auto frames = [&](float seconds) {
        for (int n = 0; n < static_cast<int>(seconds * 60.0f); ++n)
            engine.Frame(1.0f / 60.0f);
    };
    frames(0.1f);
    EXPECT_LT(loader->LocalScale().x, 0.001f);
    frames(1.0f);
    EXPECT_FLOAT_EQ(loader->LocalScale().x, 1.0f);
    frames(5.0f);
    EXPECT_EQ(engine.Scenes().Get("Demo"), nullptr); // still filling the bar
    frames(1.5f);
    // The load falls between 6.1 and 7.6 seconds of running time, the sums of the waits above.
    EXPECT_NE(engine.Scenes().Get("Demo"), nullptr);
}

} // namespace
} // namespace fq
