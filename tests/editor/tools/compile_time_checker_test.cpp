#include "editor/tools/compile_time_checker.h"
#include "tools_fixture.h"

namespace fq {
namespace {

using CompileTimeCheckerTest = test::ToolsFixture;

TEST_F(CompileTimeCheckerTest, ANewStampRewritesTheHeaderThatTheBuildReads) {
    // The generator writes what the checked-in header holds, so a rewrite only changes the stamp.
    EXPECT_EQ(CompileTimeChecker::GenerateCode("04/20/2015 10:27:40"),
              Read(std::filesystem::path(FQ_SOURCE_DIR) / CompileTimeChecker::TargetCodeFile));

    std::filesystem::create_directories(folder / "src/editor/tools");
    CompileTimeChecker(eng::DateTime::FromParts(2026, 12, 29, 13, 5, 9), folder);
    const std::string written = Read(folder / CompileTimeChecker::TargetCodeFile);
    EXPECT_NE(written.find("Time = \"29/12/2026 13:05:09\";"), std::string::npos) << written;

    // A project folder that is not there is logged, not thrown.
    EXPECT_NO_THROW(CompileTimeChecker(eng::DateTime::FromParts(2026, 1, 1), folder / "missing"));
}

} // namespace
} // namespace fq
