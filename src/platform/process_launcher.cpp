/*
 * Starts a detached program through two forks, or replaces the current process by exec. Spawn
 * learns the outcome from two sources: the exit code of the middle process and a pipe that carries
 * the errno of a failed exec.
 */
#include "platform/process_launcher.h"

#include "engine/core/log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fq {

namespace {
// The pointers refer into the strings of argv, which must outlive the result and stay unchanged.
// exec needs the closing null.
std::vector<char*> ArgPointers(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    out.reserve(argv.size() + 1);
    for (const std::string& a : argv)
        out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}
} // namespace

bool SystemProcessLauncher::Spawn(const std::vector<std::string>& argv) {
    if (argv.empty())
        return false;
    // Built before the fork, so the child needn't allocate memory.
    std::vector<char*> args = ArgPointers(argv);
    // A pipe closed on exec tells the parent whether the grandchild's exec worked.
    int status[2];
    if (::pipe2(status, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(status[0]);
        ::close(status[1]);
        return false;
    }
    if (child == 0) {
        ::close(status[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        // The middle process exits at once, which leaves the grandchild to be adopted and reaped
        // by the system.
        if (grandchild != 0)
            ::_exit(grandchild < 0 ? 127 : 0);
        ::execvp(args[0], args.data());
        // Saved first, because write may change errno.
        const int error = errno;
        [[maybe_unused]] const ssize_t n = ::write(status[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(status[1]);
    int code = 0;
    while (::waitpid(child, &code, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t n;
    // The parent's write end is closed by now, so a successful exec gives end of file (n is 0),
    // while a failed one gives the bytes of an errno.
    while ((n = ::read(status[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    ::close(status[0]);
    const bool ok = WIFEXITED(code) && WEXITSTATUS(code) == 0 && n == 0;
    if (!ok)
        eng::Log::Warning("WFNativeManager:: could not start {}: {}", argv[0],
                          n > 0 ? std::strerror(execError) : "fork failed");
    return ok;
}

bool SystemProcessLauncher::Replace(const std::vector<std::string>& argv) {
    if (argv.empty())
        return false;
    std::vector<char*> args = ArgPointers(argv);
    ::execv(args[0], args.data());
    eng::Log::Error("WFNativeManager:: could not restart: {}", std::strerror(errno));
    return false;
}

} // namespace fq
