#include "editor/windows/segment_explorer_window.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_main.h"
#include "editor/core/re_utility.h"
#include "editor/windows/dialog_layout.h"
#include "editor/windows/editor_entries.h"
#include "editor/windows/yes_no_dialog.h"

#include <algorithm>
#include <fmt/format.h>
#include <imgui.h>

namespace fq {

namespace {

constexpr float kSearchWidth = 200.0f; // virtual units

std::vector<std::shared_ptr<RESegmentInstance>> MasterSegments() {
    return REMain::Instance ? REMain::Instance->GetMasterSegmentList()
                            : std::vector<std::shared_ptr<RESegmentInstance>>{};
}

} // namespace

SegmentExplorerWindow::SegmentExplorerWindow()
    : BaseWindow("Segment Explorer",
                 dialog_layout::BottomLeft(RESettings::ExplorerWidth, RESettings::ExplorerHeight),
                 dialog_layout::DragStrip(RESettings::ExplorerWidth),
                 dialog_layout::CloseButton(RESettings::ExplorerWidth)) {}

void SegmentExplorerWindow::Open() {
    m_WindowRect.min.y = VirtualScreenSize().y - RESettings::ExplorerHeight;
    m_SelectedSegment.reset();
    BaseWindow::Open();
    CountTesting();
}

void SegmentExplorerWindow::OnRequiresRefresh() {
    m_SelectedSegment.reset();
}

void SegmentExplorerWindow::CountTesting() {
    const auto segments = MasterSegments();
    segmentsTesting = static_cast<int>(std::count_if(
        segments.begin(), segments.end(), [](const auto& s) { return s && entries::ShouldTest(*s); }));
}

void SegmentExplorerWindow::OnDeleteResponse(const std::string& name, bool isTile) {
    if (isTile || !m_SelectedSegment || entries::SegmentName(*m_SelectedSegment) != name)
        return;
    std::erase(m_SearchList, m_SelectedSegment);
    // A deleted segment is no longer there to add, clone or delete.
    m_SelectedSegment.reset();
}

void SegmentExplorerWindow::_DrawWindow(int index) {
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
            for (const auto& segment : MasterSegments())
                if (segment && entries::Matches(entries::SegmentListName(*segment), text))
                    m_SearchList.push_back(segment);
        });
    }

    if (reui::Button("Toggle Test All Segments")) {
        Queue([this] {
            for (const auto& segment : MasterSegments())
                if (segment)
                    entries::SetShouldTest(*segment, toggleOn);
            toggleOn = !toggleOn;
        });
    }

    BeginScrollView("SegmentList", 3, 20.0f);
    const auto shown = m_SearchTerm.empty() ? MasterSegments() : m_SearchList;
    for (size_t i = 0; i < shown.size(); ++i) {
        const std::shared_ptr<RESegmentInstance>& segment = shown[i];
        if (!segment)
            continue;
        ImGui::PushID(static_cast<int>(i));
        const std::string name = entries::SegmentListName(*segment);
        bool test = entries::ShouldTest(*segment);
        if (reui::Toggle(" Test", test, "Test " + name))
            entries::SetShouldTest(*segment, test);
        ImGui::SameLine();
        if (segment == m_SelectedSegment)
            REUtility::Label(name, RESettings::LabelSelectedStyle());
        else
            REUtility::Label(name);
        REUtility::CheckLastGUIObjectMouseDown([this, weak = std::weak_ptr<RESegmentInstance>(segment)] {
            Queue([this, weak] {
                if (PointerInScrollView())
                    if (auto picked = weak.lock())
                        m_SelectedSegment = std::move(picked);
            });
        });
        ImGui::PopID();
    }
    EndScrollView();

    REUtility::Label(fmt::format("Testing {} segments", segmentsTesting));
    ImGui::SameLine();
    if (reui::Button("Update Amount", eng::Vec2(reui::RowShare(1), 0.0f)))
        Queue([this] { CountTesting(); });

    reui::Space(10.0f);
    if (reui::Button("Add To Workspace") && m_SelectedSegment) {
        Queue([segment = m_SelectedSegment] {
            if (REMain::Instance)
                REMain::Instance->AddToWorkspace(segment);
        });
    }

    reui::Space(10.0f);
    const eng::Vec2 half(reui::RowShare(2), 0.0f);
    if (reui::Button("Clone", half) && m_SelectedSegment) {
        Queue([segment = m_SelectedSegment] {
            GetWindow<YesNoDialog>().Open("Would you like to clone all containing TILES as well?",
                                          [segment](bool alsoCloneTiles) {
                                              if (REMain::Instance)
                                                  REMain::Instance->CloneSegment(segment, alsoCloneTiles);
                                          });
        });
    }
    ImGui::SameLine();
    if (reui::Button("Delete", half, &RESettings::ButtonRedStyle()) && m_SelectedSegment) {
        Queue([this, segment = m_SelectedSegment] {
            const std::string name = entries::SegmentName(*segment);
            if (REMain::Instance)
                REMain::Instance->DeleteSegment(segment);
            OnDeleteResponse(name, false);
        });
    }
}

} // namespace fq
