#!/usr/bin/env bash
# A whole event race against a stand-alone server: the hub's Play, the lobby's countdown, the
# race played by the bot, the result screen with the player's time; that time is posted and the
# hub's weekly leaderboard shows it on the player's own row, with the week's countdown.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
server="$2"
source "$(dirname "$0")/online_lib.sh"
start_server "$work/server.db"
onboarded_prefs '"NumberOfRuns": 3, "CompletedEventOnboarding": 1'

play --data-dir "$work/data" --seed 3 --prefs "$work/prefs.json" --backend "$server_url"
do_ "until MenuMain2New 10"
do_ "step 6"
race
grep -q '"Race Complete"' <<<"$reply" || fail "no result screen: $reply"
time="$(grep -o '"ME","[0-9][0-9]:[0-9][0-9]\.[0-9][0-9][0-9]"' <<<"$reply" | cut -d'"' -f4 || true)"
[ -n "$time" ] || fail "the result screen shows no time of the player's: $reply"
do_ "tap tutorialExitButton"
wait_for '"screens":\["MenuMain2New"\]' 5
open_board
grep -q "\"ME\",\"$time\"" <<<"$reply" || fail "the board lacks the player's $time: $reply"
wait_for '"Ends in [0-9]* days [0-9]* hours"' 3
ask events
grep -q '"errors":\[\]' <<<"$reply" || fail "errors were logged: $reply"
quit
grep -q 'Velmont Submit score successful' "$work/log" || fail "the time was not posted"
echo "event race journey: ok"
