/*
 * Appends lines to a file and moves it aside when the next line would pass the cap. Append
 * measures the file, renames it if needed, makes the folder and then writes through a descriptor
 * opened and closed within the call, so no handle is left on a renamed file.
 */
#include "platform/capped_file.h"

#include "engine/core/log.h"
#include "engine/io/file_io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fq {

CappedFile::CappedFile(std::filesystem::path file, size_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {}

std::filesystem::path CappedFile::OldFile() const {
    std::filesystem::path old = file_;
    old += ".old";
    return old;
}

bool CappedFile::Append(std::string_view line) {
    std::string text(line);
    text += '\n';
    std::error_code ec;
    const auto size = std::filesystem::file_size(file_, ec);
    // A missing file sets ec and an empty one has nothing to keep, so neither is moved. With a cap
    // of 100, a file of 90 bytes and a line of 10 characters plus its line end make 101, so the
    // file is renamed first.
    if (!ec && size > 0 && size + text.size() > maxBytes_)
        std::filesystem::rename(file_, OldFile(), ec);
    if (file_.has_parent_path())
        eng::EnsureDirectory(file_.parent_path());
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    if (ok) {
        size_t done = 0;
        // write may take only part of the text or be interrupted by a signal, so the loop goes on
        // from the bytes already done.
        while (ok && done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            if (ok)
                done += static_cast<size_t>(n);
        }
        ::close(fd);
    }
    if (!ok && !warned_) {
        warned_ = true;
        eng::Log::Warning("CappedFile:: cannot write {}: {}", file_.string(), std::strerror(errno));
    }
    return ok;
}

void CappedFile::Remove() {
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    std::filesystem::remove(OldFile(), ec);
}

} // namespace fq
