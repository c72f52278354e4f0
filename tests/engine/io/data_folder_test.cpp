#include "engine/io/data_folder.h"
#include "engine/io/temp_folder.h"
#include "engine/io/termination_signal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace eng;
using eng::test::TempFolder;

TEST(DataFolder, ResolutionOrder) {
    EXPECT_EQ(DataFolderFrom("/xdg", "/home/p"), "/xdg/fernquill");
    EXPECT_EQ(DataFolderFrom("", "/home/p"), "/home/p/.local/share/fernquill");
    EXPECT_EQ(DataFolderFrom(nullptr, "/home/p"), "/home/p/.local/share/fernquill");
    // The base-directory rules ignore a relative value.
    EXPECT_EQ(DataFolderFrom("relative/dir", "/home/p"), "/home/p/.local/share/fernquill");
    EXPECT_EQ(ResolveDataFolder("/given/folder"), "/given/folder");
}

TEST(DataFolderLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempFolder dir;
    const auto folder = dir / "data";
    DataFolderLock first;
    ASSERT_TRUE(first.Acquire(folder)) << first.Reason();

    DataFolderLock second;
    EXPECT_FALSE(second.Acquire(folder));
    EXPECT_FALSE(second.Held());
    EXPECT_NE(second.Reason().find(std::to_string(::getpid())), std::string::npos) << second.Reason();
    EXPECT_NE(second.Reason().find(folder.string()), std::string::npos) << second.Reason();
    EXPECT_EQ(second.Reason().find('\n'), std::string::npos);

    DataFolderLock moved = std::move(first);
    EXPECT_FALSE(second.Acquire(folder)); // a move keeps the lock
    moved.Release();
    EXPECT_TRUE(second.Acquire(folder)) << second.Reason();
}

TEST(DataFolderLock, AnotherProcessIsRefused) {
    TempFolder dir;
    DataFolderLock lock;
    ASSERT_TRUE(lock.Acquire(dir.Path())) << lock.Reason();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock other;
        ::_exit(other.Acquire(dir.Path()) ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
}

TEST(DataFolderLock, UnusableFolderGivesAReason) {
    TempFolder dir;
    test::Spit(dir / "file", "x");
    DataFolderLock lock;
    EXPECT_FALSE(lock.Acquire(dir / "file"));
    EXPECT_FALSE(lock.Reason().empty());
}

TEST(TerminationSignal, SigtermOnlySetsTheFlag) {
    InstallTerminationSignal();
    EXPECT_FALSE(TerminationRequested());
    ASSERT_EQ(::raise(SIGTERM), 0); // the process lives on
    EXPECT_TRUE(TerminationRequested());
}
