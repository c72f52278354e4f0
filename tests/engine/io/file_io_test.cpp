#include "engine/io/file_io.h"
#include "engine/io/temp_folder.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace eng;
using eng::test::Slurp;
using eng::test::Spit;
using eng::test::TempFolder;

TEST(FileIo, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    TempFolder dir;
    const auto file = dir / "level.json";
    Spit(file, "old contents that are longer than the new");
    // A write call that takes at most three bytes at a time must still give the whole file.
    FileCalls calls = FileCalls::System();
    auto plain = calls.write;
    calls.write = [plain](int fd, const void* data, size_t size) {
        return plain(fd, data, std::min<size_t>(size, 3));
    };
    const std::string bytes = std::string("new\0bytes\n", 10) + std::string(1000, 'x');
    ASSERT_TRUE(WriteFileAtomically(file, bytes, calls).Ok());
    EXPECT_EQ(Slurp(file), bytes);
    EXPECT_FALSE(std::filesystem::exists(dir / "level.json.tmp"));

    std::string read;
    ASSERT_TRUE(ReadFile(file, read).Ok());
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(ReadFile(dir / "absent", read).error, ENOENT);
}

TEST(FileIo, EveryFailingStepKeepsTheOldFile) {
    struct Case {
        const char* name;
        void (*breakIt)(FileCalls&);
        int error;
    };
    const Case cases[] = {
        {"read-only folder",
         [](FileCalls& c) { c.open = [](const char*, int, unsigned) { return errno = EROFS, -1; }; }, EROFS},
        {"disk full midway",
         [](FileCalls& c) {
             auto plain = c.write;
             c.write = [plain, first = true](int fd, const void* data, size_t size) mutable -> long {
                 if (std::exchange(first, false))
                     return plain(fd, data, size / 2);
                 return errno = ENOSPC, -1;
             };
         },
         ENOSPC},
        {"flush fails", [](FileCalls& c) { c.fsync = [](int) { return errno = EIO, -1; }; }, EIO},
        {"rename fails",
         [](FileCalls& c) { c.rename = [](const char*, const char*) { return errno = EXDEV, -1; }; }, EXDEV},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const auto file = dir / "prefs.json";
        Spit(file, "old");
        FileCalls calls = FileCalls::System();
        c.breakIt(calls);
        const FileStatus status = WriteFileAtomically(file, "new contents", calls);
        EXPECT_EQ(status.error, c.error);
        EXPECT_NE(status.message.find("prefs.json"), std::string::npos) << status.message;
        EXPECT_EQ(Slurp(file), "old");
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
    }
}

TEST(FileIo, MoveAsideNeverReplacesAnEarlierFile) {
    TempFolder dir;
    const auto file = dir / "prefs.json";
    Spit(dir / "prefs.json.damaged-1", "first");
    Spit(dir / "prefs.json.damaged-3", "third");
    Spit(file, "second");
    EXPECT_EQ(MoveAside(file, ".damaged"), dir / "prefs.json.damaged-2");
    Spit(file, "fourth");
    EXPECT_EQ(MoveAside(file, ".damaged"), dir / "prefs.json.damaged-4");
    EXPECT_EQ(Slurp(dir / "prefs.json.damaged-1"), "first");
    EXPECT_EQ(Slurp(dir / "prefs.json.damaged-2"), "second");
    EXPECT_EQ(Slurp(dir / "prefs.json.damaged-3"), "third");
    EXPECT_EQ(Slurp(dir / "prefs.json.damaged-4"), "fourth");
    EXPECT_FALSE(std::filesystem::exists(file));

    FileStatus status;
    EXPECT_TRUE(MoveAside(file, ".damaged", &status).empty());
    EXPECT_EQ(status.error, ENOENT);
}

TEST(FileIo, EnsureDirectoryMakesParentsAndRefusesAFile) {
    TempFolder dir;
    EXPECT_TRUE(EnsureDirectory(dir / "a/b/c").Ok());
    EXPECT_TRUE(EnsureDirectory(dir / "a/b/c").Ok());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
    Spit(dir / "plain", "x");
    EXPECT_FALSE(EnsureDirectory(dir / "plain").Ok());
}
