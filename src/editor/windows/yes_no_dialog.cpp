/*
 * Shows one message with two buttons and passes the choice to the callback given to Open. The
 * callback runs straight from drawing and before DoClose.
 */
#include "editor/windows/yes_no_dialog.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_utility.h"
#include "editor/windows/dialog_layout.h"

#include <imgui.h>

namespace fq {

YesNoDialog::YesNoDialog()
    : BaseWindow("Select Option", dialog_layout::Centred(RESettings::DialogWidth, RESettings::DialogHeight),
                 dialog_layout::DragStrip(RESettings::DialogWidth),
                 dialog_layout::CloseButton(RESettings::DialogWidth)) {
    m_FitsContentHeight = true;
    m_IsDialog = true;
}

void YesNoDialog::Open(std::string text, REYesNoHandler answer) {
    // Both are replaced before the window opens, so an earlier question's callback cannot get this
    // answer.
    message = std::move(text);
    callback = std::move(answer);
    BaseWindow::Open();
}

void YesNoDialog::DoDrawWindow(int index) {
    BaseWindow::DoDrawWindow(index);
    reui::Space(20.0f);
    // Push and pop must stay paired, or the wrapping would carry over to later text.
    ImGui::PushTextWrapPos(0.0f); // at the window's edge
    REUtility::Label(message);
    ImGui::PopTextWrapPos();
    if (reui::Button("No")) {
        // Calling an empty std::function throws, so without a callback the button only closes.
        if (callback)
            callback(false);
        DoClose();
    }
    ImGui::SameLine();
    if (reui::Button("Yes")) {
        if (callback)
            callback(true);
        DoClose();
    }
}

} // namespace fq
