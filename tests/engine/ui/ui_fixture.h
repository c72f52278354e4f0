/*
 * Gives UI tests a scene with one canvas and short helpers around it. Node adds objects, Build
 * lays them out and fills the batch, and Touch and Tap then send pointer events to the canvas.
 * Tests call Build again after changing the tree, before they read rectangles or tap.
 */
#pragma once
// A canvas in a bare scene, drawn against a renderer that only counts.

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/image.h"
#include "fake_renderer.h"

#include <gtest/gtest.h>

namespace uitest {

struct UiFixture : ::testing::Test {
    // Order matters here: each later member is built from earlier ones, and root, canvas and
    // rootRect refer into the scene.
    eng::Engine engine;
    FakeRenderer renderer;
    eng::ui::UiResources resources{renderer};
    eng::Scene scene{engine, "ui"};
    eng::Object& root = scene.CreateObject("Canvas");
    eng::ui::Canvas& canvas = root.AddComponent<eng::ui::Canvas>(resources);
    eng::ui::RectTransform& rootRect = root.AddComponent<eng::ui::RectTransform>();
    eng::UiBatch batch;

    // An object with a rectangle at a fixed size under `parent` (the canvas when null).
    eng::Object& Node(const char* name, eng::Object* parent, eng::Vec2 anchor, eng::Vec2 position,
                      eng::Vec2 size, eng::Vec2 pivot = eng::Vec2(0.5f)) {
        eng::Object& o = scene.CreateObject(name, parent ? parent : &root);
        o.AddComponent<eng::ui::RectTransform>().Place(anchor, pivot, position, size);
        return o;
    }
    // The object must have a RectTransform, as the result is dereferenced unchecked.
    eng::ui::RectTransform& Rt(eng::Object& o) { return *o.GetComponent<eng::ui::RectTransform>(); }
    // A plain-colour touch target.
    eng::ui::Image& Solid(eng::Object& o, eng::Rgba8 color = 0xFFFFFFFFu) {
        auto& image = o.AddComponent<eng::ui::Image>();
        image.color = color;
        return image;
    }
    // At the default 540 x 960 the canvas scale is 1, so layout units equal window pixels.
    void Build(eng::Vec2 window = eng::Vec2(540.0f, 960.0f)) { canvas.Build(window, batch); }
    bool Touch(eng::ui::PointerPhase phase, eng::Vec2 p, int finger = 0) {
        return canvas.HandlePointer({finger, p, phase});
    }
    void Tap(eng::Vec2 p) {
        Touch(eng::ui::PointerPhase::Down, p);
        Touch(eng::ui::PointerPhase::Up, p);
    }
};

} // namespace uitest
