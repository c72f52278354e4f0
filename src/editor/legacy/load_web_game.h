#pragma once
// An older splash loader: it pops its loading visual in, waits out a six-second loading bar and
// then loads the scene "Demo" in the background.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Object;
}

namespace fq {

class ButtonEventHandler;

class LoadWebGame final : public eng::Behaviour {
public:
    static constexpr const char* kSceneName = "Demo";

    // Set with the scene.
    eng::Ref<eng::Object> LoaderParent;
    eng::Ref<ButtonEventHandler> SiteButton;

    void Start() override;
    eng::Routine Load();
    // Counts frame time, a step at each frame's end, until `seconds` have passed.
    eng::Routine FillLoadingBar(float seconds);
    void OnSiteClick() {}

private:
    eng::Subscription siteClick_;
};

} // namespace fq
