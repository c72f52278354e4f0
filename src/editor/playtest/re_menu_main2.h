#pragma once
// The play-test's start menu: the player's selected character stands on the start tile; tap to
// play starts a test run behind a white fade, the settings button goes back to the level editor
// and the back key quits (the application goes to the background). The first showing in the
// life of the application fills a loading bar first.

#include "editor/playtest/re_imenu.h"
#include "engine/core/event.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class Animator;
class ClipPlayer;
struct AnimatorController;
namespace ui {
class Button;
class Image;
class Slider;
} // namespace ui
} // namespace eng

namespace fq {

class REMenuMain2 final : public REIMenu {
public:
    // --- set with the scene ---
    eng::Ref<eng::ui::Button> TapToPlay, Settings;
    eng::Ref<eng::Object> startTile;
    eng::Ref<eng::ClipPlayer> startTileSequence; // the tile's "StartSequenceEnd", when it has one
    std::shared_ptr<const eng::AnimatorController>
        idleController; // given to the character (made when none is set)
    eng::Ref<eng::ui::Image> fadePanel;
    eng::Ref<eng::Object> Preloader, LoadingText, eventSystem;
    eng::Ref<eng::ui::Slider> LoadingBar;

    eng::Ref<eng::Object> playerObject;
    eng::Ref<eng::Animator> playerAnims;
    bool createdCharacter = false;
    bool canIdle = false;
    bool m_Animating = false;

    void Start() override;
    void Update() override;
    void Show(bool animate) override;
    void Hide() override;
    void StartCameraTransition() override;
    void OnBackButtonPressed() override;

    void TapToPlayOnClick();
    void SettingsButtonOnClick();

    const char* ScreenName() const override { return "REMenuMain2"; }

private:
    eng::Routine IStartRun();
    eng::Routine FakeLoading();
    eng::Routine IPlayIdleAnims();
    eng::Routine AnimatedHide(std::function<void()> finishAction);
    void EndLoading();
    void DestroyCharacter();
    void PlaceCharacter();
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
