#!/usr/bin/env bash
# The week's roll-over on the server built into the game, which keeps the game's calendar: a time
# on this week's board; the calendar moves past Monday 00:00 UTC; a race then goes to the new
# week's board, which holds that time alone, and the hub's countdown runs to the new week's end.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
source "$(dirname "$0")/online_lib.sh"
onboarded_prefs '"NumberOfRuns": 3, "CompletedEventOnboarding": 1'
result_time() { grep -o '"ME","[0-9][0-9]:[0-9][0-9]\.[0-9][0-9][0-9]"' <<<"$reply" | cut -d'"' -f4 || true; }
rows() { grep -o '"#[0-9]*"' <<<"$reply" | wc -l; }
leave_board() {
    do_ "key Escape"
    do_ "step 0.5"
    do_ "key Escape"
    wait_for '"screens":\["MenuMain2New"\]' 3
}

# Tuesday 6 January: the week ends on Monday the 12th.
play --data-dir "$work/data" --seed 3 --prefs "$work/prefs.json" --now 2026-01-06T10:00:00
do_ "until MenuMain2New 10"
do_ "step 6"
race
first="$(result_time)"
[ -n "$first" ] || fail "no time on the first result screen: $reply"
do_ "tap tutorialExitButton"
wait_for '"screens":\["MenuMain2New"\]' 5
open_board
wait_for '"Ends in 5 days 13 hours"' 3
grep -q "\"ME\",\"$first\"" <<<"$reply" || fail "the week's board lacks $first: $reply"
[ "$(rows)" -eq 1 ] || fail "the week's board is not the player's alone: $reply"
leave_board

# Six days on: Monday the 12th, 10:00, in the new week. The next race is the new week's.
do_ "clock 518400"
do_ "step 2"
race
second="$(result_time)"
[ -n "$second" ] || fail "no time on the second result screen: $reply"
do_ "tap exitButton"
wait_for '"screens":\["MenuEventHub"\]' 5
do_ "step 1" # the hub's cards slide in first
do_ "tap closeButton"
wait_for '"screens":\["MenuMain2New"\]' 5
open_board
wait_for '"Ends in 6 days 13 hours"' 3
grep -q "\"ME\",\"$second\"" <<<"$reply" || fail "the new week's board lacks $second: $reply"
[ "$(rows)" -eq 1 ] || fail "the new week's board is not fresh: $reply"
leave_board
ask events
grep -q '"errors":\[\]' <<<"$reply" || fail "errors were logged: $reply"
quit
[ "$(grep -c 'Velmont Submit score successful' "$work/log")" -eq 2 ] || fail "the two times were not both posted"
echo "week roll-over journey: ok"
