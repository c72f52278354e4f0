/*
 * Shows a message with one button whose action is supplied by the caller. Open stores the text,
 * label and action before showing the window, and a later Open replaces all three.
 */
#include "editor/windows/confirmation_dialog.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_utility.h"
#include "editor/windows/dialog_layout.h"

#include <imgui.h>

namespace fq {

ConfirmationDialog::ConfirmationDialog()
    : BaseWindow("Confirmation Needed",
                 dialog_layout::Centred(RESettings::DialogWidth, RESettings::DialogHeight),
                 dialog_layout::DragStrip(RESettings::DialogWidth),
                 dialog_layout::CloseButton(RESettings::DialogWidth)) {
    m_FitsContentHeight = true;
    m_IsDialog = true;
}

void ConfirmationDialog::Open(std::string text, std::string button, std::function<void()> action) {
    message = std::move(text);
    buttonText = std::move(button);
    finishAction = std::move(action);
    BaseWindow::Open();
}

void ConfirmationDialog::DoDrawWindow(int index) {
    BaseWindow::DoDrawWindow(index);
    reui::Space(20.0f);
    ImGui::PushTextWrapPos(0.0f); // at the window's edge
    REUtility::Label(message);
    ImGui::PopTextWrapPos();
    if (reui::Button(buttonText)) {
        // The action runs at once, inside the draw, and may be empty; DoClose only queues the
        // close, so it takes effect after this pass.
        if (finishAction)
            finishAction();
        DoClose();
    }
}

} // namespace fq
