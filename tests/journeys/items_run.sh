#!/usr/bin/env bash
# The item screen in the real game: from the hub's Characters the equipped character shows; an
# upgrade takes its price once and raises the level; back returns to the hub; the boards tab and
# the screen's PLAY start a run. A quick flick over the lower half of the screen, where it starts
# on a variant button, turns the carousel one place each way and presses nothing.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"

onboarded_prefs '"Coins": 123456789,
    "ManSkinUnlocked": 1, "ManSkinUnlocked_Level": 1, "ManSkinUnlocked_Tokens": 5000'
replies="$(printf 'until MenuMain2New 10\nstep 4\ntap charactersButton\nstep 1\nstate\ntap upgradeButton\nstep 0.5\nprefs\ntap closeButton\nstep 1\nstate\ntap charactersButton\nstep 1\ntap boardsButton\nstep 1\nstate\ntap playButton\nstep 8\nstate\nevents\n' |
    "$driver" --data-dir "$work/data" --seed 3 --prefs "$work/prefs.json" 2>>"$work/log")"

items="$(line 5)"
grep -q '"screens":\["MenuMain2New","MenuItemSelect"\]' <<<"$items" || fail "Characters did not open the item screen: $items"
grep -q '"Chad"' <<<"$items" || fail "the equipped character is not shown: $items"
grep -q '"upgradeButton"' <<<"$items" || fail "an affordable upgrade has no button: $items"
prefs="$(line 8)"
# The second step of Chad's first level costs 3300 coins and 20 tokens.
grep -q '"Coins":123453489' <<<"$prefs" || fail "the upgrade did not take its price once: $prefs"
grep -q '"ManSkinUnlocked_Level":2' <<<"$prefs" || fail "the upgrade did not raise the level: $prefs"
grep -q '"ManSkinUnlocked_Tokens":4980' <<<"$prefs" || fail "the upgrade did not take its tokens: $prefs"
grep -q '"screens":\["MenuMain2New"\]' <<<"$(line 11)" || fail "back did not return to the hub: $(line 11)"
grep -q '"Hazard"' <<<"$(line 16)" || fail "the boards tab does not show the equipped board: $(line 16)"
grep -q '"state":"Playing"' <<<"$(line 19)" || fail "the item screen's PLAY started no run: $(line 19)"
grep -q '"errors":\[\]' <<<"$(line 20)" || fail "errors were logged: $(line 20)"

replies="$(printf 'until MenuMain2New 10\nstep 4\ntap charactersButton\nstep 1\nswipe left\nstep 1\nstate\nswipe right\nstep 1\nstate\nprefs\n' |
    "$driver" --data-dir "$work/flick" --seed 3 --prefs "$work/prefs.json" 2>>"$work/log")"
grep -q '"texts":\["Laura"' <<<"$(line 7)" || fail "a flick left did not bring the next character: $(line 7)"
grep -q '"texts":\["Chad"' <<<"$(line 10)" || fail "a flick right did not bring it back: $(line 10)"
if grep -q '"CharacterSelected":[1-9]' <<<"$(line 11)"; then fail "a flick changed the equipped character: $(line 11)"; fi
echo "items journey passed"
