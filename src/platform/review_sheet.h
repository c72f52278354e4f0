#pragma once
// The local review's sheet: a paper card over a dimmed screen that says plainly that this build
// has no store review, with one button, "reviewSheetCloseButton". Put it on an object under the
// top canvas; it shows while LocalReview's sheet is open.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
}

namespace fq {

class LocalReview;

class ReviewSheet : public eng::Behaviour {
public:
    explicit ReviewSheet(LocalReview& review) : review_(review) {}

    void Awake() override;
    void LateUpdate() override { Refresh(); }
    void Refresh();
    bool Showing() const;

private:
    LocalReview& review_;
    eng::Object* screen_ = nullptr;
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
