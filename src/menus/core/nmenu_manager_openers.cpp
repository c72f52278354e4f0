// The manager's openers that only put a screen on the stack, the price check, the queue of
// item-unlocked popups, the run's hand-back and the loading overlay.
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/imenu.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "run/controller/cs_hobbin.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/preloader/load_game.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace fq {

namespace {

// A null screen counts as not showing, so the result of AsMenu can be passed straight in.
bool Showing(IMenu* screen) {
    return screen && screen->IsPanelShowing();
}

// An empty or dead reference counts as inactive. With inHierarchy false only the object's own flag
// is asked, so a switched-off parent makes no difference.
bool Active(const eng::Ref<eng::Object>& object, bool inHierarchy) {
    const eng::Object* o = object.Get();
    return o && (inHierarchy ? o->ActiveInHierarchy() : o->ActiveSelf());
}

} // namespace

void NMenuManager::MenuNotImplemented() {
    WFMsgBox::Show("Under Construction", "Menu Not Currently Implemented", WFMsgBoxType::OK,
                   [](WFMsgBoxResponse) {
                       // The manager and its top screen are looked up when the message is
                       // answered, not captured when it opens, because either may be gone by then.
                       if (NMenuManager* manager = Manager())
                           if (IMenu* top = manager->Top())
                               top->Show(true);
                   });
}

// --- openers ---

void NMenuManager::DisplaySettingsMenu() {
    if (IMenu* screen = AsMenu(menuSettings))
        PushMenu(screen);
    else
        MenuNotImplemented();
}

// A refused pause is dropped silently, not queued, so the caller has to ask again once the popup
// or message has closed.
void NMenuManager::DisplayPauseMenu() {
    // Pause never stacks above a popup, the revive prompt or a message.
    if (Showing(AsMenu(menuNotEnoughGems)) || Showing(AsMenu(menuNotEnoughCoins)) ||
        Showing(AsMenu(menuResurrection)) || WFMsgBox::IsShowingDialog())
        return;
    if (IMenu* screen = AsMenu(menuPause))
        PushMenu(screen);
    else
        eng::Log::Warning("NMenuManager:: no pause menu in this scene");
}

// A scene without this screen makes the call a silent no-op, unlike the pause opener, which logs a
// warning.
void NMenuManager::DisplayPlayMenu() {
    if (IMenu* screen = AsMenu(menuPlay))
        PushMenu(screen);
}

void NMenuManager::OpenResurrectionMenu() {
    if (IMenu* screen = AsMenu(menuResurrection))
        PushMenu(screen);
    else
        eng::Log::Warning("NMenuManager:: no revive prompt in this scene");
}

void NMenuManager::ShowRateMe() {
    if (IMenu* screen = AsMenu(rateMePanel))
        PushMenu(screen);
}

void NMenuManager::DisplayLevelEndMenu() {
    // "UseNewDeathMenu" on selects the first end-of-run screen, off the other.
    const bool useNew = world_.remote && world_.remote->UseNewDeathMenu();
    // Mind the names: menuDeathNew is the screen for the switch being off, and also the one used
    // when there is no remote config at all.
    IMenu* screen = useNew ? AsMenu(deathMenu) : AsMenu(menuDeathNew);
    if (screen)
        PushMenu(screen);
    else
        eng::Log::Warning("NMenuManager:: no end-of-run screen in this scene");
}

void NMenuManager::OnDeathMenuShow() {
    // The pop comes before the push, so the end-of-run screen takes the place of the current top
    // instead of stacking over it.
    PopMenu(true, false);
    DisplayLevelEndMenu();
}

// --- the price check ---

bool NMenuManager::CanAfford(bool coinsNotGems, int price, bool onFailShowNotEnoughPopup) {
    // A negative price always means gems.
    const bool coins = coinsNotGems && price >= 0;
    // Widened before negating, since the lowest int has no positive counterpart. For example,
    // price -50 with coinsNotGems true needs 50 gems, whatever the coin balance.
    const long long needed = price < 0 ? -static_cast<long long>(price) : price;
    const long long balance = coins ? SaveData::Coins() : SaveData::Gems();
    // A balance equal to the price is enough. Nothing is deducted here; paying is left to the
    // caller.
    if (balance >= needed)
        return true;

    const char* title = coins ? "Not Enough COINS" : "Not Enough GEMS";
    const bool storeReady = world_.storeReady && world_.storeReady();
    if (!storeReady) {
        // Nothing can be bought now: just say so.
        WFMsgBox::Show(title,
                       coins ? "You do not have enough COINS for this action!"
                             : "You do not have enough GEMS for this action!",
                       WFMsgBoxType::OK);
    } else if (onFailShowNotEnoughPopup) {
        // The popup gets the whole price, not the shortfall: a price of 300 against a balance of
        // 120 passes 300. The clamp matters only for the lowest int, whose 2147483648 becomes
        // 2147483647.
        const int amount = static_cast<int>(std::min<long long>(needed, std::numeric_limits<int>::max()));
        if (coins)
            DisplayNotEnoughCoinsMenu(amount);
        else
            DisplayNotEnoughGemsMenu(amount);
    } else {
        WFMsgBox::Show(
            title,
            coins ? "You do not have enough COINS for this action! Would you like to purchase more COINS?"
                  : "You do not have enough GEMS for this action! Would you like to purchase more GEMS?",
            WFMsgBoxType::YES_NO, [coins](WFMsgBoxResponse response) {
                // The answer arrives through this callback, after CanAfford has handed back its
                // result. It captures just the currency and finds the top screen afresh, so the
                // click goes to whichever screen is on top at that moment.
                if (response != WFMsgBoxResponse::YES)
                    return;
                NMenuManager* manager = Manager();
                IMenu* top = manager ? manager->Top() : nullptr;
                if (!top)
                    return;
                if (coins)
                    top->CoinClick();
                else
                    top->GemClick();
            });
    }
    // False in each of the message cases, even if the player then goes on to buy; the caller must
    // check again before it spends.
    return false;
}

