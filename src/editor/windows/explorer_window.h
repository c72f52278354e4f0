#pragma once
// What the tile and segment explorers share: their place in the bottom-left corner, the search
// row, the list of the editor's master entries (or of those the search found) whose rows pick the
// window's selection, and the removal of a deleted selection. The explorers add their buttons.
// Every search and pick runs in the editor's next step.
//
// `Entry` is RETileData or RESegmentInstance; the two forms are made in explorer_window.cpp.

#include "editor/windows/base_window.h"

#include <memory>
#include <string>
#include <vector>

namespace fq {

template <class Entry> class ExplorerWindow : public BaseWindow {
public:
    // Moves the window to the bottom-left corner, clears the selection and opens it.
    void Open() override;
    void Close() { DoClose(); }

    const std::vector<std::shared_ptr<Entry>>& SearchList() const { return m_SearchList; }
    const std::string& SearchTerm() const { return m_SearchTerm; }

protected:
    explicit ExplorerWindow(std::string name);

    // The editor's master list (empty without an editor), and an entry's name as its row and
    // the search show it.
    virtual std::vector<std::shared_ptr<Entry>> MasterList() const = 0;
    virtual std::string EntryName(Entry& entry) const = 0;
    // What a row shows before the entry's name (nothing by default).
    virtual void DrawRowPrefix(Entry& /*entry*/, const std::string& /*name*/) {}

    // The label "Search:" and its text area; a changed text becomes the term in the next step.
    void DrawSearchRow();
    // With a term: the master entries whose names match it, in list order.
    void RebuildSearchList();
    // The scroll view of the master entries (no term) or the search list, leaving room for
    // `rowsBelow` rows and `gapsBelow` units of gaps under it.
    void DrawEntryList(const char* id, int rowsBelow, float gapsBelow);
    // The selected entry is gone: it leaves the search list and the selection.
    void ForgetSelected();

    std::string m_SearchTerm;
    std::shared_ptr<Entry> m_Selected;
    std::vector<std::shared_ptr<Entry>> m_SearchList;
};

class RETileData;
class RESegmentInstance;
extern template class ExplorerWindow<RETileData>;
extern template class ExplorerWindow<RESegmentInstance>;

} // namespace fq
