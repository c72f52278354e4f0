#pragma once
// The views that show one record of the tile model. A view adds itself when it starts showing
// the record and removes itself before it goes away; the list holds no ownership. A
// notification walks a snapshot of the list, so a view may subscribe or unsubscribe (itself or
// another) from inside a call; one removed meanwhile is not called.

#include <algorithm>
#include <vector>

namespace fq {

template <class View> class RESubscriberList {
public:
    // Adding a view twice keeps one entry.
    void Add(View* view) {
        if (view && !Contains(view))
            views_.push_back(view);
    }
    void Remove(View* view) { std::erase(views_, view); }
    bool Contains(const View* view) const {
        return std::find(views_.begin(), views_.end(), view) != views_.end();
    }
    size_t Count() const { return views_.size(); }
    bool Empty() const { return views_.empty(); }
    const std::vector<View*>& Views() const { return views_; }

    // Calls `call(view)` on every view, in list order.
    template <class Call> void Notify(Call&& call) const {
        const std::vector<View*> snapshot = views_;
        for (View* view : snapshot)
            if (Contains(view))
                call(*view);
    }

private:
    std::vector<View*> views_;
};

} // namespace fq
