#!/usr/bin/env bash
# The intro dive left alone: the diver falls 250 units in 25 seconds, crashes, the crash plays its
# four seconds, and the run that follows goes straight to the end-of-run screen with the dive's
# coins; the next Play starts an ordinary run without a dive.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"

onboarded_prefs '"NumberOfRuns": 3'
replies="$(printf 'until MenuMain2New 10\nstep 4\ntap playButton\nstep 26\nstate\nstep 10\nstate\nevents\nprefs\n' |
    "$driver" --data-dir "$work/data" --seed 5 --prefs "$work/prefs.json" 2>"$work/log")"
falling="$(line 5)"
grep -q '"dive":{[^}]*"mode":"intro"' <<<"$falling" || fail "no dive: $falling"
grep -q '"buttons":\[[^]]*"largeDeployButton"' <<<"$falling" || fail "no large deploy button near the ground: $falling"
ended="$(line 7)"
grep -q '"dive":null' <<<"$ended" || fail "the dive did not end: $ended"
grep -q '"screens":\["MenuMain2New","MenuDeathNew"' <<<"$ended" || fail "the failed dive's run did not go to its end: $ended"
grep -q '"coins":[1-9]' <<<"$ended" || fail "the dive's coins were lost: $ended"
events="$(line 8)"
grep -q '"name":"Skydiving","params":{"Action":"Failed"}' <<<"$events" || fail "no crash logged: $events"
grep -q '"errors":\[\]' <<<"$events" || fail "errors were logged: $events"
grep -q '"NumberOfRuns":4' <<<"$(line 9)" || fail "the failed dive's run was not counted"
echo "ok"
