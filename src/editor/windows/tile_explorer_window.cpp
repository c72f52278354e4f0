/*
 * Extends the shared explorer with actions on tiles, each queued with its own shared_ptr when it
 * acts on the selected tile, so a later pick does not change the target. The button layout is
 * decided before the list is drawn, because the list must know how many rows to leave free below
 * it. Deleting one tile clears it by name through OnDeleteResponse, while deleting the unused ones
 * opens the window afresh.
 */
#include "editor/windows/tile_explorer_window.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "editor/windows/editor_entries.h"

#include <imgui.h>

namespace fq {

TileExplorerWindow::TileExplorerWindow() : ExplorerWindow("Tile Explorer") {}

std::vector<std::shared_ptr<RETileData>> TileExplorerWindow::MasterList() const {
    return REMain::Instance ? REMain::Instance->GetMasterTileList()
                            : std::vector<std::shared_ptr<RETileData>>{};
}

std::string TileExplorerWindow::EntryName(RETileData& tile) const {
    return entries::TileName(tile);
}

// isTile keeps the deletion of a segment with the same name from clearing the selected tile.
void TileExplorerWindow::OnDeleteResponse(const std::string& name, bool isTile) {
    // A deleted tile is no longer there to add, clone or delete.
    if (isTile && m_Selected && entries::TileName(*m_Selected) == name)
        ForgetSelected();
}

void TileExplorerWindow::DoDrawWindow(int index) {
    BaseWindow::DoDrawWindow(index);

    DrawSearchRow();
    // The two "Add" buttons share a row while their labels fit it, else each takes one.
    const bool addSideBySide = reui::LabelsFitShares({"Add To Workspace", "Add To Segment"});
    // Three rows follow when the add buttons share one (add, clone with delete, delete unused),
    // four when each takes its own.
    DrawEntryList("TileList", addSideBySide ? 3 : 4, 20.0f);

    const eng::Vec2 half(reui::RowShare(2), 0.0f);
    const eng::Vec2 addSize = addSideBySide ? half : eng::Vec2(reui::RowShare(1), 0.0f);
    // The button comes before the selection test so that it is drawn even with nothing selected.
    if (reui::Button("Add To Workspace", addSize) && m_Selected) {
        Queue([tile = m_Selected] {
            if (REMain::Instance)
                REMain::Instance->AddToWorkspace(tile);
        });
    }
    if (addSideBySide)
        ImGui::SameLine();
    if (reui::Button("Add To Segment", addSize) && m_Selected) {
        Queue([tile = m_Selected] {
            if (REMain::Instance)
                REMain::Instance->AddToSegment(tile);
        });
    }

    reui::Space(10.0f);
    if (reui::Button("Clone", half) && m_Selected) {
        Queue([tile = m_Selected] {
            if (REMain::Instance)
                REMain::Instance->CloneTile(tile, true);
        });
    }
    ImGui::SameLine();
    if (reui::AnyButton("Delete", half, &RESettings::ButtonRedStyle()) && m_Selected) {
        Queue([this, tile = m_Selected] {
            const std::string name = entries::TileName(*tile);
            if (REMain::Instance)
                REMain::Instance->DeleteTile(tile);
            OnDeleteResponse(name, true);
        });
    }

    if (reui::AnyButton("Delete All Unused", eng::Vec2(0.0f), &RESettings::ButtonRedStyle())) {
        Queue([this] {
            if (REMain::Instance)
                REMain::Instance->DeleteUnusedTiles();
            // The search list holds the tiles themselves: the deleted ones leave it too.
            RebuildSearchList();
            // Drops the selection, which may be one of the deleted tiles.
            Open();
        });
    }
}

} // namespace fq
