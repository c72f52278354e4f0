#pragma once
// A list of handlers called in turn, as the older test scripts use it: `+=` adds a handler,
// assigning one replaces them all, calling runs every handler in the order added.

#include <functional>
#include <utility>
#include <vector>

namespace fq {

template <class... Args> class MulticastDelegate {
public:
    using Handler = std::function<void(Args...)>;

    MulticastDelegate() = default;
    MulticastDelegate(Handler handler) { *this = std::move(handler); } // NOLINT: as assigning

    MulticastDelegate& operator=(Handler handler) {
        handlers_.clear();
        if (handler)
            handlers_.push_back(std::move(handler));
        return *this;
    }
    MulticastDelegate& operator+=(Handler handler) {
        if (handler)
            handlers_.push_back(std::move(handler));
        return *this;
    }
    // A copy of the list is walked, so a handler may change the delegate.
    void operator()(Args... args) const {
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers)
            handler(args...);
    }
    bool Empty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

private:
    std::vector<Handler> handlers_;
};

} // namespace fq
