#pragma once
// The notice that a newer release exists; the menu manager switches its object on. Update opens
// the game's store page and leaves the notice where it is; close switches it off.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng::ui {
class Button;
class Text;
} // namespace eng::ui

namespace fq {

struct MenuWorld;

class UpdateAvailablePanel final : public eng::Behaviour {
public:
    MenuWorld* world = nullptr;
    eng::Ref<eng::ui::Button> closeButton, updateButton;
    eng::Ref<eng::ui::Text> updateSubText;

    void Start() override;
    void CloseOnClick();
    void UpdateOnClick();

private:
    std::vector<eng::Subscription> bindings_;
};

} // namespace fq
