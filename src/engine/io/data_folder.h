#pragma once
// Where the player's data lives, and the lock that keeps a second copy of the program out of it.

#include <filesystem>
#include <string>

namespace eng {

// `explicitFolder` when given (the --data-dir flag), else $XDG_DATA_HOME/fernquill when that is
// an absolute path, else ~/.local/share/fernquill.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& explicitFolder = {});

// The same rule on given values; null or empty means unset.
std::filesystem::path DataFolderFrom(const char* xdgDataHome, const char* home);

// An exclusive lock on `<folder>/fernquill.lock`, held while the object lives. Two programs on
// one folder would overwrite each other's saves, so the second one must stop.
class DataFolderLock {
public:
    DataFolderLock() = default;
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // Creates the folder if needed and takes the lock without waiting. On failure Reason()
    // gives one line for the player.
    bool Acquire(const std::filesystem::path& folder);
    void Release();

    bool Held() const { return fd_ >= 0; }
    const std::string& Reason() const { return reason_; }

private:
    int fd_ = -1;
    std::string reason_;
};

} // namespace eng
