/*
 * Picks the folder for the game's data and keeps two running copies from using it at once. An
 * explicit folder wins, then XDG_DATA_HOME, then the home folder, then a relative path.
 * DataFolderLock holds an flock on a file in that folder for as long as its descriptor stays open.
 */
#include "engine/io/data_folder.h"

#include "engine/io/file_io.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace eng {

namespace fs = std::filesystem;

namespace {
constexpr const char* kAppFolder = "fernquill";
constexpr const char* kLockName = "fernquill.lock";

// An empty environment variable counts as unset.
bool Set(const char* value) {
    return value != nullptr && value[0] != '\0';
}
} // namespace

// Works only from its arguments: a home of /home/player gives /home/player/.local/share/fernquill.
// An empty path means neither value was usable.
fs::path DataFolderFrom(const char* xdgDataHome, const char* home) {
    // The base-directory rules say a relative value is to be ignored.
    if (Set(xdgDataHome) && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / kAppFolder;
    if (Set(home))
        return fs::path(home) / ".local" / "share" / kAppFolder;
    return {};
}

fs::path ResolveDataFolder(const fs::path& explicitFolder) {
    if (!explicitFolder.empty())
        return explicitFolder;
    const char* home = std::getenv("HOME");
    // Without HOME, the system's user database is asked for the home folder.
    if (!Set(home)) {
        if (const passwd* entry = ::getpwuid(::getuid()))
            home = entry->pw_dir;
    }
    fs::path folder = DataFolderFrom(std::getenv("XDG_DATA_HOME"), home);
    // No home at all: the working folder is the last place left.
    return folder.empty() ? fs::path(kAppFolder) : folder;
}

// The source is left with -1, so its destructor cannot close the descriptor that moved here.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), reason_(std::move(other.reason_)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // Drop the lock held so far first, or its descriptor would leak when overwritten.
        Release();
        fd_ = std::exchange(other.fd_, -1);
        reason_ = std::move(other.reason_);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    Release();
}

void DataFolderLock::Release() {
    if (fd_ >= 0)
        ::close(fd_); // closing drops the flock
    fd_ = -1;
}

// Gives up any lock already held before trying, so after a failure this object holds none and
// reason_ says why.
bool DataFolderLock::Acquire(const fs::path& folder) {
    Release();
    reason_.clear();
    if (FileStatus made = EnsureDirectory(folder); !made.Ok()) {
        reason_ = fmt::format("Cannot use the data folder: {}", made.message);
        return false;
    }
    const fs::path path = folder / kLockName;
    // O_CLOEXEC keeps started programs from inheriting the descriptor, which would hold the lock
    // after the game has closed its own.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason_ = fmt::format("Cannot open the lock file {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, as the calls below may change errno.
        const int error = errno;
        if (error == EWOULDBLOCK) {
            // The holder wrote its process id into the file; name it when it can be read.
            char text[32] = {};
            // One byte less than the array is read, so the text always ends in a zero for atoi.
            const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
            const int pid = n > 0 ? std::atoi(text) : 0;
            reason_ =
                pid > 0
                    ? fmt::format("Another copy of the game (process {}) is using the data folder {}", pid,
                                  folder.string())
                    : fmt::format("Another copy of the game is using the data folder {}", folder.string());
        } else {
            reason_ = fmt::format("Cannot lock {}: {}", path.string(), std::strerror(error));
        }
        ::close(fd);
        return false;
    }
    // The process id is a courtesy for the message above; failing to write it changes nothing.
    const std::string pid = fmt::format("{}\n", ::getpid());
    if (::ftruncate(fd, 0) == 0)
        static_cast<void>(::pwrite(fd, pid.data(), pid.size(), 0));
    // Stored only once the lock is held, so a valid fd_ always means a held lock.
    fd_ = fd;
    return true;
}

} // namespace eng
