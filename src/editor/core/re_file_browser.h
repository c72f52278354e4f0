#pragma once
// The import's file chooser: a window over the editor that lists the folders and the files of
// one kind in a folder, goes into folders and up again, and answers the chosen file's path (or
// an empty one when cancelled). It starts in the data folder.

#include "engine/ui/rect.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fq {

struct REFileEntry {
    std::string name;
    bool isFolder = false;
};

// The folders, then the files whose extension is `extension` (".json", any case), each sorted by
// name; hidden entries (a leading ".") are left out. Empty for a folder that cannot be read.
std::vector<REFileEntry> ListFolder(const std::filesystem::path& folder, const std::string& extension);

class REFileBrowser {
public:
    // `rect` in virtual interface units.
    REFileBrowser(std::string title, eng::ui::Rect rect, const std::filesystem::path& startFolder,
                  std::string extension);

    // Draws the window in the current interface pass; the chosen path once a file is picked, an
    // empty text once cancelled, and nothing while it is still choosing.
    std::optional<std::string> Draw();

    const std::filesystem::path& Folder() const { return m_Folder; }
    void OpenFolder(const std::filesystem::path& folder);
    void Up();

private:
    std::string m_Title;
    eng::ui::Rect m_Rect;
    std::filesystem::path m_Folder;
    std::string m_Extension;
    std::vector<REFileEntry> m_Entries;
    std::string m_Chosen; // a file of the folder, or empty
};

} // namespace fq
