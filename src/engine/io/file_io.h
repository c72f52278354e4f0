#pragma once
// Whole-file reads and sturdy whole-file writes. A sturdy write never leaves a half-written
// file behind: it writes a temporary file in the same folder, checks every write, flushes it
// to the disk, renames it over the target and then flushes the folder, so after a crash the
// target holds either the old bytes or the new ones.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

struct FileStatus {
    int error = 0;       // errno of the call that failed; 0 on success
    std::string message; // one line for the log, naming the file and the reason
    bool Ok() const { return error == 0; }
    static FileStatus Failure(int error, const std::filesystem::path& path, std::string_view what);
};

// The system calls a sturdy write makes. Each returns what the system call would (-1 and errno
// on failure). Tests swap one out to simulate a full disk or a read-only folder, which a chmod
// cannot do for a process running as root.
struct FileCalls {
    std::function<int(const char* path, int flags, unsigned mode)> open;
    std::function<long(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(const char* from, const char* to)> rename;

    // The plain system calls.
    static FileCalls System();
};

// Reads the whole file. A missing file fails with ENOENT.
FileStatus ReadFile(const std::filesystem::path& path, std::string& bytes);

// Replaces `path` with `bytes` as described above (mode 0600: player data is nobody else's).
// On failure the old file is untouched and the temporary file removed.
FileStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               const FileCalls& calls = FileCalls::System());

// Creates the folder and its parents; an existing folder is fine.
FileStatus EnsureDirectory(const std::filesystem::path& path);

// Renames `path` to `<path><tag>-N` with the first N from 1 up whose name is free, never
// replacing an existing file. Returns the new name, or empty when nothing could be moved.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view tag,
                                FileStatus* status = nullptr);

} // namespace eng
