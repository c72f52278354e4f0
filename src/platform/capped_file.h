#pragma once
// A line log in the data folder that never grows past its cap: when a line would take the file
// over `maxBytes`, the file becomes `<name>.old` (replacing the previous one) and a new one
// starts, so at most about twice the cap is kept on disk.

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace fq {

class CappedFile {
public:
    CappedFile(std::filesystem::path file, size_t maxBytes);

    // Appends `line` and a line end. False (logged once) when the file cannot be written.
    bool Append(std::string_view line);
    void Remove(); // both the file and its older half

    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path OldFile() const;

private:
    std::filesystem::path file_;
    size_t maxBytes_;
    bool warned_ = false;
};

} // namespace fq
