#!/usr/bin/env bash
# The intro dive before every fifth run, played by the bot by gestures alone: it opens its glider
# before the ground, the dive hands back with success and the run follows, carrying the dive's
# coins; no error is logged.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"

# Three runs done after the onboarding: the next one starts with the dive.
onboarded_prefs '"NumberOfRuns": 3'
replies="$(printf 'until MenuMain2New 10\nstep 4\nbot on\ntap playButton\nstep 8\nstate\nstep 26\nstate\nevents\n' |
    "$driver" --data-dir "$work/data" --seed 5 --prefs "$work/prefs.json" 2>"$work/log")"
diving="$(line 6)"
grep -q '"dive":{[^}]*"mode":"intro"' <<<"$diving" || fail "no intro dive after the hub's Play: $diving"
grep -q '"scene":"SkyDiving"' <<<"$diving" || fail "the dive's scene is not the active one: $diving"
after="$(line 8)"
grep -q '"dive":null' <<<"$after" || fail "the dive did not end: $after"
grep -q '"state":"Playing"' <<<"$after" || fail "no run followed the landed dive: $after"
grep -q '"coins":[1-9]' <<<"$after" || fail "the dive's coins did not reach the run: $after"
events="$(line 9)"
grep -q '"name":"Skydiving","params":{"Action":"Start"}' <<<"$events" || fail "no dive start logged"
grep -q '"name":"Skydiving","params":{"Action":"Completed"}' <<<"$events" || fail "the bot did not land: $events"
grep -q '"Action":"Failed"' <<<"$events" && fail "the landed dive was logged as failed"
grep -q '"errors":\[\]' <<<"$events" || fail "errors were logged: $events"
echo "ok"
