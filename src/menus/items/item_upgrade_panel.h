#pragma once
// The banner that tells the player an item was upgraded. It stays up until the scene hides it:
// its own fade takes it away a moment later, and the next upgrade shows it afresh.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <string>

namespace eng::ui {
class Text;
}

namespace fq {

class ItemUpgradePanel final : public eng::Behaviour {
public:
    eng::Ref<eng::ui::Text> unlockedText;
    eng::Ref<eng::Object> panel; // what shows and hides
    float showSeconds = 1.6f;    // real seconds before the fade

    void Enable(const std::string& message);

private:
    static eng::Routine HideLater(ItemUpgradePanel* self, int generation);
    int generation_ = 0;
};

} // namespace fq
