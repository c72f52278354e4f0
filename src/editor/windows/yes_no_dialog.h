#pragma once
// "Select Option": a question answered "No" or "Yes". Closing with "X" answers nothing.

#include "editor/windows/base_window.h"

#include <functional>
#include <string>

namespace fq {

using REYesNoHandler = std::function<void(bool selectedYes)>;

class YesNoDialog : public BaseWindow {
public:
    YesNoDialog();

    void Open(std::string text, REYesNoHandler answer);
    void DoDrawWindow(int index) override;

    std::string message;
    REYesNoHandler callback;

private:
    using BaseWindow::Open;
};

} // namespace fq
