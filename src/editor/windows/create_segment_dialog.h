#pragma once
// "Create Segment": a name, free among the segments, for a new segment in the workspace.

#include "editor/windows/base_window.h"

#include <string>

namespace fq {

class CreateSegmentDialog : public BaseWindow {
public:
    CreateSegmentDialog();

    // The name starts as "New Segment " and the number of segments.
    void Open() override;
    void DoDrawWindow(int index) override;

    const std::string& NewName() const { return m_NewSegmentName; }
    bool IsConflicting() const { return m_IsConflicting; }

private:
    void CheckName();

    std::string m_NewSegmentName;
    bool m_IsConflicting = false;
};

} // namespace fq
