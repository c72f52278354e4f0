#pragma once
// "Logs": every record of the editor's debug log, coloured by its kind.

#include "editor/windows/base_window.h"

namespace fq {

class DebugLogWindow : public BaseWindow {
public:
    static constexpr float WindowWidth = 400.0f;
    static constexpr float WindowHeight = 400.0f;

    DebugLogWindow();

    // Sits at the bottom of the screen beside the toolbox.
    void Open() override;
    void DoDrawWindow(int index) override;
};

} // namespace fq
