/*
 * Runs a timed splash: a hidden visual grows to full size, a plain timer stands in for progress,
 * and the real scene load begins only after that. Start sets things up and hands over to the Load
 * routine, which goes through its waits in order and awaits FillLoadingBar as a nested routine.
 */
#include "editor/legacy/load_web_game.h"

#include "editor/legacy/button_event_handler.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "services/tweens/wf_ienum_utility.h"
#include "services/utility/drawing_settings.h"

#include <memory>

namespace fq {

namespace {

constexpr float kPopInDelay = 0.25f;    // seconds before the visual grows
constexpr float kPopInSeconds = 0.75f;  // its growth
constexpr float kLoadingBarSeconds = 6; // the bar's run
constexpr float kHiddenScale = 0.0001f; // the visual before it grows

} // namespace

void LoadWebGame::Start() {
    if (ButtonEventHandler* button = SiteButton.Get())
        siteClick_ = button->onTouchUpInside.Subscribe(
            [this](ButtonEventHandler&, const ButtonEventHandler::EventArgs*) { OnSiteClick(); });
    DrawingSettings::DetectDimensions(GetEngine().FrameWidth(), GetEngine().FrameHeight());
    // The visual is shrunk before the routine starts, or it would show at its scene scale during
    // the first 0.25 seconds.
    if (eng::Object* loader = LoaderParent.Get())
        loader->SetLocalScale(eng::Vec3(kHiddenScale));
    StartRoutine(Load());
}

eng::Routine LoadWebGame::Load() {
    co_await eng::WaitSeconds{kPopInDelay};
    if (eng::Object* loader = LoaderParent.Get())
        if (WFIEnumUtility* tweens = WFIEnumUtility::Instance(GetEngine().Scenes()))
            tweens->TweenScale(*loader, kPopInSeconds, eng::Vec3(1.0f));
    // The tween is started but not awaited, so this wait covers its run: the bar begins about 1
    // second after Start and the load after about 7.
    co_await eng::WaitSeconds{kPopInSeconds};
    co_await FillLoadingBar(kLoadingBarSeconds);
    const std::shared_ptr<eng::SceneLoad> load = GetEngine().Scenes().LoadAsync(kSceneName);
    while (load->Progress() < 1.0f && !load->IsDone())
        co_await eng::NextFrame{};
}

eng::Routine LoadWebGame::FillLoadingBar(float seconds) {
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        elapsed += Time().deltaTime;
        co_await eng::EndOfFrame{};
    }
}

} // namespace fq
