#pragma once
// What both end-of-run screens share: the interstitial advert's gate, the wait for the consent
// form and the advert that may follow a run, the doubled coins, and the bands in which reward
// amounts are reported.

#include "engine/core/date_time.h"
#include "engine/scene/routine.h"

#include <string>

namespace fq {

class WFRemoteConfigData;
struct GameData;
struct MenuWorld;

// Counts the end-of-run screen that follows a run, then answers whether an interstitial may show
// now: not when switched off, too soon after a rewarded video or the last interstitial, before
// the first run that may have one, or for a player who has ever bought anything.
bool CanWatchInterstitial(GameData& game, const WFRemoteConfigData* remote, eng::DateTime now);

// "lessThan_100" below 100, else the amount's hundred as "{0}_{1}" (250 gives "200_299").
std::string AmountBand(int amount);

// The coins of a run paid a second time after its video: at least 1, added to the balance, shown
// in the reward box (unless another box is up) and reported in its band.
void PayDoubledCoins(int amount, MenuWorld* world);

// The consent form when it is due (waited for), then, once per run, the interstitial when the
// gate allows it (waited for while it is open). Run with co_await inside a screen's routine.
eng::Routine ConsentAndAdvert(MenuWorld* world);

} // namespace fq
