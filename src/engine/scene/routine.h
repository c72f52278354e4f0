#pragma once
// Waiting routines: C++20 coroutines owned by a behaviour. The first step runs inside the call
// that starts it; each `co_await` waits for one of the things below. A routine ends when it
// returns, when it is stopped (also from inside), or when its owner is destroyed or deactivated.
// Pass parameters by value, and never use a capturing lambda as a routine: the frame outlives
// the call that made it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Routine, Until };

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0.0f;            // how long, for the two kinds of seconds
        RoutineHandle waitFor;           // for WaitKind::Routine
        std::function<bool()> until;     // for WaitKind::Until
        Routine* pendingChild = nullptr; // a routine awaited directly, started by the runner
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // `co_await OtherRoutine(...)` starts it under the same owner and waits for its end.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(std::coroutine_handle<promise_type> waiting) noexcept {
        waiting.promise().wait = WaitKind::Routine;
        waiting.promise().pendingChild = this;
        return true;
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {
template <WaitKind K> struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = K;
    }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes in the next frame, after the behaviours' updates.
struct NextFrame : detail::SimpleWait<WaitKind::NextFrame> {};
// Resumes at the end of this frame, after drawing.
struct EndOfFrame : detail::SimpleWait<WaitKind::EndOfFrame> {};

// Resumes once this many seconds of scaled game time have passed (never while time stands still).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = WaitKind::ScaledSeconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Resumes once this many real seconds have passed, whatever the time scale.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = WaitKind::RealSeconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Resumes in the first frame (after this one) in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
        h.promise().wait = WaitKind::Until;
        h.promise().until = std::move(condition);
    }
    void await_resume() const noexcept {}
};

// Resumes once the routine behind the handle has ended (at once if it already has).
struct WaitFor {
    RoutineHandle routine;
    bool await_ready() const noexcept { return !routine; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = WaitKind::Routine;
        h.promise().waitFor = routine;
    }
    void await_resume() const noexcept {}
};

} // namespace eng
