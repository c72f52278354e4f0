/*
 * Drives coroutines frame by frame: Start runs the first step, and later passes resume those whose
 * wait is over. Step resumes a coroutine, then AfterSuspend turns what it left in its promise into
 * a frame number, wake time or routine id for ResumeWhere to test. An entry owns its coroutine
 * frame until Finish or the runner's destructor destroys it. Code inside a routine can call back
 * into the runner, so Step looks the entry up again by id afterwards.
 */
#include "engine/scene/routine_runner.h"

#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace eng {

RoutineRunner::~RoutineRunner() {
    for (auto& [id, entry] : entries_)
        if (entry.handle)
            entry.handle.destroy();
}

uint64_t RoutineRunner::Insert(SlotId owner, Routine::Handle handle) {
    // Ids start at 1 and are not reused, so 0 can mean no routine and a missing id an ended one.
    const uint64_t id = ++nextId_;
    Entry& e = entries_[id];
    e.id = id;
    e.owner = owner;
    e.handle = handle;
    order_.push_back(id);
    return id;
}

RoutineHandle RoutineRunner::Start(Behaviour& owner, Routine routine, const FrameTime& time) {
    // Release takes the frame away from the parameter, whose destructor would otherwise destroy it
    // on return.
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    const uint64_t id = Insert(owner.Slot(), h);
    Step(id, time);
    if (entries_.count(id) == 0)
        return {};
    return RoutineHandle{id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
    auto it = entries_.find(handle.id);
    if (it == entries_.end())
        return;
    // A coroutine that is executing cannot have its frame destroyed, so it is marked and Step ends
    // it.
    if (it->second.running) {
        it->second.stopped = true; // ends when it next suspends
        return;
    }
    Finish(handle.id);
}

void RoutineRunner::StopAllOf(const Behaviour& owner) {
    const SlotId slot = owner.Slot();
    // Ids are gathered first because Stop can erase from the map being walked.
    std::vector<uint64_t> ids;
    for (const auto& [id, entry] : entries_)
        if (entry.owner == slot)
            ids.push_back(id);
    for (uint64_t id : ids)
        Stop(RoutineHandle{id});
}

bool RoutineRunner::Running(RoutineHandle handle) const {
    auto it = entries_.find(handle.id);
    return it != entries_.end() && !it->second.stopped;
}

bool RoutineRunner::OwnerUsable(const Entry& entry) const {
    const auto* owner = static_cast<const Behaviour*>(slots::Resolve(entry.owner));
    return owner && owner->GetObject().ActiveInHierarchy();
}

void RoutineRunner::Finish(uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end())
        return;
    Routine::Handle h = it->second.handle;
    // Erased before the frame is destroyed, so a Stop for this id from a local's destructor finds
    // nothing instead of destroying the frame twice.
    entries_.erase(it);
    if (h)
        h.destroy(); // may destroy Routine locals, which never touch the runner
}

void RoutineRunner::Step(uint64_t id, const FrameTime& time) {
    auto it = entries_.find(id);
    if (it == entries_.end())
        return;
    Entry* entry = &it->second;
    if (entry->stopped) {
        Finish(id);
        return;
    }
    Routine::promise_type& promise = entry->handle.promise();
    // Cleared so that the next suspension reports its own wait; one that sets none counts as
    // waiting for the next frame.
    promise.wait = WaitKind::None;
    promise.pendingChild = nullptr;
    entry->running = true;
    entry->handle.resume();
    entry = &entries_.at(id); // element references survive rehashing
    entry->running = false;

    // Rethrown to get at the message; the failure ends this routine and does not reach the caller.
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Exception("Routine:: A routine failed: {}", e.what());
        } catch (...) {
            Log::Exception("Routine:: A routine failed with an unknown exception");
        }
        Finish(id);
        return;
    }
    if (entry->handle.done() || entry->stopped) {
        Finish(id);
        return;
    }
    AfterSuspend(*entry, time);
}

