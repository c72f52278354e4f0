#pragma once
// Every themed widget on one screen: the interface's test picture, drawn by the interface demo
// (off screen, to a PNG) and by the showcase (in a window, over a 3D scene).

#include "engine/engine.h"
#include "engine/ui/ui_resources.h"

#include <memory>

namespace eng {
class Object;
}

namespace demo {

// An engine that draws off screen and the interface's resources with the game's icons, for the
// demo tools. On failure the engine is null and the reason has been printed under `tool`'s name.
struct OffscreenDemo {
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::ui::UiResources> resources;
};
OffscreenDemo MakeOffscreenDemo(const char* tool, const char* iconFolder);

// Builds the widgets under `root`, an object with a Canvas and a RectTransform.
void BuildWidgetScreen(eng::Object& root);

} // namespace demo
