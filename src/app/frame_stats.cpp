#include "app/frame_stats.h"

#include <algorithm>
#include <cmath>

namespace fq {

void FrameStats::Add(double simMs, double frameMs, int drawCalls, int triangles) {
    simMs_.push_back(simMs);
    frameMs_.push_back(frameMs);
    maxDrawCalls_ = std::max(maxDrawCalls_, drawCalls);
    maxTriangles_ = std::max(maxTriangles_, triangles);
}

void FrameStats::Reset() { *this = FrameStats{}; }

Percentiles FrameStats::Of(std::vector<double> values) {
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    // Nearest rank: the smallest value with at least p of the values at or below it.
    auto rank = [&](double p) {
        const size_t i = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
        return values[std::clamp<size_t>(i, 1, values.size()) - 1];
    };
    return {rank(0.50), rank(0.99), values.back()};
}

} // namespace fq
