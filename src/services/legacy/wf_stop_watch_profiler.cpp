#include "services/legacy/wf_stop_watch_profiler.h"

#include "engine/core/culture.h"
#include "engine/core/log.h"

namespace fq {

WFStopWatchProfiler::WFStopWatchProfiler(std::string name)
    : start_(std::chrono::steady_clock::now()), name_(std::move(name)) {}

double WFStopWatchProfiler::Stop() {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    eng::Log::Info("Profiler Stopping [{}]: {} ms", name_, eng::culture::FormatReal(ms));
    return ms;
}

} // namespace fq
