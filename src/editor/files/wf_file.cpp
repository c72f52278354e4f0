/*
 * Passes the editor's file access on to the engine's file functions and hands their status back
 * unchanged. Both writers end in WriteAllText, so they share its atomic replacement.
 */
#include "editor/files/wf_file.h"

#include "services/legacy/wf_debug.h"

namespace fq {

eng::FileStatus WFFile::WriteAllText(const std::filesystem::path& path, std::string_view contents) {
    return eng::WriteFileAtomically(path, contents);
}

// The result is one byte longer than the input: "a\nb" becomes "a\nb\n", "a\n" gains an empty
// second line, and empty text becomes a single line feed.
eng::FileStatus WFFile::WriteAllLines(const std::filesystem::path& path, std::string_view contents) {
    std::string lines;
    lines.reserve(contents.size() + 1);
    while (true) {
        const size_t feed = contents.find('\n');
        lines.append(contents.substr(0, feed));
        lines += '\n';
        if (feed == std::string_view::npos)
            break;
        contents.remove_prefix(feed + 1);
    }
    return WriteAllText(path, lines);
}

eng::FileStatus WFFile::CreateDirectory(const std::filesystem::path& path) {
    return eng::EnsureDirectory(path);
}

eng::FileStatus WFFile::ReadAllText(const std::filesystem::path& path, std::string& contents) {
    return eng::ReadFile(path, contents);
}

bool WFFile::Exists(const std::filesystem::path& path) {
    WFDebug::Log("Exists");
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing, as does a folder.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace fq
