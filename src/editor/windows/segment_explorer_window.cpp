/*
 * Extends the shared explorer with test marks and actions on segments, where each button queues a
 * lambda instead of acting while the window is drawn. A lambda that acts on the selection holds
 * its own shared_ptr, so a later pick does not change its target and the segment lives until the
 * lambda is done. The number of segments under test is a snapshot, not a live value.
 */
#include "editor/windows/segment_explorer_window.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/windows/editor_entries.h"
#include "editor/windows/yes_no_dialog.h"

#include <algorithm>
#include <fmt/format.h>
#include <imgui.h>

namespace fq {

SegmentExplorerWindow::SegmentExplorerWindow() : ExplorerWindow("Segment Explorer") {}

std::vector<std::shared_ptr<RESegmentInstance>> SegmentExplorerWindow::MasterList() const {
    return REMain::Instance ? REMain::Instance->GetMasterSegmentList()
                            : std::vector<std::shared_ptr<RESegmentInstance>>{};
}

std::string SegmentExplorerWindow::EntryName(RESegmentInstance& segment) const {
    return entries::SegmentListName(segment);
}

void SegmentExplorerWindow::Open() {
    ExplorerWindow::Open();
    CountTesting();
}

// Only the selection is dropped here; the search list and the count stay as they are.
void SegmentExplorerWindow::OnRequiresRefresh() {
    m_Selected.reset();
}

// Run on Open and by "Update Amount", so ticking a row does not change the shown number until
// then.
void SegmentExplorerWindow::CountTesting() {
    const auto segments = MasterList();
    segmentsTesting = static_cast<int>(std::count_if(
        segments.begin(), segments.end(), [](const auto& s) { return s && entries::ShouldTest(*s); }));
}

// Compares the plain name, not the list name that may carry " [DEV]", so callers must pass what
// SegmentName gives.
void SegmentExplorerWindow::OnDeleteResponse(const std::string& name, bool isTile) {
    // A deleted segment is no longer there to add, clone or delete.
    if (!isTile && m_Selected && entries::SegmentName(*m_Selected) == name)
        ForgetSelected();
}

void SegmentExplorerWindow::DrawRowPrefix(RESegmentInstance& segment, const std::string& name) {
    bool test = entries::ShouldTest(segment);
    if (reui::Toggle(" Test", test, "Test " + name))
        entries::SetShouldTest(segment, test);
    ImGui::SameLine();
}

void SegmentExplorerWindow::DoDrawWindow(int index) {
    BaseWindow::DoDrawWindow(index);

    DrawSearchRow();

    if (reui::Button("Toggle Test All Segments")) {
        // Acts on the whole master list, rows hidden by the search included. toggleOn starts true,
        // so the first press marks all and the next unmarks them.
        Queue([this] {
            for (const auto& segment : MasterList())
                if (segment)
                    entries::SetShouldTest(*segment, toggleOn);
            toggleOn = !toggleOn;
        });
    }

    // Three rows follow (count, add, clone with delete) and two gaps of 10 units.
    DrawEntryList("SegmentList", 3, 20.0f);

    REUtility::Label(fmt::format("Testing {} segments", segmentsTesting));
    ImGui::SameLine();
    if (reui::Button("Update Amount", eng::Vec2(reui::RowShare(1), 0.0f)))
        Queue([this] { CountTesting(); });

    reui::Space(10.0f);
    // The button is tested first, because with m_Selected in front it would not be drawn while
    // nothing is selected.
    if (reui::Button("Add To Workspace") && m_Selected) {
        Queue([segment = m_Selected] {
            if (REMain::Instance)
                REMain::Instance->AddToWorkspace(segment);
        });
    }

    reui::Space(10.0f);
    const eng::Vec2 half(reui::RowShare(2), 0.0f);
    if (reui::Button("Clone", half) && m_Selected) {
        Queue([segment = m_Selected] {
            GetWindow<YesNoDialog>().Open("Would you like to clone all containing TILES as well?",
                                          [segment](bool alsoCloneTiles) {
                                              if (REMain::Instance)
                                                  REMain::Instance->CloneSegment(segment, alsoCloneTiles);
                                          });
        });
    }
    ImGui::SameLine();
    if (reui::Button("Delete", half, &RESettings::ButtonRedStyle()) && m_Selected) {
        Queue([this, segment = m_Selected] {
            // Taken before the delete and compared afterwards with whatever is selected by then,
            // so a pick with another name stays.
            const std::string name = entries::SegmentName(*segment);
            if (REMain::Instance)
                REMain::Instance->DeleteSegment(segment);
            OnDeleteResponse(name, false);
        });
    }
}

} // namespace fq