void RoutineRunner::AfterSuspend(Entry& entry, const FrameTime& time) {
    Routine::promise_type& promise = entry.handle.promise();
    // In frame 10 this gives 11, so even a wait of zero seconds lasts until the next frame.
    entry.readyFrame = time.frameCount + 1;
    entry.waitingFor = 0;
    switch (promise.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame:
    case WaitKind::Until:
        break;
    case WaitKind::EndOfFrame:
        // Awaited during the updates of frame 10, it is ready in that frame's closing pass;
        // awaited inside that pass, in frame 11.
        entry.readyFrame = inEndOfFrame_ ? time.frameCount + 1 : time.frameCount;
        break;
    case WaitKind::ScaledSeconds:
        entry.wakeTime = time.time + promise.seconds;
        break;
    case WaitKind::RealSeconds:
        entry.wakeTime = time.unscaledTime + promise.seconds;
        break;
    case WaitKind::Routine:
        if (promise.pendingChild) {
            // Moving the awaited Routine out of the parent's frame hands its coroutine to a new
            // entry under the same owner. If it ends within its first step, started.id is 0 and
            // the parent is ready in the next frame.
            Routine child = std::move(*promise.pendingChild);
            promise.pendingChild = nullptr;
            const uint64_t parentId = entry.id;
            auto* owner = static_cast<Behaviour*>(slots::Resolve(entry.owner));
            RoutineHandle started = owner ? Start(*owner, std::move(child), time) : RoutineHandle{};
            entries_.at(parentId).waitingFor = started.id;
        } else {
            entry.waitingFor = promise.waitFor.id;
        }
        break;
    }
}

void RoutineRunner::ResumeWhere(bool endOfFrame, const FrameTime& time) {
    std::erase_if(order_, [this](uint64_t id) { return entries_.count(id) == 0; });
    // A resumed routine may start others, which append to order_. Walking a copy keeps the loop
    // valid and leaves the new ones for a later pass.
    const std::vector<uint64_t> snapshot = order_;
    for (uint64_t id : snapshot) {
        auto it = entries_.find(id);
        if (it == entries_.end())
            continue;
        Entry& e = it->second;
        // Tested before the wait itself, so a routine whose owner is gone or inactive ends here
        // whatever it waits for.
        if (e.stopped || !OwnerUsable(e)) {
            Finish(id);
            continue;
        }
        if (e.readyFrame > time.frameCount)
            continue;
        const Routine::promise_type& p = e.handle.promise();
        bool ready = false;
        if (endOfFrame) {
            ready = p.wait == WaitKind::EndOfFrame;
        } else {
            switch (p.wait) {
            case WaitKind::None:
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::EndOfFrame:
                break;
            case WaitKind::ScaledSeconds:
                ready = time.time >= e.wakeTime;
                break;
            case WaitKind::RealSeconds:
                ready = time.unscaledTime >= e.wakeTime;
                break;
            case WaitKind::Routine:
                // Ended routines leave the map. A child started by co_await comes after its parent
                // in order_, so if it ends in frame 20's pass, the parent has already been visited
                // and resumes in frame 21.
                ready = e.waitingFor == 0 || entries_.count(e.waitingFor) == 0;
                break;
            case WaitKind::Until:
                try {
                    ready = !p.until || p.until();
                } catch (const std::exception& ex) {
                    Log::Exception("Routine:: A wait condition failed: {}", ex.what());
                    // A condition that throws counts as met, so the routine goes on instead of
                    // failing again in the next frame.
                    ready = true;
                }
                break;
            }
        }
        if (ready)
            Step(id, time);
    }
}

void RoutineRunner::ResumeAfterUpdate(const FrameTime& time) {
    ResumeWhere(false, time);
}

void RoutineRunner::ResumeAtEndOfFrame(const FrameTime& time) {
    // Tells AfterSuspend that this frame's closing pass is already under way.
    inEndOfFrame_ = true;
    ResumeWhere(true, time);
    inEndOfFrame_ = false;
}

} // namespace eng
