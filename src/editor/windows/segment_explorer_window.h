#pragma once
// "Segment Explorer": searches the editor's segments, marks them for test runs, and adds,
// clones or deletes the selected one. Every action runs in the editor's next step.

#include "editor/windows/explorer_window.h"

#include <memory>
#include <string>
#include <vector>

namespace fq {

class RESegmentInstance;

class SegmentExplorerWindow : public ExplorerWindow<RESegmentInstance> {
public:
    SegmentExplorerWindow();

    void Open() override;
    void OnRequiresRefresh() override;
    void DoDrawWindow(int index) override;
    // After a delete: a deleted selected segment leaves the search list and the selection.
    void OnDeleteResponse(const std::string& name, bool isTile);

    const std::shared_ptr<RESegmentInstance>& SelectedSegment() const { return m_Selected; }
    int SegmentsTesting() const { return segmentsTesting; }

private:
    std::vector<std::shared_ptr<RESegmentInstance>> MasterList() const override;
    std::string EntryName(RESegmentInstance& segment) const override;
    // The row's " Test" toggle.
    void DrawRowPrefix(RESegmentInstance& segment, const std::string& name) override;
    void CountTesting();

    bool toggleOn = true; // what "Toggle Test All Segments" applies next
    int segmentsTesting = 0;
};

} // namespace fq
