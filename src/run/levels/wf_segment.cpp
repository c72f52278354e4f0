/*
 * Locks a segment by clearing its flag across a timed coroutine wait.
 */
#include "run/levels/wf_segment.h"

namespace fq {

// Taken by value: the coroutine's own pointer keeps the segment alive while it waits.
eng::Routine LockSegmentForTime(std::shared_ptr<WFSegment> segment, float seconds) {
    segment->CanUseSegment = false;
    co_await eng::WaitSeconds{seconds};
    segment->CanUseSegment = true;
}

} // namespace fq
