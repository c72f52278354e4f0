#pragma once
// Every themed widget on one screen: the interface's test picture, drawn by the interface demo
// (off screen, to a PNG) and by the showcase (in a window, over a 3D scene).

namespace eng {
class Object;
}

namespace demo {

// Builds the widgets under `root`, an object with a Canvas and a RectTransform.
void BuildWidgetScreen(eng::Object& root);

} // namespace demo
