#pragma once
// Starting programs by argument vector, never through a shell: what the program opens and how
// it restarts itself. Tests give a recording launcher, so that nothing is opened or restarted.

#include <string>
#include <vector>

namespace fq {

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts argv[0] (looked up on PATH) as a detached process; false when it could not start.
    virtual bool Spawn(const std::vector<std::string>& argv) = 0;
    // Replaces this process with argv[0] (a path); returns false only when that failed.
    virtual bool Replace(const std::vector<std::string>& argv) = 0;
};

// fork and exec; a spawned child is reaped at once (it runs on as a grandchild).
class SystemProcessLauncher final : public ProcessLauncher {
public:
    bool Spawn(const std::vector<std::string>& argv) override;
    bool Replace(const std::vector<std::string>& argv) override;
};

// Keeps what would have started.
class RecordingProcessLauncher final : public ProcessLauncher {
public:
    bool Spawn(const std::vector<std::string>& argv) override {
        spawned.push_back(argv);
        return succeed;
    }
    bool Replace(const std::vector<std::string>& argv) override {
        replaced.push_back(argv);
        return succeed;
    }
    std::vector<std::vector<std::string>> spawned, replaced;
    bool succeed = true;
};

} // namespace fq
