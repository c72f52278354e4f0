/*
 * Takes actions from other threads and runs them in batches on the thread that calls RunPending.
 */
#include "platform/main_thread_queue.h"

#include "engine/core/log.h"

#include <exception>

namespace fq {

MainThreadQueue::MainThreadQueue() {
    eng::Log::Info("WFRuntimeUtility:: Created");
}

void MainThreadQueue::Add(Action action) {
    // Calling an empty std::function would throw later, in RunPending.
    if (!action)
        return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

int MainThreadQueue::RunPending() {
    std::deque<Action> batch;
    {
        std::lock_guard lock(mutex_);
        // The swap empties queue_ in one step, so actions run unlocked.
        batch.swap(queue_);
    }
    for (Action& action : batch) {
        // One action's std::exception doesn't stop the rest; it still counts as run.
        try {
            action();
        } catch (const std::exception& e) {
            eng::Log::Exception("WFRuntimeUtility:: action failed: {}", e.what());
        }
    }
    return static_cast<int>(batch.size());
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

} // namespace fq
