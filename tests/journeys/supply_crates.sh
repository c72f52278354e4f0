#!/usr/bin/env bash
# Crate timers in the real game on a moved calendar: crates picked up on a run wait in the crate
# row of the end-of-run screen; one is unlocked from its slot, turns ready by itself once its three
# hours have passed and opens for nothing; a second unlock is skipped half-way for half the gems;
# the free rare crates refill one every four hours, across restarts and a moved clock.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
onboarded+=', "NumberOfRuns": 1, "CompletedSupplyDropTutorial": 1, "DefaultParachuteSkinUnlocked": 1, "BestScore": 1000000000.0'
echo "{$onboarded, \"Gems\": 100}" >"$work/prefs.json"
echo '{"LootInGame": "6,180,20,30,20"}' >"$work/remote.json"
play() { # data folder, start time, then the commands on standard input
    "$driver" --data-dir "$work/$1" --seed 5 --now "$2" --prefs "$work/prefs.json" --remote "$work/remote.json" \
        2>>"$work/log"
}
value() { grep -o "\"$1\":[^,}]*" <<<"$2" | head -1 | cut -d: -f2- | tr -d '"'; }

# A run whose crates (one every few seconds here) go to the row, then a timed unlock from a slot.
# The run's level-up unlocks a character, a gun and a board, whose popups come first.
replies="$(printf '%s\n' 'until MenuMain2New 15' 'step 5' 'tap playButton' 'step 3' 'bot on' 'step 40' 'bot off' \
    'until MenuCharacterUnlocked 90' 'step 4' 'tap closeButton' 'step 4' 'tap closeButton' 'step 4' \
    'tap closeButton' 'step 6' 'prefs' 'state' \
    'tap itemButton' 'step 0.5' 'state' 'tap queueBeginUnlockButton' \
    'prefs' 'tap closeQueueWindow' 'step 0.5' 'clock 10770' 'step 1.5' 'state' 'clock 60' 'step 1.5' 'state' \
    'tap itemButton' 'step 0.5' 'state' 'tap queueOpenCrateButton' 'prefs' |
    play run 2025-03-05T10:00:00)"
crates="$(value LootCrates "$(line 16)")"
[ "${crates:-0}" -ge 1 ] || fail "no crate was picked up on the run: $(line 16)"
grep -q '"CurrentLootCrateStatuses":"Waiting' <<<"$(line 16)" || fail "the run's crate took no slot: $(line 16)"
grep -q '"itemButton"' <<<"$(line 17)" || fail "the end-of-run screen shows no crate row: $(line 17)"
grep -q '"screens":\[[^]]*"MenuDeathNew","MenuSupplyDropNew"\]' <<<"$(line 20)" ||
    fail "a slot did not open the supply drops over the end-of-run screen: $(line 20)"
grep -q '"CurrentLootCrateStatuses":"InProgress' <<<"$(line 22)" || fail "the unlock did not start: $(line 22)"
grep -q '"0M [0-9]*s"' <<<"$(line 27)" || fail "the slot does not count down its last minute: $(line 27)"
grep -q '"Open"' <<<"$(line 30)" || fail "the crate did not turn ready by itself: $(line 30)"
grep -q '"queueOpenCrateButton"' <<<"$(line 33)" || fail "a ready crate offers no open button: $(line 33)"
[ "$(value Gems "$(line 35)")" = "100" ] || fail "opening a ready crate cost gems: $(line 35)"
[ "$(value LootCrates "$(line 35)")" = "$((crates - 1))" ] || fail "the opened crate still counts: $(line 35)"
grep -q '"CurrentLootCrateStatuses":"None' <<<"$(line 35)" || fail "the opened crate kept its slot: $(line 35)"

# A gem skip half-way through an unlock costs half the full price.
echo "{$onboarded, \"Gems\": 100, \"LootCrates\": 1}" >"$work/prefs.json"
replies="$(printf '%s\n' 'until MenuMain2New 15' 'step 5' 'service rewarded unready' 'tap itemButton' 'step 0.3' \
    'tap queueBeginUnlockButton' 'clock 5390' 'step 0.3' 'state' 'tap queueSkipGemsLargeButton' 'prefs' |
    play skip 2025-03-05T10:00:00)"
grep -q '"10"' <<<"$(line 9)" || fail "half the unlock left is not priced 10 gems: $(line 9)"
[ "$(value Gems "$(line 11)")" = "90" ] || fail "the skip did not take 10 of 100 gems: $(line 11)"
[ "$(value LootCrates "$(line 11)")" = "0" ] || fail "the skipped crate was not opened: $(line 11)"

# The free stockpile: full on a first start, one claimed, back one crate four hours later.
echo "{$onboarded}" >"$work/prefs.json"
replies="$(printf '%s\n' 'until MenuMain2New 15' 'step 5' 'prefs' 'tap freeCrateOpenButton' 'prefs' |
    play free 2025-03-05T10:00:00)"
[ "$(value SupplyDropRareFreeStockpile "$(line 3)")" = "2" ] || fail "a first start has no free crates: $(line 3)"
[ "$(value SupplyDropRareFreeStockpile "$(line 5)")" = "1" ] || fail "the claim took no crate: $(line 5)"
replies="$(printf '%s\n' 'until MenuMain2New 15' 'step 5' 'prefs' 'clock 1800' 'tap itemButton' 'step 0.3' 'prefs' |
    play free 2025-03-05T13:40:00)"
[ "$(value SupplyDropRareFreeStockpile "$(line 3)")" = "1" ] || fail "a crate came back early: $(line 3)"
[ "$(value SupplyDropRareFreeStockpile "$(line 7)")" = "2" ] || fail "no crate came back after four hours: $(line 7)"
grep -q '"errors":\[\]' <<<"$(printf '%s\n' 'until MenuMain2New 15' 'step 2' 'events' | play free 2025-03-05T15:00:00 | tail -1)" ||
    fail "errors were logged"
echo "ok"
