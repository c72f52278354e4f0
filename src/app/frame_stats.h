#pragma once
// Timings of recent frames, for the driver's `stats` and for benchmarks.

#include <cstdint>
#include <vector>

namespace fq {

struct Percentiles {
    double p50 = 0.0;
    double p99 = 0.0;
    double max = 0.0;
};

class FrameStats {
public:
    void Add(double simMs, double frameMs, int drawCalls, int triangles);
    void Reset();

    uint64_t Frames() const { return simMs_.size(); }
    Percentiles Sim() const { return Of(simMs_); }
    Percentiles Frame() const { return Of(frameMs_); }
    int MaxDrawCalls() const { return maxDrawCalls_; }
    int MaxTriangles() const { return maxTriangles_; }
    // The latest frame's figures (zero before the first).
    double LastSimMs() const { return simMs_.empty() ? 0.0 : simMs_.back(); }
    double LastFrameMs() const { return frameMs_.empty() ? 0.0 : frameMs_.back(); }
    int LastDrawCalls() const { return lastDrawCalls_; }
    int LastTriangles() const { return lastTriangles_; }

private:
    static Percentiles Of(std::vector<double> values);

    std::vector<double> simMs_;
    std::vector<double> frameMs_;
    int maxDrawCalls_ = 0;
    int maxTriangles_ = 0;
    int lastDrawCalls_ = 0;
    int lastTriangles_ = 0;
};

// The process's resident memory now and at its peak, in MiB (0 where the system does not say).
long ResidentMegabytes();
long PeakResidentMegabytes();

} // namespace fq
