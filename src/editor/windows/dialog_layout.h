#pragma once
// Where the editor's windows sit when they are made, in virtual units: dialogs centred, the
// explorers and the log at the bottom left beside the toolbox.

#include "editor/core/re_settings.h"
#include "editor/windows/base_window.h"

namespace fq::dialog_layout {

// A window of `width` x `height` centred on the screen.
inline eng::ui::Rect Centred(float width, float height) {
    const eng::Vec2 screen = BaseWindow::VirtualScreenSize();
    return {{screen.x / 2.0f - width / 2.0f, screen.y / 2.0f - height / 2.0f}, {width, height}};
}

// The strip along the top by which a window of `width` is dragged, and its close button.
inline eng::ui::Rect DragStrip(float width) {
    return {{0.0f, 0.0f}, {width - 25.0f, 28.0f}};
}
inline eng::ui::Rect CloseButton(float width) {
    return {{width - 25.0f, 5.0f}, {BaseWindow::CloseButtonWidth, BaseWindow::CloseButtonHeight}};
}

// The first placement of the explorers and the log: beside the toolbox, `height` above the
// bottom of the screen in pixels (each opening moves it to the virtual bottom).
inline eng::ui::Rect BottomLeft(float width, float height) {
    return {{RESettings::ToolboxWidth, BaseWindow::PixelScreenSize().y - height}, {width, height}};
}

} // namespace fq::dialog_layout
