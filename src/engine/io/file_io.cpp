#include "engine/io/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

FileStatus FileStatus::Failure(int error, const fs::path& path, std::string_view what) {
    return FileStatus{error, fmt::format("{} {}: {}", what, path.string(), std::strerror(error))};
}

FileCalls FileCalls::System() {
    FileCalls calls;
    calls.open = [](const char* path, int flags, unsigned mode) { return ::open(path, flags, mode); };
    calls.write = [](int fd, const void* data, size_t size) -> long { return ::write(fd, data, size); };
    calls.fsync = [](int fd) { return ::fsync(fd); };
    calls.rename = [](const char* from, const char* to) { return ::rename(from, to); };
    return calls;
}

FileStatus ReadFile(const fs::path& path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FileStatus::Failure(errno, path, "cannot open");
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            bytes.clear();
            return FileStatus::Failure(error, path, "cannot read");
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return {};
}

namespace {

// Writes all of `bytes`, going on after short writes and interruptions.
int WriteAll(const FileCalls& calls, int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const long n = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO; // a write that makes no progress would loop for ever
        done += static_cast<size_t>(n);
    }
    return 0;
}

fs::path FolderOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

} // namespace

FileStatus WriteFileAtomically(const fs::path& path, std::string_view bytes, const FileCalls& calls) {
    // One writer per data folder (see DataFolderLock), so a fixed temporary name is enough; a
    // leftover from a crash is simply truncated.
    const fs::path temporary = fs::path(path).concat(".tmp");
    const int fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return FileStatus::Failure(errno, temporary, "cannot create");

    auto fail = [&](int error, std::string_view what, bool open) {
        if (open)
            ::close(fd);
        ::unlink(temporary.c_str());
        return FileStatus::Failure(error, temporary, what);
    };
    if (const int error = WriteAll(calls, fd, bytes))
        return fail(error, "cannot write", true);
    if (calls.fsync(fd) != 0)
        return fail(errno, "cannot flush", true);
    // close can report a deferred write error (on network file systems, for one).
    if (::close(fd) != 0)
        return fail(errno, "cannot close", false);
    if (calls.rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return FileStatus::Failure(error, path, "cannot replace");
    }

    // The rename is only durable once the folder itself is on the disk.
    const fs::path folder = FolderOf(path);
    const int dir = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dir < 0)
        return FileStatus::Failure(errno, folder, "cannot open folder");
    const int synced = calls.fsync(dir);
    const int error = errno;
    ::close(dir);
    if (synced != 0)
        return FileStatus::Failure(error, folder, "cannot flush folder");
    return {};
}

FileStatus EnsureDirectory(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec)
        return FileStatus::Failure(ec.value(), path, "cannot create folder");
    if (!fs::is_directory(path, ec))
        return FileStatus::Failure(ENOTDIR, path, "cannot create folder");
    return {};
}

fs::path MoveAside(const fs::path& path, std::string_view tag, FileStatus* status) {
    FileStatus result;
    for (int n = 1; n <= 100000; ++n) {
        fs::path target = fs::path(path).concat(fmt::format("{}-{}", tag, n));
        // renameat2 with RENAME_NOREPLACE refuses to replace an earlier file even under a race.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            if (status)
                *status = {};
            return target;
        }
        if (errno == EEXIST)
            continue;
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without that flag: a hard link fails on an existing name just the same.
            if (::link(path.c_str(), target.c_str()) == 0) {
                ::unlink(path.c_str());
                if (status)
                    *status = {};
                return target;
            }
            if (errno == EEXIST)
                continue;
        }
        result = FileStatus::Failure(errno, path, "cannot set aside");
        break;
    }
    if (result.Ok())
        result = FileStatus::Failure(EEXIST, path, "cannot set aside");
    if (status)
        *status = result;
    return {};
}

} // namespace eng
