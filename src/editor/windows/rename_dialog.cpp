/*
 * Edits a copy of OriginalName and hands the result to finishAction; the dialog itself renames
 * nothing. CheckName runs on opening, after each edit and again on the button press, and IsTile
 * decides which master list it asks.
 */
#include "editor/windows/rename_dialog.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_utility.h"
#include "editor/windows/dialog_layout.h"
#include "editor/windows/editor_entries.h"

namespace fq {

RenameDialog::RenameDialog()
    : BaseWindow("Rename", dialog_layout::Centred(RESettings::DialogWidth, RESettings::DialogHeight),
                 dialog_layout::DragStrip(RESettings::DialogWidth),
                 dialog_layout::CloseButton(RESettings::DialogWidth)) {
    m_FitsContentHeight = true;
    m_IsDialog = true;
}

void RenameDialog::Open() {
    m_NewName = OriginalName;
    // The unchanged name counts as a conflict, so the note shows from the start.
    CheckName();
    BaseWindow::Open();
}

void RenameDialog::CheckName() {
    // The comparison is exact: "Rock" may become "rock" if no entry has that name.
    m_IsConflicting = m_NewName == OriginalName ||
                      (IsTile ? entries::TileNameInUse(m_NewName) : entries::SegmentNameInUse(m_NewName));
}

void RenameDialog::DoDrawWindow(int index) {
    BaseWindow::DoDrawWindow(index);
    std::string text = m_NewName;
    reui::TextArea("Name", text, 0.0f);
    if (text != m_NewName) {
        m_NewName = text;
        CheckName();
    }
    reui::Space(20.0f);
    if (m_IsConflicting)
        REUtility::Label("Name already in use.");
    if (reui::Button("Rename")) {
        // The master list may have changed since the last edit.
        CheckName();
        if (!m_IsConflicting) {
            if (finishAction)
                finishAction(m_NewName);
            DoClose();
        }
    }
}

} // namespace fq
