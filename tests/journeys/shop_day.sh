#!/usr/bin/env bash
# A day in the shop with a moved calendar: opened from the hub, the free daily gift is claimed
# (day 1's five common cards, paid as tokens once their card is shown) and a deal card is bought
# with gems; past midnight the gift, the cards and their prices start again on the next day, and past
# 17:00 the special offers move on to their next day. Then a restart keeps it all.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
onboarded_prefs '"NumberOfRuns": 1, "Coins": 5000, "Gems": 100'
echo '{"SpecialOffers_OnOff": "true"}' >"$work/remote.json"
data="$work/data"
pref() { grep -o "\"$1\":[^,}]*" <<<"$2" | head -1 | cut -d: -f2- | tr -d '"'; }
prefText() { grep -o "\"$1\":\"[^\"]*\"" <<<"$2" | head -1 | cut -d: -f2- | tr -d '"'; }

# Thursday 10:30: offers on their first day, deals on day 1.
script='until MenuMain2New 20\nstep 6\ntap shopButton\nstep 1\nstate\nprefs\n'
# The gift and the deal each show their card before they pay.
script+='tap freeDealFreeButton\nstep 1\ntap cardContinueButton\nstep 3\ntap gridContinueButton\nstep 1\n'
script+='tap dealBuyButton\nstep 1\ntap cardContinueButton\nstep 3\ntap gridContinueButton\nstep 1.5\nstate\nprefs\n'
# To 00:01 on Friday, then to 17:01.
script+='clock 48660\nstep 2\nstate\nprefs\n'
script+='clock 61200\nstep 2\nstate\nprefs\nevents\n'
replies="$(printf "$script" | "$driver" --data-dir "$data" --seed 3 --prefs "$work/prefs.json" \
    --remote "$work/remote.json" --now 2026-03-05T10:30:00 2>>"$work/log")"
opened="$(line 5)"
grep -q '"screens":\["MenuMain2New","MenuShop"\]' <<<"$opened" || fail "the hub's shop button did not open the shop: $opened"
grep -q '"x5 Common Cards"' <<<"$opened" || fail "day 1's gift is not shown: $opened"
grep -q '"freeDealFreeButton"' <<<"$opened" || fail "the gift cannot be claimed: $opened"
grep -q '"x30"' <<<"$opened" || fail "the first offer day's large pack is missing: $opened"
[ "$(pref DailyDealDayIndex "$(line 6)")" = 1 ] || fail "a first visit is not day 1: $(line 6)"

bought="$(line 20)"
grep -q '"freeDealFreeButton"' <<<"$(line 19)" && fail "the gift can be claimed twice: $(line 19)"
[ "$(pref ClaimedDailyDealFree "$bought")" = 1 ] || fail "the claim was not saved: $bought"
[ "$(pref Coins "$bought")" = 5000 ] || fail "the gift of cards paid coins: $bought"
[ "$(grep -o '_Tokens":5[,}]' <<<"$bought" | wc -l)" -ge 2 ] || fail "the gift and the deal did not each pay 5 tokens: $bought"
[ "$(pref Gems "$bought")" = 98 ] || fail "the first deal did not cost 2 gems: $bought"
[ "$(prefText DealClaimedAmount "$bought")" = "1,0,0,0,0" ] || fail "the purchase was not counted: $bought"
grep -q '"Hazard","5/20","3"' <<<"$(line 19)" || fail "the card did not pay 5 tokens and cost 3 next: $(line 19)"

midnight="$(line 24)"
[ "$(pref DailyDealDayIndex "$midnight")" = 2 ] || fail "the deals did not roll over at midnight: $midnight"
[ "$(pref ClaimedDailyDealFree "$midnight")" = 0 ] || fail "the gift stayed claimed: $midnight"
[ "$(prefText DealClaimedAmount "$midnight")" = "0,0,0,0,0" ] || fail "the purchases were not reset: $midnight"
[ "$(pref Gems "$midnight")" = 98 ] || fail "the roll-over changed the gems: $midnight"
grep -q '"x1 Epic Cards"' <<<"$(line 23)" || fail "day 2's gift is not shown: $(line 23)"
grep -q '"freeDealFreeButton"' <<<"$(line 23)" || fail "the new gift cannot be claimed: $(line 23)"
[ "$(pref SpecialOfferDayIndex "$midnight")" = 1 ] || fail "the offers did not follow Thursday's 17:00: $midnight"

evening="$(line 28)"
[ "$(pref SpecialOfferDayIndex "$evening")" = 2 ] || fail "the offers did not refresh at 17:00: $evening"
grep -q '"x100"' <<<"$(line 27)" || fail "the third offer day's pack is not shown: $(line 27)"
[ "$(prefText NextSpecialOfferRefresh "$evening")" = "07/03/2026 17:00:00" ] || fail "next refresh: $evening"
grep -q '"errors":\[\]' <<<"$(line 29)" || fail "errors were logged: $(line 29)"

# Started again on Friday evening: the day is kept, nothing rolls over twice.
replies="$(printf 'until MenuMain2New 20\nstep 6\ntap shopButton\nstep 1\nstate\nprefs\n' |
    "$driver" --data-dir "$data" --seed 3 --remote "$work/remote.json" --now 2026-03-06T18:00:00 2>>"$work/log")"
kept="$(line 6)"
[ "$(pref DailyDealDayIndex "$kept")" = 2 ] || fail "a restart rolled the deals over again: $kept"
[ "$(pref SpecialOfferDayIndex "$kept")" = 2 ] || fail "a restart moved the offers on: $kept"
grep -q '"x1 Epic Cards"' <<<"$(line 5)" || fail "the day's gift was lost over the restart: $(line 5)"
echo "shop day journey: ok"
