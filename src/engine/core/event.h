#pragma once
// Events with subscriptions that unhook themselves. Handlers may subscribe, unsubscribe or
// raise the same event while it is being raised: a raise walks a snapshot of the handlers
// and skips any that were removed meanwhile.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

namespace detail {
// Logs a handler's exception (defined with the log, which itself raises an event).
void ReportHandlerFailure(const char* what) noexcept;
} // namespace detail

// Owns one handler's place in an event; dropping it removes the handler.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
    Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            remove_ = std::exchange(other.remove_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (remove_)
            std::exchange(remove_, {})();
    }
    bool Active() const { return static_cast<bool>(remove_); }

private:
    std::function<void()> remove_;
};

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { state_->alive = false; }

    // Handlers run in the order they were added.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock())
                std::erase_if(state->entries, [id](const Entry& e) { return e.id == id; });
        });
    }

    void Raise(Args... args) const {
        auto keep = state_;
        const std::vector<Entry> snapshot = keep->entries;
        for (const Entry& entry : snapshot) {
            if (!keep->alive)
                return;
            const bool stillThere = std::any_of(keep->entries.begin(), keep->entries.end(),
                                                [&](const Entry& e) { return e.id == entry.id; });
            if (!stillThere)
                continue;
            // A handler that throws is logged and ends that one call; the others still run.
            try {
                (*entry.handler)(args...);
            } catch (const std::exception& e) {
                detail::ReportHandlerFailure(e.what());
            } catch (...) {
                detail::ReportHandlerFailure("an unknown exception");
            }
        }
    }

    size_t Count() const { return state_->entries.size(); }
    bool Empty() const { return state_->entries.empty(); }
    void Clear() { state_->entries.clear(); }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
        bool alive = true;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace eng
