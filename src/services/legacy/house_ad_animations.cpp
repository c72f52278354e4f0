/*
 * Plays the panel's entrance each time the object is enabled and, on Close, its exit, which ends
 * by switching the object off; enabling it again replays the entrance. Both run as routines over
 * the shared tweens.
 */
#include "services/legacy/house_ad_animations.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/raw_image.h"
#include "services/tweens/wf_ienum_utility.h"
#include "services/utility/rect_extensions.h"

namespace fq {

namespace {
WFIEnumUtility* Tweens(const eng::Behaviour& behaviour) {
    return WFIEnumUtility::Instance(behaviour.GetObject().GetScene().GetEngine().Scenes());
}
} // namespace

void HouseAdAnimations::OnEnable() {
    if (eng::ui::Image* background = backgroundImage.Get())
        background->color = eng::PackRgba(255, 255, 255, 0);
    // Placed before the routine starts, so the move has its starting point: the default offset
    // gives (0, 2000, 2), and Open moves the panel to zero.
    if (eng::Object* panel = window.Get())
        panel->SetLocalPosition(2.0f * upOffset);
    StartRoutine(Open());
}

eng::Routine HouseAdAnimations::Open() {
    WFIEnumUtility* tweens = Tweens(*this);
    if (!tweens)
        co_return;
    if (eng::ui::Image* background = backgroundImage.Get()) {
        tweens->FadeAlpha(*background, kFadeTime, 1.0f);
        co_await eng::WaitSeconds{kFadeLead};
    }
    if (eng::Object* panel = window.Get())
        tweens->TweenPosition(*panel, kMoveTime, eng::Vec3(0.0f));
    co_await eng::WaitSeconds{kMoveTime};
}

void HouseAdAnimations::Close() {
    StartRoutine(Leave());
}

eng::Routine HouseAdAnimations::Leave() {
    WFIEnumUtility* tweens = Tweens(*this);
    if (eng::Object* panel = window.Get(); panel && tweens)
        tweens->TweenPosition(*panel, kMoveTime, 2.0f * upOffset);
    if (eng::ui::Image* background = backgroundImage.Get()) {
        co_await eng::WaitSeconds{kFadeLead};
        // The image is looked up again because it may have gone during the wait.
        if ((background = backgroundImage.Get()) != nullptr && tweens)
            tweens->FadeAlpha(*background, kFadeTime, 0.0f);
    }
    // The fade starts 0.1 s in and takes 0.2 s, so this wait lets it finish at 0.3 s; switching
    // the object off sooner would cut it short.
    co_await eng::WaitSeconds{kMoveTime};
    GetObject().SetActive(false);
}

void HouseAdResizer::OnEnable() {
    if (auto* picture = GetObject().GetComponent<eng::ui::RawImage>())
        ExtensionMethods::SizeToParent(*picture, 0.0f);
}

} // namespace fq
