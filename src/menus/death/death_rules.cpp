/*
 * Gates the advert that may follow a run and pays out the coins doubled by a video.
 * ConsentAndAdvert is a routine that waits for the consent form first, then, while JustRun is set,
 * asks CanWatchInterstitial and waits for the advert to close. The two share GameData: the gate
 * counts the run and reads the times, and the routine stamps the interstitial's time and clears
 * JustRun.
 */
#include "menus/death/death_rules.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "menus/core/menu_world.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_consent_management.h"
#include "services/platform/wf_firebase.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

// The count goes up before any test, so a refused run still counts; call this once per run, as
// ConsentAndAdvert does under JustRun.
bool CanWatchInterstitial(GameData& game, const WFRemoteConfigData* remote, eng::DateTime now) {
    game.NumberOfRuns += 1;
    const bool disabled = remote ? remote->InterstitialsDisabled() : false;
    if (disabled || game.rateMeShownThisRun)
        return false;
    const int cooldown = remote ? remote->InterstitialAdCooldown() : 60;
    // This passes from the exact end of the cooldown: with 60, a video at 12:00:00 blocks 12:00:59
    // but not 12:01:00.
    if (game.lastTimeViewedRewarded.AddSeconds(cooldown) > now)
        return false;
    if (game.NumberOfRuns < (remote ? remote->FirstAdDeath() : 1))
        return false;
    const int between = remote ? remote->TimeBetweenInterstitials() : 60;
    if (game.lastInterstitialTime.AddSeconds(between) > now)
        return false;
    return !SaveData::IapPurchased();
}

std::string AmountBand(int amount) {
    // Integer division drops the last two digits: 1234 gives 1200 and so "1200_1299", while 99
    // gives 0.
    const int band = amount / 100 * 100;
    if (band < 100)
        return "lessThan_100";
    return fmt::format("{0}_{1}", band, band + 99);
}

void PayDoubledCoins(int amount, MenuWorld* world) {
    amount = std::max(1, amount);
    SaveData::AddCoins(amount);
    if (!WFMsgBox::IsShowingDialog())
        WFMsgBox::ShowReward("Reward", "coin.svg", static_cast<float>(amount), {});
    const std::string band = AmountBand(amount);
    if (amount / 100 * 100 < 100)
        eng::Log::Info(fmt::format(
            "DoubleCoinsFirebaseEvent. coinsCollectedOnRun = {0}, logValue = lessThan_100", amount));
    else
        eng::Log::Info(
            fmt::format("DoubleCoinsFirebaseEvent. coinsCollectedOnRun = {0}, logValue = {1}", amount, band));
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("DoubleCoins", "Coins_Amount", band);
}

eng::Routine ConsentAndAdvert(MenuWorld* world) {
    if (!world || !world->game)
        co_return;
    if (WFConsentManagement* consent = world->consent; consent && consent->ShouldShowConsentForm()) {
        consent->ShowConsentForm();
        while (consent->ConsentFormShowing())
            co_await eng::NextFrame{};
        co_await eng::NextFrame{};
    }
    GameData& game = *world->game;
    if (!game.JustRun)
        co_return;
    const eng::DateTime now = world->engine ? world->engine->GetClock().Now() : eng::DateTime::Min();
    if (CanWatchInterstitial(game, world->remote, now) && world->adverts) {
        game.lastInterstitialTime = now;
        world->adverts->Interstitial().Show();
        // IsOpen is first read two frames after Show, so an advert that opens a frame late is
        // still waited for.
        co_await eng::NextFrame{};
        co_await eng::NextFrame{};
        while (world->adverts->Interstitial().IsOpen())
            co_await eng::NextFrame{};
    }
    game.JustRun = false;
}

} // namespace fq
