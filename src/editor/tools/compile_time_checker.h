#pragma once
// Keeps a stamp of when the program was last built: made with the current local time, it
// rewrites the header that defines CurrentCompileTime whenever the stamp differs, so the next
// build carries the new one. Nothing makes one yet.

#include "engine/core/date_time.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace fq {

class CompileTimeChecker {
public:
    static constexpr const char* ClassName = "CurrentCompileTime";
    static constexpr const char* TargetCodeFile = "src/editor/tools/current_compile_time.h";

    // `projectRoot`: the folder TargetCodeFile is relative to.
    CompileTimeChecker(eng::DateTime now, std::filesystem::path projectRoot);

    // Writes the header with `compileTime` as the stamp; returns its path. Throws when the file
    // cannot be written.
    std::filesystem::path CreateNewBuildVersionClassFile(std::string_view compileTime) const;
    static std::string GenerateCode(std::string_view compileTime);

private:
    std::filesystem::path projectRoot_;
};

} // namespace fq
