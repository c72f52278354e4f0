#pragma once
// "Create Tile": a name, free among the tiles, for a new tile in a segment or, without one, loose
// in the workspace.

#include "editor/windows/base_window.h"

#include <memory>
#include <string>

namespace fq {

class RESegmentInstance;

class CreateTileDialog : public BaseWindow {
public:
    CreateTileDialog();

    // The name starts as "New Tile " and the number of tiles.
    void Open() override;
    void DoDrawWindow(int index) override;

    const std::string& NewName() const { return m_NewSegmentName; }
    bool IsConflicting() const { return m_IsConflicting; }

    // Set by the opener: the segment that gets the tile, or none.
    std::weak_ptr<RESegmentInstance> SegmentToAddTo;

private:
    void CheckName();

    std::string m_NewSegmentName; // the new tile's name
    bool m_IsConflicting = false;
};

} // namespace fq
