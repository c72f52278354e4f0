/*
 * One component sets the touch flag of each text and image in its scene, the other switches a
 * referenced behaviour by device class.
 */
#include "menus/effects/cost_savers.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "state/game_data.h"

#include <vector>

namespace fq {
namespace {

template <class T> void SetTouchTargets(eng::Scene& scene) {
    std::vector<T*> found;
    scene.FindComponents(found, true);
    // Only a button on the graphic's own object counts, not one on its parent.
    for (T* graphic : found)
        graphic->raycastTarget = graphic->GetObject().template GetComponent<eng::ui::Button>() != nullptr;
}

} // namespace

void TurnOffAllRaycastsUI::Start() {
    SetTouchTargets<eng::ui::Text>(GetScene());
    SetTouchTargets<eng::ui::Image>(GetScene());
}

void TurnOffComponentOnPotatos::OnEnable() {
    // Without game data the animation is enabled.
    if (eng::Behaviour* anim = animation.Get())
        anim->SetEnabled(!(game && game->IsDeviceAPotato()));
}

} // namespace fq
