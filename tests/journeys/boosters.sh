#!/usr/bin/env bash
# The run's two boosters in the real game: an owned score multiplier is used once per run and
# raises the multiplier by 10; with no super boost owned its button opens a buy window that
# freezes the run, buys one for 2,000 coins and uses it at once, and the run goes on when the
# window closes; without the coins nothing is bought.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"

play() {
    echo "$1" >"$work/prefs.json"
    "$driver" --data-dir "$work/data-$RANDOM$RANDOM" --seed 3 --prefs "$work/prefs.json" 2>>"$work/log"
}

replies="$(printf 'until MenuMain2New 10\nstep 4\ntap playButton\nstep 5\ntap ScoreMultiplierButton\nstep 0.2\nstate\ntap ScoreMultiplierButton\nprefs\ntap SuperBoostButton\nstep 1\nstate\nstep 1\nstate\ntap buyBoostButton\nstep 1\nstate\nprefs\ntap buyBoostCloseButton\nstep 3\nstate\nevents\n' |
    play "{$onboarded, \"NumberOfRuns\": 1, \"Coins\": 5000, \"ScoreMultiplier\": 2}")"
score() { grep -o '"score":[0-9.]*' <<<"$1" | cut -d: -f2; }

grep -q '"x11"' <<<"$(line 7)" || fail "the score multiplier did not raise the multiplier by 10: $(line 7)"
grep -q '"ok":false' <<<"$(line 8)" || fail "the score multiplier could be used twice in one run"
grep -q '"ScoreMultiplier":1[,}]' <<<"$(line 9)" || fail "one use did not take one multiplier: $(line 9)"
grep -q '"You have: 0"' <<<"$(line 12)" || fail "no buy window for a super boost with none owned: $(line 12)"
[ "$(score "$(line 12)")" = "$(score "$(line 14)")" ] || fail "the run went on under the buy window"
grep -q '"3,000"' <<<"$(line 17)" || fail "the window does not show the coins left: $(line 17)"
prefs="$(line 18)"
grep -q '"Coins":3000[,}]' <<<"$prefs" || fail "the super boost did not cost 2,000 coins: $prefs"
grep -q '"SuperBoost":0[,}]' <<<"$prefs" || fail "the super boost bought was not used at once: $prefs"
after="$(line 21)"
grep -q '"PauseButton"' <<<"$after" || fail "the run did not go on after the window closed: $after"
awk -v a="$(score "$(line 17)")" -v b="$(score "$after")" 'BEGIN { exit !(b > a + 1000) }' ||
    fail "the boosted run did not race ahead: $(score "$(line 17)") then $(score "$after")"
grep -q '"errors":\[\]' <<<"$(line 22)" || fail "errors were logged: $(line 22)"

# Without the coins: nothing is bought and the run stays frozen under the window.
replies="$(printf 'until MenuMain2New 10\nstep 4\ntap playButton\nstep 5\ntap SuperBoostButton\nstep 0.5\ntap buyBoostButton\nstep 1\nprefs\n' |
    play "{$onboarded, \"NumberOfRuns\": 1, \"Coins\": 1999}")"
prefs="$(line 9)"
grep -q '"Coins":1999[,}]' <<<"$prefs" || fail "a super boost was bought without the coins: $prefs"
if grep -q '"SuperBoost":[1-9]' <<<"$prefs"; then fail "a super boost was granted without the coins: $prefs"; fi
echo "boosters journey passed"
