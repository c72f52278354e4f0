#pragma once
// "Segment Explorer": searches the editor's segments, marks them for test runs, and adds,
// clones or deletes the selected one. Every action runs in the editor's next step.

#include "editor/windows/base_window.h"

#include <memory>
#include <string>
#include <vector>

namespace fq {

class RESegmentInstance;

class SegmentExplorerWindow : public BaseWindow {
public:
    SegmentExplorerWindow();

    void Open() override;
    void Close() { _Close(); }
    void OnRequiresRefresh() override;
    void _DrawWindow(int index) override;
    // After a delete: a deleted selected segment leaves the search list and the selection.
    void OnDeleteResponse(const std::string& name, bool isTile);

    const std::shared_ptr<RESegmentInstance>& SelectedSegment() const { return m_SelectedSegment; }
    const std::vector<std::shared_ptr<RESegmentInstance>>& SearchList() const { return m_SearchList; }
    const std::string& SearchTerm() const { return m_SearchTerm; }
    int SegmentsTesting() const { return segmentsTesting; }

private:
    void CountTesting();

    std::string m_SearchTerm;
    std::string m_SearchText; // the text area's text; the term follows it in the next step
    std::shared_ptr<RESegmentInstance> m_SelectedSegment;
    std::vector<std::shared_ptr<RESegmentInstance>> m_SearchList;
    bool toggleOn = true; // what "Toggle Test All Segments" applies next
    int segmentsTesting = 0;
};

} // namespace fq
