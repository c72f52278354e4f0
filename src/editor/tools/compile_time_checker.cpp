/*
 * Compares the given time, as text, with the stamp compiled into the program and, if they differ,
 * writes a new header under the project root. The constructor does all of this in one go: it
 * formats the time, has the header's text generated and writes it out.
 */
#include "editor/tools/compile_time_checker.h"

#include "editor/tools/current_compile_time.h"
#include "engine/core/culture.h"
#include "engine/core/log.h"

#include <fmt/format.h>
#include <fstream>
#include <stdexcept>

namespace fq {

CompileTimeChecker::CompileTimeChecker(eng::DateTime now, std::filesystem::path projectRoot)
    : projectRoot_(std::move(projectRoot)) {
    const std::string stamp = eng::culture::FormatDateTime(now);
    // The comparison is with the constant built into this program, not with the file on disk, so a
    // rewritten header counts only after the next build.
    if (stamp == CurrentCompileTime::Time)
        return;
    // A failed write is logged and goes no further, so constructing a checker does not fail
    // because of it.
    try {
        CreateNewBuildVersionClassFile(stamp);
    } catch (const std::exception& e) {
        eng::Log::Error("{} threw:\n{}", ClassName, e.what());
    }
}

std::filesystem::path CompileTimeChecker::CreateNewBuildVersionClassFile(std::string_view compileTime) const {
    std::filesystem::path path = projectRoot_ / TargetCodeFile;
    std::ofstream file(path, std::ios::trunc);
    file << GenerateCode(compileTime);
    // Closing flushes the buffered text, so the check below catches a failed write as well as a
    // failed open.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    return path;
}

std::string CompileTimeChecker::GenerateCode(std::string_view compileTime) {
    return fmt::format("// AUTO GENERATED FILE\n"
                       "#pragma once\n"
                       "\n"
                       "namespace fq {{\n"
                       "\n"
                       "struct {} {{\n"
                       "    static constexpr const char* Time = \"{}\";\n"
                       "}};\n"
                       "\n"
                       "}} // namespace fq\n",
                       ClassName, compileTime);
}

} // namespace fq
