/*
 * Shows one folder at a time in an ImGui window and turns clicks into a path. OpenFolder reads the
 * folder into m_Entries and Draw shows that stored list, so a change on disk appears only when a
 * folder is opened again. Draw first collects the clicks of a pass and acts on them after the
 * widgets: a result goes back to the caller, and only without one does a folder change refill the
 * list.
 */
#include "editor/core/re_file_browser.h"

#include "editor/core/re_main.h"
#include "engine/ui/imgui/gui_items.h"

#include <algorithm>
#include <cctype>
#include <imgui.h>
#include <imgui_internal.h>

namespace fq {

namespace {
std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a signed char holds for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

std::vector<REFileEntry> ListFolder(const std::filesystem::path& folder, const std::string& extension) {
    std::vector<REFileEntry> folders, files;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec)
        return {};
    const std::string wanted = Lower(extension);
    for (const std::filesystem::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.front() == '.')
            continue;
        std::error_code kindError;
        // Both tests follow symbolic links, so a link to a folder is listed as a folder, and a
        // link without a target fails both and is left out. Only the last extension counts:
        // "a.JSON" matches ".json", "a.json.bak" does not.
        if (entry.is_directory(kindError))
            folders.push_back({name, true});
        else if (entry.is_regular_file(kindError) && Lower(entry.path().extension().string()) == wanted)
            files.push_back({name, false});
    }
    // Names compare by character code, so "Zoo" sorts before "apple".
    const auto byName = [](const REFileEntry& a, const REFileEntry& b) { return a.name < b.name; };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

REFileBrowser::REFileBrowser(std::string title, eng::ui::Rect rect, const std::filesystem::path& startFolder,
                             std::string extension)
    : m_Title(std::move(title)), m_Rect(rect), m_Extension(std::move(extension)) {
    OpenFolder(startFolder);
}

void REFileBrowser::OpenFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    // Normalising resolves "." and ".." by text alone, so "/data/x/../levels" becomes
    // "/data/levels". Up needs this, because it just drops the last part of the path.
    m_Folder = (ec ? folder : absolute).lexically_normal();
    m_Entries = ListFolder(m_Folder, m_Extension);
    // The choice is a bare name that Draw joins to m_Folder, so one kept from the previous folder
    // would form a wrong path.
    m_Chosen.clear();
}

void REFileBrowser::Up() {
    // The parent of a root such as "/" is the root itself, so the second test is what stops the
    // climb there.
    if (m_Folder.has_parent_path() && m_Folder.parent_path() != m_Folder)
        OpenFolder(m_Folder.parent_path());
}

std::optional<std::string> REFileBrowser::Draw() {
    const eng::Vec3 s = REMain::guiScale;
    // The rectangle applies only when the window appears; after that the user can move and resize
    // it.
    ImGui::SetNextWindowPos(ImVec2(m_Rect.min.x * s.x, m_Rect.min.y * s.y), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(m_Rect.size.x * s.x, m_Rect.size.y * s.y), ImGuiCond_Appearing);
    std::optional<std::string> result;
    const std::string id = m_Title + "##FileBrowser";
    const bool shown =
        ImGui::Begin(id.c_str(), nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
    eng::gui::NoteLastItem(m_Title); // the title bar
    if (shown) {
        const bool up = ImGui::Button("Up");
        eng::gui::NoteLastItem("Up");
        ImGui::SameLine();
        const std::string folder = m_Folder.string();
        ImGui::TextUnformatted(folder.c_str());
        eng::gui::NoteLastItem(folder);

        // A clicked folder is only remembered here, because OpenFolder replaces m_Entries, which
        // the loop below is still walking.
        std::optional<std::filesystem::path> enter;
        const float footer = ImGui::GetFrameHeightWithSpacing() + ImGui::GetStyle().ItemSpacing.y;
        // A negative height makes the child leave that much room beneath it, here for the row with
        // Cancel and Select.
        ImGui::BeginChild("##Entries", ImVec2(0.0f, -footer), true);
        if (m_Entries.empty()) {
            ImGui::TextUnformatted("(no folders or files here)");
            eng::gui::NoteLastItem("(no folders or files here)");
        }
        for (const REFileEntry& entry : m_Entries) {
            const std::string label = entry.isFolder ? entry.name + "/" : entry.name;
            const bool chosen = !entry.isFolder && entry.name == m_Chosen;
            // AllowDoubleClick makes the item report the second press too: the first click chooses
            // a file, the double click answers with it.
            if (ImGui::Selectable((label + "##entry").c_str(), chosen,
                                  ImGuiSelectableFlags_AllowDoubleClick)) {
                if (entry.isFolder) {
                    enter = m_Folder / entry.name;
                } else {
                    m_Chosen = entry.name;
                    if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left))
                        result = (m_Folder / entry.name).string();
                }
            }
            eng::gui::NoteLastItem(label);
        }
        ImGui::EndChild();

        const bool cancel = ImGui::Button("Cancel");
        eng::gui::NoteLastItem("Cancel");
        ImGui::SameLine();
        ImGui::BeginDisabled(m_Chosen.empty());
        const bool select = ImGui::Button("Select");
        eng::gui::NoteLastItem("Select", !m_Chosen.empty());
        ImGui::EndDisabled();

        if (select && !m_Chosen.empty())
            result = (m_Folder / m_Chosen).string();
        // Cancel comes last, so it overrides a path set earlier in the pass.
        if (cancel)
            result = std::string();
        if (!result && enter)
            OpenFolder(*enter);
        else if (!result && up)
            Up();
    }
    ImGui::End();
    return result;
}

} // namespace fq
