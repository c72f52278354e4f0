/*
 * Asks for a tile name, then creates the tile in the segment chosen by the opener or loose in the
 * workspace. It shares the name field with the segment dialog but checks against tile names.
 * SegmentToAddTo is a weak reference, so an open dialog does not keep a segment alive, and nothing
 * here resets it: an opener that wants a loose tile must clear it.
 */
#include "editor/windows/create_tile_dialog.h"

#include "editor/core/re_main.h"
#include "editor/windows/dialog_layout.h"
#include "editor/windows/editor_entries.h"
#include "editor/windows/new_name_field.h"

namespace fq {

CreateTileDialog::CreateTileDialog()
    : BaseWindow("Create Tile", dialog_layout::Centred(RESettings::DialogWidth, RESettings::DialogHeight),
                 dialog_layout::DragStrip(RESettings::DialogWidth),
                 dialog_layout::CloseButton(RESettings::DialogWidth)) {
    m_FitsContentHeight = true;
    m_IsDialog = true;
}

void CreateTileDialog::Open() {
    const size_t count = REMain::Instance ? REMain::Instance->GetMasterTileList().size() : 0;
    m_NewSegmentName = "New Tile " + std::to_string(count);
    // Checks the proposed name at once, since a count-based name may already exist.
    CheckName();
    BaseWindow::Open();
}

void CreateTileDialog::CheckName() {
    m_IsConflicting = entries::TileNameInUse(m_NewSegmentName);
}

void CreateTileDialog::DoDrawWindow(int index) {
    BaseWindow::DoDrawWindow(index);
    if (DrawNewNameField(m_NewSegmentName, m_IsConflicting, &entries::TileNameInUse)) {
        if (REMain::Instance) {
            // A segment deleted since the opening no longer takes the tile: it goes to the
            // workspace instead.
            if (const std::shared_ptr<RESegmentInstance> segment = SegmentToAddTo.lock())
                REMain::Instance->CreateNewTileInSegment(segment, m_NewSegmentName);
            else
                REMain::Instance->CreateNewTileInWorkspace(m_NewSegmentName);
            DoClose();
        }
    }
}

} // namespace fq
