/*
 * Keeps a list of search matches beside the search term and draws either that list or the master
 * list. DrawSearchRow queues a changed term together with RebuildSearchList, so both change in one
 * step, and DrawEntryList queues the pick of a row. Subclasses supply the entries and their names,
 * and call ForgetSelected once the selected entry has been deleted.
 */
#include "editor/windows/explorer_window.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/windows/dialog_layout.h"
#include "editor/windows/editor_entries.h"

#include <algorithm>
#include <imgui.h>
#include <utility>

namespace fq {

namespace {
constexpr float kSearchWidth = 200.0f; // virtual units
}

template <class Entry>
ExplorerWindow<Entry>::ExplorerWindow(std::string name)
    : BaseWindow(std::move(name),
                 dialog_layout::BottomLeft(RESettings::ExplorerWidth, RESettings::ExplorerHeight),
                 dialog_layout::DragStrip(RESettings::ExplorerWidth),
                 dialog_layout::CloseButton(RESettings::ExplorerWidth)) {}

template <class Entry> void ExplorerWindow<Entry>::Open() {
    // Worked out at each opening: a screen 1080 units high and a window of 400 put the top at 680.
    m_WindowRect.min.y = VirtualScreenSize().y - RESettings::ExplorerHeight;
    m_Selected.reset();
    BaseWindow::Open();
}

template <class Entry> void ExplorerWindow<Entry>::DrawSearchRow() {
    REUtility::Label("Search:");
    ImGui::SameLine();
    std::string text = m_SearchTerm;
    reui::TextArea("Search", text, kSearchWidth);
    if (text != m_SearchTerm) {
        Queue([this, text] {
            m_SearchTerm = text;
            RebuildSearchList();
        });
    }
}

template <class Entry> void ExplorerWindow<Entry>::RebuildSearchList() {
    // Old matches may stay, as DrawEntryList reads the master list while the term is empty.
    if (m_SearchTerm.empty())
        return;
    m_SearchList.clear();
    for (const auto& entry : MasterList())
        if (entry && entries::Matches(EntryName(*entry), m_SearchTerm))
            m_SearchList.push_back(entry);
}

template <class Entry>
void ExplorerWindow<Entry>::DrawEntryList(const char* id, int rowsBelow, float gapsBelow) {
    BeginScrollView(id, rowsBelow, gapsBelow);
    const auto shown = m_SearchTerm.empty() ? MasterList() : m_SearchList;
    for (size_t i = 0; i < shown.size(); ++i) {
        const std::shared_ptr<Entry>& entry = shown[i];
        if (!entry)
            continue;
        // The index keeps the widget IDs of rows with equal names apart.
        ImGui::PushID(static_cast<int>(i));
        const std::string name = EntryName(*entry);
        DrawRowPrefix(*entry, name);
        if (entry == m_Selected)
            REUtility::Label(name, RESettings::LabelSelectedStyle());
        else
            REUtility::Label(name);
        // The weak pointer keeps a waiting pick from holding a deleted entry alive; if lock fails,
        // the selection stays as it was.
        REUtility::CheckLastGUIObjectMouseDown([this, weak = std::weak_ptr<Entry>(entry)] {
            Queue([this, weak] {
                if (PointerInScrollView())
                    if (auto picked = weak.lock())
                        m_Selected = std::move(picked);
            });
        });
        ImGui::PopID();
    }
    EndScrollView();
}

template <class Entry> void ExplorerWindow<Entry>::ForgetSelected() {
    // Erase first: after the reset m_Selected is null and would no longer find the entry.
    std::erase(m_SearchList, m_Selected);
    m_Selected.reset();
}

// The template bodies are only in this file, so another entry type needs its own line here to
// link.
template class ExplorerWindow<RETileData>;
template class ExplorerWindow<RESegmentInstance>;

} // namespace fq
