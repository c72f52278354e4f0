#pragma once
// Progress that the state layer reports to the daily tasks and the challenges, which live above
// it. The app connects an implementation; without one nothing is reported.

#include "state/progress_kinds.h"

namespace fq {

class ProgressHooks {
public:
    virtual ~ProgressHooks() = default;
    // False while the daily-task manager does not exist yet: progress is then not reported.
    virtual bool HasDailyTasks() const = 0;
    virtual void AddDailyTaskProgress(DailyTaskType type, int amount) = 0;
    virtual void AddChallengeProgress(ChallengeTypes type, float amount) = 0;
};

} // namespace fq
