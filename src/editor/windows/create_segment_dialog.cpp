#include "editor/windows/create_segment_dialog.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_main.h"
#include "editor/core/re_utility.h"
#include "editor/windows/dialog_layout.h"
#include "editor/windows/editor_entries.h"

namespace fq {

CreateSegmentDialog::CreateSegmentDialog()
    : BaseWindow("Create Segment", dialog_layout::Centred(RESettings::DialogWidth, RESettings::DialogHeight),
                 dialog_layout::DragStrip(RESettings::DialogWidth),
                 dialog_layout::CloseButton(RESettings::DialogWidth)) {
    m_FitsContentHeight = true;
}

void CreateSegmentDialog::Open() {
    const size_t count = REMain::Instance ? REMain::Instance->GetMasterSegmentList().size() : 0;
    m_NewSegmentName = "New Segment " + std::to_string(count);
    CheckName();
    BaseWindow::Open();
}

void CreateSegmentDialog::CheckName() {
    m_IsConflicting = entries::SegmentNameInUse(m_NewSegmentName);
}

void CreateSegmentDialog::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    std::string text = m_NewSegmentName;
    reui::TextArea("Name", text, 0.0f);
    if (text != m_NewSegmentName) {
        m_NewSegmentName = text;
        CheckName();
    }
    reui::Space(20.0f);
    if (m_IsConflicting)
        REUtility::Label("Name already in use.");
    if (reui::Button("Create")) {
        CheckName();
        if (!m_IsConflicting && REMain::Instance) {
            REMain::Instance->CreateNewSegmentInWorkspace(m_NewSegmentName);
            _Close();
        }
    }
}

} // namespace fq
