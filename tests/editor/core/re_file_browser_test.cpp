// The import chooser's listing: folders first, then the files of the asked kind.
#include "editor/core/re_file_browser.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fq {
namespace {

TEST(REFileBrowser, ListsFoldersThenMatchingFilesAndWalksUp) {
    // The process id in the folder's name keeps test processes that run at the same time out of
    // each other's files.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("re_file_browser_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "levels");
    std::filesystem::create_directories(root / ".hidden");
    for (const char* name : {"b.json", "A.JSON", "notes.txt", ".secret.json"})
        std::ofstream(root / name) << "{}";

    const std::vector<REFileEntry> entries = ListFolder(root, ".json");
    // Six entries were made and three are listed. The two names with a leading dot and "notes.txt"
    // drop out, while "A.JSON" matches ".json", so the extension is compared without regard to
    // case.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0].isFolder);
    EXPECT_EQ(entries[0].name, "levels");
    EXPECT_EQ(entries[1].name, "A.JSON");
    EXPECT_EQ(entries[2].name, "b.json");
    EXPECT_TRUE(ListFolder(root / "missing", ".json").empty());

    REFileBrowser browser("Choose JSON File", {}, root / "levels", ".json");
    browser.Up();
    // Up() from "levels" must give the parent in normalised form, without a trailing "..".
    EXPECT_EQ(browser.Folder(), root.lexically_normal());
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace fq
