#!/usr/bin/env bash
# Two players, each with their own data folder, on one stand-alone server: each finishes a race,
# and each one's leaderboard shows their own time on their own row and the other player's name
# with the other's time.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
server="$2"
source "$(dirname "$0")/online_lib.sh"
start_server "$work/server.db"
onboarded_prefs '"NumberOfRuns": 3, "CompletedEventOnboarding": 1'

# A player's name as the board shows it, shortened past 20 letters.
shown() { if [ "${#1}" -gt 20 ]; then echo "${1:0:20}..."; else echo "$1"; fi; }

# Races in data folder $1; sets time_$1 and name_$1. With $2 = board, opens the board after.
race_as() {
    play --data-dir "$work/$1" --seed "$3" --prefs "$work/prefs.json" --backend "$server_url"
    do_ "until MenuMain2New 10"
    do_ "step 6"
    race
    local time
    time="$(grep -o '"ME","[0-9][0-9]:[0-9][0-9]\.[0-9][0-9][0-9]"' <<<"$reply" | cut -d'"' -f4 || true)"
    [ -n "$time" ] || fail "$1's result screen shows no time: $reply"
    do_ "tap tutorialExitButton"
    wait_for '"screens":\["MenuMain2New"\]' 5
    ask prefs
    local name
    name="$(grep -o '"VelmontUserName":"[^"]*"' <<<"$reply" | cut -d'"' -f4 || true)"
    [ -n "$name" ] || fail "$1 has no name: $reply"
    printf -v "time_$1" '%s' "$time"
    printf -v "name_$1" '%s' "$name"
    if [ "$2" = board ]; then open_board; else quit; fi
}

race_as first no 3
race_as second board 4
[ "$name_first" != "$name_second" ] || fail "both players are called $name_first"
grep -q "\"ME\",\"$time_second\"" <<<"$reply" || fail "the second player's own row lacks $time_second: $reply"
grep -q "\"$(shown "$name_first")\",\"$time_first\"" <<<"$reply" ||
    fail "the second player's board lacks $name_first at $time_first: $reply"
quit

# The first player comes back and sees both.
play --data-dir "$work/first" --seed 3 --backend "$server_url"
do_ "until MenuMain2New 10"
do_ "step 6"
open_board
grep -q "\"ME\",\"$time_first\"" <<<"$reply" || fail "the first player's own row lacks $time_first: $reply"
grep -q "\"$(shown "$name_second")\",\"$time_second\"" <<<"$reply" ||
    fail "the first player's board lacks $name_second at $time_second: $reply"
ask events
grep -q '"errors":\[\]' <<<"$reply" || fail "errors were logged: $reply"
quit
echo "two players journey: ok"
