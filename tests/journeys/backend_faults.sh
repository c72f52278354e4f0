#!/usr/bin/env bash
# The game against a backend that is down, slow or talking nonsense: the main menu comes up and
# stays usable, the events button says why there is no event instead of opening an empty hub or
# waiting for ever, a slow server's requests give up as network errors after their time-out, an
# ordinary run (or its dive) still starts, and the game quits cleanly.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
source "$(dirname "$0")/online_lib.sh"
onboarded_prefs '"NumberOfRuns": 3, "CompletedEventOnboarding": 1'

# Starts the misbehaving server in MODE; sets fake_url.
start_fake() {
    rm -f "$work/port"
    python3 "$(dirname "$0")/fake_backend.py" "$1" "$work/port" &
    server_pids+=" $!"
    for _ in $(seq 50); do
        [ -s "$work/port" ] && break
        sleep 0.1
    done
    [ -s "$work/port" ] || fail "the $1 server did not start"
    fake_url="http://127.0.0.1:$(cat "$work/port")"
}

# A loopback port that nothing listens on.
closed_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

check() {
    local mode="$1" url="$2" wait_real="$3"
    : >"$work/log"
    play --data-dir "$work/data-$mode" --seed 3 --prefs "$work/prefs.json" --backend "$url"
    do_ "until MenuMain2New 10"
    do_ "step 2"
    # The client's time-out is real time, not the game's.
    sleep "$wait_real"
    do_ "step 4"
    do_ "tap eventsHubButton"
    do_ "step 2"
    ask state
    if grep -q '"MenuEventHub"' <<<"$reply"; then
        # Nonsense that still reads as an event list opens the hub: it must close again.
        do_ "tap closeButton"
        do_ "step 1"
    else
        grep -q 'Events loading not yet completed\|No internet found' <<<"$reply" ||
            fail "$mode: the events button said nothing: $reply"
        do_ "tap closeButton"
        do_ "step 0.5"
    fi
    ask state
    grep -q '"screens":\["MenuMain2New"\]' <<<"$reply" || fail "$mode: the main menu did not come back: $reply"
    do_ "tap playButton"
    do_ "step 6"
    ask state
    # Every few runs the run starts with its sky dive, which needs no backend either.
    grep -q '"state":"Playing"\|"scene":"SkyDiving"' <<<"$reply" || fail "$mode: no run started: $reply"
    echo quit >&"${GAME[1]}"
    local rc=0
    wait "$game_pid" || rc=$?
    [ "$rc" -eq 0 ] || fail "$mode: the game ended with $rc"
    grep -q 'Velmont request failed' "$work/log" || fail "$mode: no request failure was reported"
}

check down "http://127.0.0.1:$(closed_port)" 0
start_fake slow
check slow "$fake_url" 11
grep -q 'ErrorType = NetworkError' "$work/log" || fail "slow: the requests did not time out as network errors"
start_fake nonsense
check nonsense "$fake_url" 0
echo "backend faults journey: ok"
