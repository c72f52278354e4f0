#pragma once
// The one way a screen offers a rewarded video: the country questionnaire comes up in the video's
// place while it is due, else the adverts play the video for `slot`. The screen's `watched` or
// `failed` runs when it ends, and only if the screen still exists then.

#include "engine/core/handle.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "services/platform/wf_admob.h"

#include <string>

namespace fq {

template <class Screen>
void ShowRewardedVideo(WFAdMobInterface& adverts, Screen& screen, const std::string& slot,
                       void (Screen::*watched)(), void (Screen::*failed)()) {
    eng::Ref<Screen> self(screen);
    auto call = [self](void (Screen::*step)()) {
        if (Screen* s = self.Get())
            (s->*step)();
    };
    if (ShowQuestionnaireInsteadOfVideo([call, watched] { call(watched); }))
        return;
    adverts.Rewarded().Show(
        slot, [call, watched] { call(watched); }, [call, failed] { call(failed); });
}

} // namespace fq
