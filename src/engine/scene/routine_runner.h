#pragma once
// Runs every waiting routine of an engine. Routines are kept by id, never by pointer, so an
// owner may stop them, or be destroyed, from anywhere, also from inside one of its routines.

#include "engine/core/handle.h"
#include "engine/core/time.h"
#include "engine/scene/routine.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

class Behaviour;

class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Takes the routine and runs its first step now. The handle is empty when the routine
    // finished within that step (or was empty).
    RoutineHandle Start(Behaviour& owner, Routine routine, const FrameTime& time);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Behaviour& owner);
    bool Running(RoutineHandle handle) const;
    size_t Count() const { return entries_.size(); }

    // After the behaviours' updates: wakes routines waiting for a frame, seconds, a condition or
    // another routine.
    void ResumeAfterUpdate(const FrameTime& time);
    // After drawing: wakes routines waiting for the end of the frame.
    void ResumeAtEndOfFrame(const FrameTime& time);

private:
    struct Entry {
        uint64_t id = 0;
        SlotId owner;
        Routine::Handle handle;
        uint64_t readyFrame = 0; // earliest frame in which it may resume again
        float wakeTime = 0.0f;   // for seconds
        uint64_t waitingFor = 0; // routine id, for WaitKind::Routine
        bool stopped = false;
        bool running = false;
    };

    uint64_t Insert(SlotId owner, Routine::Handle handle);
    void Step(uint64_t id, const FrameTime& time);
    void AfterSuspend(Entry& entry, const FrameTime& time);
    bool OwnerUsable(const Entry& entry) const;
    void Finish(uint64_t id);
    void ResumeWhere(bool endOfFrame, const FrameTime& time);

    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<uint64_t> order_; // ids in start order
    uint64_t nextId_ = 0;
    bool inEndOfFrame_ = false;
};

} // namespace eng
