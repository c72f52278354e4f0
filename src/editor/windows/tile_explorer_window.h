#pragma once
// "Tile Explorer": searches the editor's tiles and adds, clones or deletes the selected one.
// Every action runs in the editor's next step.

#include "editor/windows/base_window.h"

#include <memory>
#include <string>
#include <vector>

namespace fq {

class RETileData;

class TileExplorerWindow : public BaseWindow {
public:
    TileExplorerWindow();

    void Open() override;
    void Close() { _Close(); }
    void _DrawWindow(int index) override;
    // After a delete: a deleted selected tile leaves the search list and the selection.
    void OnDeleteResponse(const std::string& name, bool isTile);

    const std::shared_ptr<RETileData>& SelectedTile() const { return m_SelectedTile; }
    const std::vector<std::shared_ptr<RETileData>>& SearchList() const { return m_SearchList; }
    const std::string& SearchTerm() const { return m_SearchTerm; }

private:
    std::string m_SearchTerm;
    std::string m_SearchText;
    std::shared_ptr<RETileData> m_SelectedTile;
    std::vector<std::shared_ptr<RETileData>> m_SearchList;
};

} // namespace fq
