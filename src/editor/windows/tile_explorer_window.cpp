#include "editor/windows/tile_explorer_window.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_main.h"
#include "editor/core/re_utility.h"
#include "editor/windows/dialog_layout.h"
#include "editor/windows/editor_entries.h"

#include <algorithm>
#include <imgui.h>

namespace fq {

namespace {

constexpr float kSearchWidth = 200.0f; // virtual units

std::vector<std::shared_ptr<RETileData>> MasterTiles() {
    return REMain::Instance ? REMain::Instance->GetMasterTileList()
                            : std::vector<std::shared_ptr<RETileData>>{};
}

} // namespace

TileExplorerWindow::TileExplorerWindow()
    : BaseWindow("Tile Explorer",
                 dialog_layout::BottomLeft(RESettings::ExplorerWidth, RESettings::ExplorerHeight),
                 dialog_layout::DragStrip(RESettings::ExplorerWidth),
                 dialog_layout::CloseButton(RESettings::ExplorerWidth)) {}

void TileExplorerWindow::Open() {
    m_WindowRect.min.y = VirtualScreenSize().y - RESettings::ExplorerHeight;
    m_SelectedTile.reset();
    BaseWindow::Open();
}

void TileExplorerWindow::OnDeleteResponse(const std::string& name, bool isTile) {
    if (!isTile || !m_SelectedTile || entries::TileName(*m_SelectedTile) != name)
        return;
    std::erase(m_SearchList, m_SelectedTile);
    // A deleted tile is no longer there to add, clone or delete.
    m_SelectedTile.reset();
}

void TileExplorerWindow::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);

    REUtility::Label("Search:");
    ImGui::SameLine();
    std::string text = m_SearchTerm;
    reui::TextArea("Search", text, kSearchWidth);
    if (text != m_SearchTerm) {
        Queue([this, text] {
            m_SearchTerm = text;
            if (text.empty())
                return;
            m_SearchList.clear();
            for (const auto& tile : MasterTiles())
                if (tile && entries::Matches(entries::TileName(*tile), text))
                    m_SearchList.push_back(tile);
        });
    }

    BeginScrollView("TileList", 3, 20.0f);
    const auto shown = m_SearchTerm.empty() ? MasterTiles() : m_SearchList;
    for (size_t i = 0; i < shown.size(); ++i) {
        const std::shared_ptr<RETileData>& tile = shown[i];
        if (!tile)
            continue;
        ImGui::PushID(static_cast<int>(i));
        const std::string name = entries::TileName(*tile);
        if (tile == m_SelectedTile)
            REUtility::Label(name, RESettings::LabelSelectedStyle());
        else
            REUtility::Label(name);
        REUtility::CheckLastGUIObjectMouseDown([this, weak = std::weak_ptr<RETileData>(tile)] {
            Queue([this, weak] {
                if (PointerInScrollView())
                    if (auto picked = weak.lock())
                        m_SelectedTile = std::move(picked);
            });
        });
        ImGui::PopID();
    }
    EndScrollView();

    const eng::Vec2 half(reui::RowShare(2), 0.0f);
    if (reui::Button("Add To Workspace", half) && m_SelectedTile) {
        Queue([tile = m_SelectedTile] {
            if (REMain::Instance)
                REMain::Instance->AddToWorkspace(tile);
        });
    }
    ImGui::SameLine();
    if (reui::Button("Add To Segment", half) && m_SelectedTile) {
        Queue([tile = m_SelectedTile] {
            if (REMain::Instance)
                REMain::Instance->AddToSegment(tile);
        });
    }

    reui::Space(10.0f);
    if (reui::Button("Clone", half) && m_SelectedTile) {
        Queue([tile = m_SelectedTile] {
            if (REMain::Instance)
                REMain::Instance->CloneTile(tile, true);
        });
    }
    ImGui::SameLine();
    if (reui::AnyButton("Delete", half, &RESettings::ButtonRedStyle()) && m_SelectedTile) {
        Queue([this, tile = m_SelectedTile] {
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
            Open();
        });
    }
}

} // namespace fq
