/*
 * Builds the row of page dots and keeps the highlight on one of them. The scroller's Start clones
 * the template dot, then raises DotsCloned; the manager answers by collecting the dots again and
 * marking the one at currentPosition. The carousel's scroll events then move that position by one.
 * The manager's subscription has to exist before the scroller raises DotsCloned, or the first
 * build goes unheard.
 */
#include "menus/widgets/whats_new.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "menus/widgets/scroll_loop.h"

namespace fq {
namespace {
// The comma expression runs the registration during static initialisation; the constant itself is
// just a place to hang it on.
[[maybe_unused]] const bool kCopyable = (eng::Scene::RegisterCopyable<NavigationDots>(), true);
} // namespace

void NavigationDots::Awake() {
    if (!rect)
        if (auto* own = GetObject().GetComponent<eng::ui::RectTransform>())
            rect = eng::Ref<eng::ui::RectTransform>(own);
    if (const eng::ui::RectTransform* r = rect.Get())
        size = r->sizeDelta;
}

// Writes the height alone, 60 or 50 by default, so the width stays as it was.
void NavigationDots::ChangeSize(bool active) {
    size.y = active ? activeStartSize : inactiveStartSize;
    if (eng::ui::RectTransform* r = rect.Get())
        r->sizeDelta.y = size.y;
}

// Points a cloned dot at its own parts, so resizing it does not resize the template.
void NavigationDots::RemapReferences(const eng::CopyMap& remap) {
    rect = remap(rect);
    innerDot = remap(innerDot);
}

void WhatsNewScroller::Start() {
    BuildDots();
}

void WhatsNewScroller::BuildDots() {
    for (const auto& copy : navigationDotObjects)
        if (eng::Object* o = copy.Get()) {
            o->SetActive(false); // gone at once for the dots' count; freed at the frame's end
            GetScene().Destroy(*o);
        }
    navigationDotObjects.clear();
    // Written as i + 1 so that an empty list does not wrap below zero. Four active pages give
    // three copies, four dots with the template.
    for (size_t i = 0; i + 1 < screens.size(); ++i) {
        eng::Object* dot = navigationDotToDuplicate.Get();
        const eng::Object* page = screens[i].Get();
        if (dot && page && page->ActiveSelf())
            navigationDotObjects.emplace_back(&GetScene().Instantiate(*dot, dot->Parent()));
    }
    DotsCloned.Raise();
}

void WhatsNewNavigationDotsManager::Awake() {
    subscriptions_.clear();
    if (WhatsNewScroller* scroller = whatsNewScroller.Get())
        subscriptions_.push_back(scroller->DotsCloned.Subscribe([this] { DotsAwake(); }));
    if (ScrollLoop* loop = scrollLoop.Get()) {
        subscriptions_.push_back(loop->ScrollLeft.Subscribe([this] { MoveLeft(); }));
        subscriptions_.push_back(loop->ScrollRight.Subscribe([this] { MoveRight(); }));
    }
}

void WhatsNewNavigationDotsManager::Mark(int index, bool current) {
    if (index < 0 || index >= static_cast<int>(dots.size()))
        return;
    NavigationDots* dot = dots[static_cast<size_t>(index)].Get();
    if (!dot)
        return;
    if (eng::Object* inner = dot->innerDot.Get())
        inner->SetActive(current);
    dot->ChangeSize(current);
}

void WhatsNewNavigationDotsManager::DotsAwake() {
    std::vector<NavigationDots*> found;
    GetObject().GetComponentsInChildren(found);
    dots.clear();
    for (NavigationDots* d : found)
        dots.emplace_back(d);
    // Every dot is marked, since a fresh copy still carries the template's look.
    for (size_t i = 0; i < dots.size(); ++i)
        Mark(static_cast<int>(i), static_cast<int>(i) == currentPosition);
}

void WhatsNewNavigationDotsManager::Move(int step) {
    const int count = static_cast<int>(dots.size());
    if (count == 0)
        return;
    Mark(currentPosition, false);
    // The remainder keeps the sign in C++, hence the added count: of 5 dots, 0 - 1 gives -1, then
    // 4.
    currentPosition = ((currentPosition + step) % count + count) % count;
    Mark(currentPosition, true);
}

void WhatsNewNavigationDotsManager::MoveLeft() {
    Move(-1);
}

void WhatsNewNavigationDotsManager::MoveRight() {
    Move(1);
}

} // namespace fq
