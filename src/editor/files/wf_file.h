#pragma once
// Thin whole-file helpers of the editor's saves and loads. Every write is sturdy: it goes to a
// temporary file that is flushed and renamed into place, so a failed or interrupted save leaves
// the old file whole. Failures are not handled here; the status goes back to the caller.

#include "engine/io/file_io.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace fq {

class WFFile {
public:
    // Writes the text to the file, creating or replacing it.
    static eng::FileStatus WriteAllText(const std::filesystem::path& path, std::string_view contents);
    // Writes each piece of the text between line feeds as a line of its own, each ended by a
    // line break.
    static eng::FileStatus WriteAllLines(const std::filesystem::path& path, std::string_view contents);
    // Creates the folder (and its parents) when it does not exist.
    static eng::FileStatus CreateDirectory(const std::filesystem::path& path);
    // The whole file.
    static eng::FileStatus ReadAllText(const std::filesystem::path& path, std::string& contents);
    static bool Exists(const std::filesystem::path& path);

    // Stand-in files by path, for a file system faked in memory; nothing fills or reads it.
    static inline std::map<std::string, std::string> m_FakeFileIO;
};

} // namespace fq
