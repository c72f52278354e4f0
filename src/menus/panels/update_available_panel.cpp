/*
 * Wires the update notice's two buttons and its caption in Start; a click then either switches the
 * notice's own object off or sends the player to the store page.
 */
#include "menus/panels/update_available_panel.h"

#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "platform/native_utilities.h"

namespace fq {

void UpdateAvailablePanel::Start() {
    // Widgets left unset are skipped; bindings_ holds the subscriptions because their callbacks
    // capture this.
    if (eng::ui::Button* close = closeButton.Get())
        bindings_.push_back(close->onClick.Subscribe([this] { CloseOnClick(); }));
    if (eng::ui::Button* update = updateButton.Get())
        bindings_.push_back(update->onClick.Subscribe([this] { UpdateOnClick(); }));
    if (eng::ui::Text* text = updateSubText.Get())
        text->SetText("Update will open Google Play Store");
}

void UpdateAvailablePanel::CloseOnClick() {
    GetObject().SetActive(false);
}

void UpdateAvailablePanel::UpdateOnClick() {
    if (world && world->native)
        world->native->OpenStoreToApp(world->settings.packageId);
}

} // namespace fq
