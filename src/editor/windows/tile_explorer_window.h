#pragma once
// "Tile Explorer": searches the editor's tiles and adds, clones or deletes the selected one.
// Every action runs in the editor's next step.

#include "editor/windows/explorer_window.h"

#include <memory>
#include <string>
#include <vector>

namespace fq {

class RETileData;

class TileExplorerWindow : public ExplorerWindow<RETileData> {
public:
    TileExplorerWindow();

    void DoDrawWindow(int index) override;
    // After a delete: a deleted selected tile leaves the search list and the selection.
    void OnDeleteResponse(const std::string& name, bool isTile);

    const std::shared_ptr<RETileData>& SelectedTile() const { return m_Selected; }

private:
    std::vector<std::shared_ptr<RETileData>> MasterList() const override;
    std::string EntryName(RETileData& tile) const override;
};

} // namespace fq
