/*
 * Asks for a segment name and creates the segment when the name field reports a confirmed entry.
 * Open proposes a name and checks it before the window shows; the draw then passes the name and
 * its conflict flag to the shared field.
 */
#include "editor/windows/create_segment_dialog.h"

#include "editor/core/re_main.h"
#include "editor/windows/dialog_layout.h"
#include "editor/windows/editor_entries.h"
#include "editor/windows/new_name_field.h"

namespace fq {

CreateSegmentDialog::CreateSegmentDialog()
    : BaseWindow("Create Segment", dialog_layout::Centred(RESettings::DialogWidth, RESettings::DialogHeight),
                 dialog_layout::DragStrip(RESettings::DialogWidth),
                 dialog_layout::CloseButton(RESettings::DialogWidth)) {
    m_FitsContentHeight = true;
    m_IsDialog = true;
}

void CreateSegmentDialog::Open() {
    // Three segments give "New Segment 3". That name can already be taken after deletions or
    // renames, hence the check that follows.
    const size_t count = REMain::Instance ? REMain::Instance->GetMasterSegmentList().size() : 0;
    m_NewSegmentName = "New Segment " + std::to_string(count);
    CheckName();
    BaseWindow::Open();
}

void CreateSegmentDialog::CheckName() {
    m_IsConflicting = entries::SegmentNameInUse(m_NewSegmentName);
}

void CreateSegmentDialog::DoDrawWindow(int index) {
    BaseWindow::DoDrawWindow(index);
    if (DrawNewNameField(m_NewSegmentName, m_IsConflicting, &entries::SegmentNameInUse)) {
        // Without an editor instance nothing is created and the dialog stays open.
        if (REMain::Instance) {
            REMain::Instance->CreateNewSegmentInWorkspace(m_NewSegmentName);
            DoClose();
        }
    }
}

} // namespace fq
