#include "menus/hud/hud_text.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "services/tweens/wf_ienum_utility.h"

namespace fq::hud {

void TweenScale(eng::Object& object, float seconds, eng::Vec3 end) {
    if (WFIEnumUtility* tweens = WFIEnumUtility::Instance(object.GetScene().GetEngine().Scenes()))
        tweens->TweenScale(object, seconds, end);
    else
        object.SetLocalScale(end);
}

} // namespace fq::hud
