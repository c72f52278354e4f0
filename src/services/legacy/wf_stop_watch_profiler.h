#pragma once
// Times a stretch of code on the steady clock and logs it in milliseconds when stopped.

#include <chrono>
#include <string>

namespace fq {

class WFStopWatchProfiler {
public:
    explicit WFStopWatchProfiler(std::string name);
    // Logs "Profiler Stopping [name]: <ms> ms" and returns the milliseconds.
    double Stop();

private:
    std::chrono::steady_clock::time_point start_;
    std::string name_;
};

} // namespace fq
