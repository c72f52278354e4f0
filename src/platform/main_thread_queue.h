#pragma once
// Actions handed to the main thread by code on other threads (outside-service callbacks). Any
// thread may Add; the main thread runs RunPending once a frame, in arrival order. The lock is
// held only to move actions in and out of the queue, never while one runs, so an action may Add.

#include <deque>
#include <functional>
#include <mutex>

namespace fq {

class MainThreadQueue {
public:
    using Action = std::function<void()>;

    MainThreadQueue();

    void Add(Action action);
    // Runs every action queued before the call; those added meanwhile wait for the next frame.
    // Returns how many ran.
    int RunPending();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<Action> queue_;
};

} // namespace fq