// --- the item-unlocked queue ---

NMenuManager::ItemUnlockMenuData NMenuManager::MakeItemUnlockMenuData(ItemMenuType type, int itemID) const {
    ItemUnlockMenuData data;
    data.menuType = type;
    data.itemID = itemID;
    switch (type) {
    case ItemMenuType::Character:
        data.menu = AsMenu(menuCharacterUnlocked);
        break;
    case ItemMenuType::Hoverboard:
        data.menu = AsMenu(menuHoverboardUnlocked);
        break;
    case ItemMenuType::Parachute:
        data.menu = AsMenu(menuParachuteUnlocked);
        break;
    // Every type without a case of its own gets the weapon screen, so a new item type needs a case
    // here to have a different one.
    default:
        data.menu = AsMenu(menuWeaponUnlocked);
        break;
    }
    return data;
}

// Entries join at the back and repeats are kept. Queuing shows nothing by itself.
void NMenuManager::QueueItemUnlockedMenu(ItemUnlockMenuData itemData) {
    itemsUnlockedQueue.push_back(itemData);
}

void NMenuManager::QueueUnlocked(ItemMenuType type, int itemId) {
    QueueItemUnlockedMenu(MakeItemUnlockMenuData(type, itemId));
}

// --- the run's hand-back ---

void NMenuManager::EndGame() {
    if (csHobbin* controller = systemControl.Get())
        controller->EndGame();
    // Set after the controller has ended the run, so MainMenu is the state left standing. It is
    // set even when the scene has no controller.
    if (world_.game)
        world_.game->GameState = GameState::MainMenu;
}

void NMenuManager::LoadGameData() {
    if (!world_.game)
        return;
    world_.game->LoadSavedData();
    // The two volumes are written after LoadSavedData, so the values from SaveData win over
    // anything it put there.
    world_.game->OptionSoundVolume = SaveData::Sound();
    world_.game->OptionMusicVolume = SaveData::Music();
}

// --- overlays ---

bool NMenuManager::IsLoadingOrBlockerActive() const {
    return ConsentFormUp() && Active(preloaderObject, false) && Active(gameServicesBlocker, false);
}

void NMenuManager::ShowPreloader(float time, std::function<void()> preLoadCallBack,
                                 std::function<void()> midLoadCallback,
                                 std::function<void()> postLoadCallback) {
    StartRoutine(PreloaderRoutine(time, std::move(preLoadCallBack), std::move(midLoadCallback),
                                  std::move(postLoadCallback)));
}

// The callbacks are taken by value because the routine outlives its caller's statement: they live
// in its frame across the waits. Order is pre, middle, post, with the event system off from the
// start until a frame after post.
eng::Routine NMenuManager::PreloaderRoutine(float time, std::function<void()> preLoadCallBack,
                                            std::function<void()> midLoadCallback,
                                            std::function<void()> postLoadCallback) {
    if (eng::Object* gate = eventSystem.Get())
        gate->SetActive(false);
    const auto& tips = LoadGame::PreloaderTips();
    if (eng::ui::Text* tip = preloaderTipsText.Get()) {
        const size_t pick =
            world_.random ? static_cast<size_t>(world_.random->Range(0, static_cast<int>(tips.size()))) : 0;
        tip->SetText(std::string(LoadGame::kTipPrefix) + std::string(tips[pick]));
    }
    if (eng::Object* overlay = preloaderObject.Get())
        overlay->SetActive(true);
    if (eng::ui::Slider* slider = preloaderSlider.Get())
        slider->SetValue(0.5f, false);
    // A slow device waits 8 seconds whatever time was asked for, even if that was longer.
    const float wait = world_.game && world_.game->IsDeviceAPotato() ? 8.0f : time;
    if (preLoadCallBack)
        preLoadCallBack();
    float waited = 0.0f;
    bool midCalled = false;
    while (waited < wait) {
        co_await eng::EndOfFrame{};
        waited += GetEngine().time.deltaTime;
        // The references are fetched again after each wait, since the object may have gone
        // meanwhile. The bar covers its upper half only: with a wait of 4 seconds it reads 0.75
        // after 2 and 1 at the end, the min absorbing a last frame that overshoots.
        if (eng::ui::Slider* slider = preloaderSlider.Get())
            slider->SetValue(std::min(1.0f, 0.5f + 0.5f * waited / wait), false);
        // The flag keeps the middle callback to one call. One long frame can pass both the middle
        // and the end, and the callback still runs before the post one.
        if (!midCalled && waited >= wait * 0.5f) {
            midCalled = true;
            if (midLoadCallback)
                midLoadCallback();
        }
    }
    if (!midCalled && midLoadCallback)
        midLoadCallback(); // a wait of nothing still passes its middle
    if (postLoadCallback)
        postLoadCallback();
    // The overlay stays up and input stays off for one more frame, so what the post callback set
    // up is not touched or uncovered in the same frame.
    co_await eng::NextFrame{};
    if (eng::Object* gate = eventSystem.Get())
        gate->SetActive(true);
    if (eng::Object* overlay = preloaderObject.Get())
        overlay->SetActive(false);
}

} // namespace fq
