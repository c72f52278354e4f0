#!/usr/bin/env bash
# The item screen in the real game: from the hub's Characters the equipped character shows; an
# upgrade takes its price once and raises the level; back returns to the hub; the boards tab and
# the screen's PLAY start a run.
set -euo pipefail
driver="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

echo '{"CompletedTutorial": 1, "OnboardingStage": 14, "FirstPlay": 1, "Coins": 123456789,
       "ManSkinUnlocked": 1, "ManSkinUnlocked_Level": 1, "ManSkinUnlocked_Tokens": 5000}' >"$work/prefs.json"
replies="$(printf 'until MenuMain2New 10\nstep 4\ntap charactersButton\nstep 1\nstate\ntap upgradeButton\nstep 0.5\nprefs\ntap closeButton\nstep 1\nstate\ntap charactersButton\nstep 1\ntap boardsButton\nstep 1\nstate\ntap playButton\nstep 8\nstate\nevents\n' |
    "$driver" --data-dir "$work/data" --seed 3 --prefs "$work/prefs.json" 2>>"$work/log")"
line() { sed -n "${1}p" <<<"$replies"; }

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
echo "items journey passed"
