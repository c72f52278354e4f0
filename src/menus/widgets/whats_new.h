#pragma once
// The page dots of the "what's new" carousel: one dot per shown page, the current one filled and
// larger; the highlight follows the carousel as it wraps either way.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
}
namespace eng::ui {
class RectTransform;
}

namespace fq {

class ScrollLoop;

class NavigationDots final : public eng::Behaviour {
public:
    eng::Vec2 size{0.0f}; // when created; the height is replaced by ChangeSize
    eng::Ref<eng::ui::RectTransform> rect;
    eng::Ref<eng::Object> innerDot; // the filling, shown on the current page
    float activeStartSize = 60.0f;
    float inactiveStartSize = 50.0f;

    void Awake() override;
    void ChangeSize(bool active);
    void RemapReferences(const eng::CopyMap& remap) override;
};

// Makes the dots: the template is the first, and one copy is added for every other shown page.
class WhatsNewScroller final : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Object>> screens; // the pages
    eng::Ref<eng::Object> navigationDotToDuplicate;
    int minScreens = 3; // kept for the scene; not read
    eng::Event<> DotsCloned;
    std::vector<eng::Ref<eng::Object>> navigationDotObjects; // the copies made

    void Start() override;
    void BuildDots();
};

class WhatsNewNavigationDotsManager final : public eng::Behaviour {
public:
    std::vector<eng::Ref<NavigationDots>> dots;
    int currentPosition = 0;
    eng::Ref<ScrollLoop> scrollLoop;
    eng::Ref<WhatsNewScroller> whatsNewScroller;

    void Awake() override;
    void DotsAwake();
    void MoveLeft();
    void MoveRight();

private:
    void Move(int step);
    void Mark(int index, bool current);
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
