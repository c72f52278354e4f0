#pragma once
// A loaded scene with a canvas, drawn against a renderer that only counts, and frames of a fixed
// length. Objects are built switched off and switched on once their settings are in, as the
// scene builder does.

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fake_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_resources.h"

#include <gtest/gtest.h>

namespace fxtest {

struct FxFixture : ::testing::Test {
    eng::Engine engine;
    uitest::FakeRenderer renderer;
    eng::ui::UiResources resources{renderer};
    eng::Scene* scene = nullptr;
    eng::Object* root = nullptr;
    eng::ui::Canvas* canvas = nullptr;
    eng::UiBatch batch;

    void SetUp() override {
        engine.Scenes().Register("fx", [](eng::Scene& s) { s.CreateObject("Canvas"); });
        scene = engine.Scenes().LoadNow("fx");
        root = scene->Find("Canvas");
        canvas = &root->AddComponent<eng::ui::Canvas>(resources);
        root->AddComponent<eng::ui::RectTransform>();
        engine.Frame(0.01f);
    }

    // A switched-off object with a rectangle under `parent` (the canvas when null).
    eng::Object& Node(const char* name, eng::Object* parent = nullptr, eng::Vec2 size = eng::Vec2(100.0f),
                      eng::Vec2 position = eng::Vec2(0.0f)) {
        eng::Object& o = scene->CreateObject(name, parent ? parent : root);
        o.SetActive(false);
        o.AddComponent<eng::ui::RectTransform>().Place(eng::Vec2(0.5f), eng::Vec2(0.5f), position, size);
        return o;
    }
    static eng::ui::RectTransform& Rt(eng::Object& o) { return *o.GetComponent<eng::ui::RectTransform>(); }

    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            engine.Frame(dt);
            Layout();
        }
    }
    // Runs frames until `seconds` of game time have passed.
    void Run(float seconds, float dt = 0.02f) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }
    void Layout() {
        batch.Clear();
        canvas->Build(eng::Vec2(540.0f, 960.0f), batch);
    }
};

} // namespace fxtest
