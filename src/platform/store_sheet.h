#pragma once
// The local store's confirmation sheet: a paper card over a dimmed screen that shows the product
// and its price, says plainly that no money is charged, and offers "storeSheetBuyButton" and
// "storeSheetCancelButton". The dimmed backdrop takes every touch while the sheet shows. Put it
// on an object under the top canvas; it shows while LocalStore has a purchase waiting for it.
// Like a store's own purchase screen it takes the back key while it shows (and every other key,
// before the menus read them in their late update): back (Escape) cancels the purchase, as the
// cancel button does.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
namespace ui {
class PanelTween;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class LocalStore;

class StoreSheet : public eng::Behaviour {
public:
    explicit StoreSheet(LocalStore& store) : store_(store) {}

    void Awake() override;
    void Update() override; // takes the keys while the sheet shows
    void LateUpdate() override { Refresh(); }
    void Refresh();
    bool Showing() const;

private:
    LocalStore& store_;
    eng::Object* screen_ = nullptr;
    eng::ui::PanelTween* tween_ = nullptr;
    eng::ui::Text* title_ = nullptr;
    eng::ui::Text* price_ = nullptr;
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
