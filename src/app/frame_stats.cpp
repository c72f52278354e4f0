/*
 * Collects frame timings and draw counts until Reset, and reads the process's memory use from
 * /proc.
 */
#include "app/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fq {

void FrameStats::Add(double simMs, double frameMs, int drawCalls, int triangles) {
    simMs_.push_back(simMs);
    frameMs_.push_back(frameMs);
    maxDrawCalls_ = std::max(maxDrawCalls_, drawCalls);
    maxTriangles_ = std::max(maxTriangles_, triangles);
    lastDrawCalls_ = drawCalls;
    lastTriangles_ = triangles;
}

void FrameStats::Reset() {
    *this = FrameStats{};
}

// Takes a copy because sorting must not disturb the history, whose last element is the latest
// frame.
Percentiles FrameStats::Of(std::vector<double> values) {
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    // Nearest rank: the smallest value with at least p of the values at or below it.
    auto rank = [&](double p) {
        // With 10 values, p50 gives rank 5 (index 4) and p99 gives ceil(9.9) = 10 (index 9).
        const size_t i = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
        return values[std::clamp<size_t>(i, 1, values.size()) - 1];
    };
    return {rank(0.50), rank(0.99), values.back()};
}

long ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    // The file counts pages: 25600 pages of 4096 bytes make 100.
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

long PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kilobytes = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kilobytes;
            return kilobytes / 1024;
        }
        // Skips the rest of the line, so the next word read is a key again.
        status.ignore(4096, '\n');
    }
    return 0;
}

} // namespace fq
