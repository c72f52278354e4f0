#pragma once
// The play-test scene's menu stack: the editor's own start, HUD, pause, revive and death
// screens over the game's run. The top of the stack is the screen in front and the only one
// that takes the back key (Escape or P). Popping the last screen sends the application to the
// background and pushes the start menu again, so the stack is never left empty by a pop.
//
// The game's own menu stack lives in the same scene, because the run reports to it; the scene
// routes the run's HUD events, revive prompt and end of run here instead (playtest_run_hooks.h),
// so that only this stack and its HUD take the back key and advance the race clock.
//
// The manager is a scene singleton: it publishes itself as Manager while it lives.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

#include <functional>
#include <string>
#include <vector>

namespace fq {

class REIMenu;
class REMenuMain2;
class REMenuPause;
class REMenuPlay;
class REMenuDeath;
class REMenuResurrection;
class csHobbin;
struct MenuWorld;
enum class PlayerState;
enum class NotifSpriteType;

class RENMenuManager final : public eng::Behaviour {
public:
    explicit RENMenuManager(MenuWorld& world) : world_(world) {}
    static RENMenuManager* Manager();

    // --- set with the scene ---
    eng::Ref<csHobbin> gRun;
    eng::Ref<REMenuMain2> reMenuMain2;
    eng::Ref<REMenuPlay> reMenuPlay;
    eng::Ref<REMenuPause> reMenuPause;
    eng::Ref<REMenuResurrection> reMenuResurrection;
    eng::Ref<REMenuDeath> reMenuDeath;
    // Sends the application's task to the background (the last screen popped); may be empty.
    std::function<void()> moveTaskToBack;
    // Whether this is a development build, which greets with the "Debug Mode!" box.
    bool developmentBuild = false;

    std::vector<eng::Ref<REIMenu>> MenuStack; // bottom first

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- the stack ---
    void PushMenu(REIMenu* menu);
    void PushDontShowMenu(REIMenu* menu);
    void PushMenuNoHide(REIMenu* menu);
    void StackMenu(REIMenu* menu, bool show);
    void ShowMenu(REIMenu* menu, bool animate);
    void PopMenu(bool showNextMenu, bool animateShow);
    void PopMenu(bool animateShow) { PopMenu(true, animateShow); }
    void ClearToMainMenu(bool showMainMenu);
    void ShowMenuTopOfStack();
    void HideMenuTopOfStack();
    void ShowMenuAfterSeconds(REIMenu* menu, float time);
    REIMenu* Top() const;
    // Class names of the screens on the stack, bottom first (for the driver).
    std::vector<std::string> ScreenNames() const;
    void BackButtonPressed();

    // --- the run ---
    void PlayGame();
    void EndGame();
    void RestartGame();
    // Starts a run's own tallies (coins, crates) at nothing.
    void ClearRunCounts();
    void LoadGameData();
    void SaveGameData();
    void DisplayPauseMenu();
    void SetPlayResumeCountdown();

    // --- the screens, as the game's menu stack opens its own ---
    void DisplayMainMenu();
    void DisplayPlayMenu();
    void DisplayLevelEndMenu();
    void OpenResurrectionMenu();
    void OnDeathMenuShow(bool gotMysteryBox);

    // --- forwards to the HUD ---
    void ResetPlay();
    void SendNotification(const std::string& title, const std::string& message, NotifSpriteType spriteType);
    void OnDeathOccurred();
    void OnHideStartingConsumables();
    void UpdateCoinDisplay();
    void UpdateGliderDisplay(PlayerState currentState, float timeRemaining);
    void ShowGliderDisplay();
    void ShowTapGlider();
    void HideTapGlider();
    void ShowTiltGlider();
    void HiderTiltGlider();
    void HideGliderMeter();
    void ShowDeathRocketTilt();
    void HideDeathRocketTilt();
    void TapGlider(PlayerState currentState);
    void OnShowDynamicAdvert() {}
    void OnDestroyDynamicAdvert() {}

    MenuWorld& World() { return world_; }

private:
    eng::Routine ShowAfter(eng::Ref<REIMenu> menu, float time);
    MenuWorld& world_;
};

} // namespace fq
