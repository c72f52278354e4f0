# Shared by the online journeys: a stand-alone server on a free loopback port, and a game driven
# one command at a time, so that a journey can wait on what the game shows rather than on a fixed
# number of frames. Sourced after journey_common.sh, with $server set where a journey starts one.

# Starts a stand-alone server on DB; sets server_url.
start_server() {
    "$server" --db "$1" --listen 127.0.0.1:0 >"$work/server.out" 2>&1 &
    server_pids+=" $!"
    server_url=""
    for _ in $(seq 50); do
        server_url="$(grep -o 'http://[0-9.:]*' "$work/server.out" | head -1 || true)"
        [ -n "$server_url" ] && return
        sleep 0.1
    done
    fail "the stand-alone server did not start: $(cat "$work/server.out")"
}

# Starts the game with these arguments, its standard error to $work/log.
play() {
    coproc GAME { "$driver" "$@" 2>>"$work/log"; }
    game_pid=$GAME_PID
}

# Sends one command; its reply is in $reply.
ask() {
    echo "$1" >&"${GAME[1]}"
    IFS= read -r -t 60 reply <&"${GAME[0]}" || fail "no reply to '$1'"
}

# Asks, and fails unless the reply is ok.
do_() {
    ask "$1"
    grep -q '"ok":true' <<<"$reply" || fail "'$1': $reply"
}

# Quits the game and waits for it.
quit() {
    echo quit >&"${GAME[1]}"
    wait "$game_pid" 2>/dev/null || true
}

# Steps STEP seconds at a time, at most LIMIT seconds, until the state matches PATTERN; the last
# state is in $reply.
wait_for() {
    local pattern="$1" limit="$2" step="${3:-0.5}" waited=0
    while :; do
        ask state
        grep -q -- "$pattern" <<<"$reply" && return 0
        awk "BEGIN{exit !($waited >= $limit)}" && fail "waited ${limit} s for $pattern: $reply"
        do_ "step $step"
        waited="$(awk "BEGIN{print $waited + $step}")"
    done
}

# From the main menu: the hub's event button, Play, the lobby's countdown, and a race played by
# the bot to its end; the bot is switched off on the result screen. The race's reply is in $reply.
race() {
    do_ "tap eventsHubButton"
    do_ "step 2"
    do_ "tap playEventButton"
    wait_for '"screens":\["MenuMain2New","MenuEventHub","MenuEventLobby"\]' 5
    do_ "bot on"
    wait_for '"mode":"race"' 20
    wait_for '"dive":null' 90 1
    do_ "bot off"
    wait_for '"MenuEventComplete"' 10
    # The first race's level-up and unlocks come over the result screen: closed one by one.
    for _ in $(seq 40); do
        do_ "step 0.5"
        ask state
        grep -q '"MenuEventComplete"\]' <<<"$reply" && return 0
        grep -q '"closeButton"' <<<"$reply" && do_ "tap closeButton"
    done
    ask state
    fail "the result screen stayed covered: $reply"
}

# Opens the hub's weekly leaderboard from the main menu; its state is in $reply.
open_board() {
    do_ "tap eventsHubButton"
    do_ "step 2"
    do_ "tap leaderboardsOpenButton"
    wait_for '"leaderboardsCloseButton"\|"closeButton"' 12
    wait_for '"#1"' 12
}
