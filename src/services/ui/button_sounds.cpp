/*
 * Finds the button on its own object once in Awake and holds the click subscription from then on,
 * so each click chooses its sound by whichSound as it stands then.
 */
#include "services/ui/button_sounds.h"

#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "services/ui/menu_sounds.h"

namespace fq {

void ButtonSounds::Awake() {
    eng::ui::Button* found = GetObject().GetComponent<eng::ui::Button>();
    if (!found)
        return;
    button_ = found;
    click_ = found->onClick.Subscribe([this] { OnClick(); });
}

void ButtonSounds::OnClick() {
    if (!sounds)
        return;
    if (whichSound == Sound::BUTTON_BACK)
        sounds->PlayMenuBack();
    else
        sounds->PlayMenuForward();
}

} // namespace fq
