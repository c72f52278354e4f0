#pragma once
// "Confirmation Needed": a message and one button that runs the given action and closes.
// Closing with "X" runs nothing.

#include "editor/windows/base_window.h"

#include <functional>
#include <string>

namespace fq {

class ConfirmationDialog : public BaseWindow {
public:
    ConfirmationDialog();

    void Open(std::string text, std::string buttonText, std::function<void()> finishAction);
    void DoDrawWindow(int index) override;

    std::string message;
    std::string buttonText;
    std::function<void()> finishAction;

private:
    using BaseWindow::Open;
};

} // namespace fq
