/*
 * Turns the text of a tile or segment file into rows that can be ticked, and writes the chosen
 * ones out as a new text. jsonData owns the rows with their ticks, while importDataList points to
 * those that pass the search, so it must be rebuilt whenever rows are added or removed. Drawing,
 * "Toggle All" and Import work on the shown rows alone.
 */
#include "editor/windows/import_dialog.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_utility.h"
#include "editor/windows/dialog_layout.h"
#include "editor/windows/editor_entries.h"

#include <imgui.h>
#include <nlohmann/json.hpp>

namespace fq {

namespace {

constexpr float kWidth = 270.0f;  // virtual units
constexpr float kHeight = 400.0f; // virtual units
constexpr float kSearchWidth = 200.0f;

eng::ui::Rect CentredRect() {
    const eng::Vec2 screen = BaseWindow::VirtualScreenSize();
    // On a 1920 by 1080 screen this gives x = 825 and y = 340.
    return {{(screen.x - kWidth) / 2.0f, (screen.y - kHeight) / 2.0f}, {kWidth, kHeight}};
}

// An entry without a string under "Name" gets an empty name, so it shows a blank label and matches
// no search term.
std::string NameOf(const nlohmann::json& node) {
    if (node.is_object())
        if (const auto it = node.find("Name"); it != node.end() && it->is_string())
            return it->get<std::string>();
    return {};
}

} // namespace

ImportDialog::ImportDialog()
    : BaseWindow("Import", CentredRect(), dialog_layout::DragStrip(kWidth),
                 dialog_layout::CloseButton(kWidth)) {}

void ImportDialog::Open(std::string windowName, std::string data, bool segmentFile, FinishAction finish) {
    m_WindowName = std::move(windowName);
    importData = std::move(data);
    isSegmentFile = segmentFile;
    finishAction = std::move(finish);
    overwrite = false;
    searchTerm.clear();
    enabled = false;

    // The pointers in importDataList dangle from here until UpdateImportList below, since the
    // clear destroys the rows and push_back may move them.
    jsonData.clear();
    // With exceptions turned off, a text that fails to parse gives a discarded value, which is no
    // object and so yields no rows.
    const nlohmann::json document = nlohmann::json::parse(importData, nullptr, false);
    const char* key = isSegmentFile ? "Segments" : "Tiles";
    if (document.is_object())
        if (const auto it = document.find(key); it != document.end() && it->is_array())
            for (const nlohmann::json& node : *it)
                jsonData.push_back({std::make_shared<const nlohmann::json>(node), false});
    UpdateImportList();
    BaseWindow::Open();
}

// Ticks live in jsonData, so a row hidden by one search comes back with its tick.
void ImportDialog::UpdateImportList() {
    importDataList.clear();
    for (Data& row : jsonData)
        if (searchTerm.empty() || entries::Matches(NameOf(*row.node), searchTerm))
            importDataList.push_back(&row);
}

void ImportDialog::DoDrawWindow(int index) {
    BaseWindow::DoDrawWindow(index);

    REUtility::Label("Search:");
    ImGui::SameLine();
    std::string text = searchTerm;
    reui::TextArea("Search", text, kSearchWidth);
    if (text != searchTerm) {
        Queue([this, text] {
            searchTerm = text;
            UpdateImportList();
        });
    }

    DrawImportList();

    // The label names what the press applies: after Open the first press clears the shown rows and
    // the second ticks them.
    if (reui::Button(std::string("Toggle All ") + (enabled ? "On" : "Off"))) {
        for (Data* row : importDataList)
            row->shouldImport = enabled;
        enabled = !enabled;
    }
    reui::Space(10.0f);
    reui::Toggle("Force Overwrite", overwrite);
    reui::Space(10.0f);
    if (reui::Button("Import"))
        Import();
}

void ImportDialog::DrawImportList() {
    // Leaves room for the three controls below and the two gaps of 10 units between them.
    BeginScrollView("ImportList", 3, 20.0f);
    for (size_t i = 0; i < importDataList.size(); ++i) {
        Data& row = *importDataList[i];
        ImGui::PushID(static_cast<int>(i));
        // Each row's box is known to tools by its entry's name.
        const std::string name = NameOf(*row.node);
        reui::Toggle("Import", row.shouldImport, "Import " + name);
        ImGui::SameLine();
        REUtility::Label(name);
        ImGui::PopID();
    }
    EndScrollView();
}

void ImportDialog::Import() {
    // Only the rows shown and ticked: a row hidden by the search stays behind.
    std::string text = isSegmentFile ? "{\"Segments\": [" : "{\"Tiles\": [";
    bool first = true;
    for (const Data* row : importDataList) {
        if (!row->shouldImport)
            continue;
        // The comma goes before each object but the first. With nothing ticked the array is empty
        // and is still handed on.
        if (!first)
            text += ",";
        text += row->node->dump();
        first = false;
    }
    text += "]}";
    segmentsToImport = text;
    DoClose();
    if (finishAction)
        finishAction(segmentsToImport, overwrite);
}

} // namespace fq
