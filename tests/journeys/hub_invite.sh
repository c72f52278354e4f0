#!/usr/bin/env bash
# The invitation to the sky-diving event on the hub: it comes, closes by itself, can be declined
# or accepted. Some twenty-five minutes on the hub make it a journey of its own, run beside the
# others.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"

# Runs the commands on standard input with the given saved values, at ten frames a second: the
# hub's long waits need no more.
play() {
    echo "$1" >"$work/prefs.json"
    "$driver" --data-dir "$work/data-$RANDOM$RANDOM" --seed 3 --fps 10 --prefs "$work/prefs.json" 2>>"$work/log"
}

# With the default settings an invitation to the sky-diving event opens on the hub 500 seconds
# after the last one, counts down its 10 seconds and closes by itself; the next one can be
# declined and the one after it accepted, which opens the event's lobby.
replies="$(printf 'until MenuMain2New 10\nstep 490\nstate\nstep 12\nstate\nstep 11\nstate\nstep 500\ntap eventLobbyInviteDeclineButton\nstep 0.3\nstate\nstep 500\ntap eventLobbyInviteAcceptButton\nstep 1\nstate\n' |
    play "{$onboarded, \"CompletedEventOnboarding\": 1}")"
grep -q 'event starting soon' <<<"$(line 3)" && fail "the invitation came before its time: $(line 3)"
invite="$(line 5)"
grep -q '"SkyDiving event starting soon"' <<<"$invite" || fail "no invitation after 500 seconds: $invite"
grep -q '"[1-9]s"' <<<"$invite" || fail "the invitation shows no countdown: $invite"
grep -q '"buttons":\["eventLobbyInviteDeclineButton","eventLobbyInviteAcceptButton"' <<<"$invite" ||
    fail "the invitation does not offer Later and Join in place of the hub's buttons: $invite"
closed="$(line 7)"
grep -q 'event starting soon' <<<"$closed" && fail "the invitation did not close by itself: $closed"
grep -q '"playButton"' <<<"$closed" || fail "the hub's buttons did not come back: $closed"
grep -q '"ok":true' <<<"$(line 9)" || fail "the next invitation did not come: $(line 9)"
declined="$(line 11)"
grep -q 'event starting soon' <<<"$declined" && fail "Later left the invitation open: $declined"
grep -q '"ok":true' <<<"$(line 13)" || fail "no invitation to join: $(line 13)"
grep -q '"screens":\["MenuEventLobby"\]' <<<"$(line 15)" || fail "Join did not open the lobby: $(line 15)"
echo "ok"
