#!/usr/bin/env bash
# The real game, headless, played by the bot: a minute of runs logs no error and gets somewhere;
# the same seed and the same input give the same run; a runner left alone dies within half a
# minute.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"

# Past the first-run lessons, so the runs are the game's own; each starts from the hub's Play.
onboarded_prefs

# Plays `seconds` with the bot on or off and prints the run's state every two seconds, then the
# errors logged.
play() {
    local seed="$1" seconds="$2" bot="$3" data="$work/data-$RANDOM$RANDOM"
    {
        echo "until MenuMain2New 10"
        echo "step 4"
        echo "tap playButton"
        echo "step 4"
        echo "bot $bot"
        for ((t = 0; t < seconds; t += 2)); do
            echo "step 2"
            echo "state"
        done
        echo "events"
    } | "$driver" --data-dir "$data" --seed "$seed" --prefs "$work/prefs.json" 2>"$work/log-$seed-$bot" |
        grep -o '"run":{[^}]*}\|"errors":\[[^]]*\]'
}

# A minute with the bot: no error, and the runner covers ground.
play 11 60 on >"$work/a"
grep -q '"errors":\[\]' "$work/a" || fail "errors were logged: $(grep '"errors"' "$work/a")"
farthest="$(grep -o '"distance":[0-9]*' "$work/a" | cut -d: -f2 | sort -n | tail -1)"
[ "${farthest:-0}" -ge 300 ] || fail "the bot's runs got no farther than ${farthest:-0}"
grep -q '"state":"Playing"' "$work/a" || fail "no run was in play: $(head -3 "$work/a")"

# The same seed and input again: the same run, sample for sample.
play 11 60 on >"$work/b"
cmp -s "$work/a" "$work/b" || fail "the same seed gave another run: $(diff "$work/a" "$work/b" | head -4)"

# A new player: the game starts the first run by itself, and the bot, on from the first frame,
# plays its lessons through to their end. Then, left alone, the runner dies; the bot, back on,
# goes through the panels of the first run's end to the next run, which gets going.
printf 'step 2\nbot on\nstep 90\nstate\nprefs\nbot off\nstep 30\nbot on\nstep 45\nstate\nevents\n' |
    "$driver" --data-dir "$work/new-player" --seed 11 2>"$work/log-new" >"$work/new"
grep -q '"CompletedTutorial":1' "$work/new" ||
    fail "the first run's lessons were not finished in 90 seconds: $(grep -o '"run":{[^}]*}' "$work/new" | head -1)"
next="$(grep -o '"run":{[^}]*}' "$work/new" | tail -1)"
grep -q '"state":"Playing"' <<<"$next" || fail "no second run was in play: $next"
[ "$(grep -o '"distance":[0-9]*' <<<"$next" | cut -d: -f2)" -ge 100 ] || fail "the second run did not get going: $next"
grep -q '"errors":\[\]' "$work/new" || fail "errors were logged: $(grep -o '"errors":\[[^]]*\]' "$work/new")"

# Left alone, the runner meets something and dies within 30 seconds.
play 11 30 off >"$work/idle"
grep -q '"playerState":"Dead"\|"state":"Death"' "$work/idle" ||
    fail "a runner with no input survived 30 seconds: $(tail -2 "$work/idle")"
# Twice the bot looks away and the runner dies: the first time it takes the revive, the second
# the run ends, and the next run it starts from the screens gets going again. Each look away
# lasts 30 s, the time a runner left alone may live (a flight over a mega ramp takes some of it).
echo "{$onboarded, \"NumberOfRuns\": 1}" >"$work/lapses.json"
lapses="$({
    echo "until MenuMain2New 10"
    echo "step 4"
    echo "tap playButton"
    echo "step 3"
    echo "bot on"
    for ((t = 0; t < 230; t += 2)); do
        case "$t" in 60 | 120) echo "bot off" ;; 90 | 150) echo "bot on" ;; esac
        echo "step 2"
        echo "state"
    done
} | "$driver" --data-dir "$work/data-lapses" --seed 2 --prefs "$work/lapses.json" 2>"$work/log-lapses" |
    grep -o '"run":{[^}]*}')"
grep -q '"state":"Death"' <<<"$lapses" || fail "no run ended after the bot looked away twice"
# (Read into a variable first: under pipefail, a `grep -q` that stops reading early can fail the
# pipeline by the signal its writer then gets.)
after="$(sed -n '/"state":"Death"/,$p' <<<"$lapses" | grep '"state":"Playing"' || true)"
grep -q '"distance":[1-9][0-9][0-9]' <<<"$after" ||
    fail "the run after a death did not get going: $(tail -1 <<<"$lapses")"

# A first start, the bot switched on at the opening screen: the screen starts the first run by
# itself and the bot plays the lessons through to the end of the tutorial.
first="$(printf 'until MenuMain 15\nbot on\nstep 150\nprefs\nstate\nevents\n' |
    "$driver" --data-dir "$work/data-first" --seed 3 2>"$work/log-first")"
grep -q '"CompletedTutorial":1[,}]' <<<"$first" || fail "the bot did not get through the tutorial: $(grep -o '"run":{[^}]*}' <<<"$first")"
grep -q '"errors":\[\]' <<<"$first" || fail "errors in the first run: $(grep -o '"errors":\[[^]]*\]' <<<"$first")"

# A boss run (every fifth, past the lessons): once the shield drops the bot shoots the boss down
# from full health.
echo "{$onboarded, \"NumberOfRuns\": 5}" >"$work/boss.json"
boss="$({
    echo "until MenuMain2New 10"
    echo "step 4"
    echo "tap playButton"
    echo "step 3"
    echo "bot on"
    for ((t = 0; t < 60; t += 2)); do
        echo "step 2"
        echo "state"
    done
} | "$driver" --data-dir "$work/data-boss" --seed 7 --prefs "$work/boss.json" 2>"$work/log-boss")"
grep -q '"SHOOT THE BOSS!"' <<<"$boss" || fail "no boss fight reached its shooting phase"
grep -q '"[1-9][0-9]\{0,1\}%"' <<<"$boss" || fail "the bot never hit the boss: $(grep -o '"[0-9]*%"' <<<"$boss" | sort -u | head -3)"
echo "ok"
