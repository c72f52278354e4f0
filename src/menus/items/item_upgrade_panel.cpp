/*
 * Shows the upgrade banner with its message and sound, then hides it after showSeconds of real
 * time.
 */
#include "menus/items/item_upgrade_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/text.h"
#include "services/audio/game_audio_controller.h"

namespace fq {

void ItemUpgradePanel::Enable(const std::string& message) {
    if (eng::ui::Text* text = unlockedText.Get())
        text->SetText(message);
    if (eng::Object* shown = panel.Get())
        shown->SetActive(true);
    GameAudioController::PlayItemUpgrade();
    // Each call takes a new number. With calls at 0 s and 1 s, the first routine wakes at 1.6 s,
    // sees 2 instead of its own 1 and leaves; the second hides the banner at 2.6 s.
    StartRoutine(HideLater(this, ++generation_));
}

eng::Routine ItemUpgradePanel::HideLater(ItemUpgradePanel* self, int generation) {
    co_await eng::WaitRealSeconds{self->showSeconds};
    // A later upgrade shows the banner afresh and hides it itself.
    if (generation != self->generation_)
        co_return;
    if (eng::Object* shown = self->panel.Get())
        shown->SetActive(false);
}

} // namespace fq
