#!/usr/bin/env bash
# The real game, headless, played by the bot: a minute of runs logs no error and gets somewhere;
# the same seed and the same input give the same run; a runner left alone dies within half a
# minute.
set -euo pipefail
driver="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Past the first-run lessons, so the runs are the game's own; each starts from the hub's Play.
echo '{"CompletedTutorial": 1, "OnboardingStage": 14, "FirstPlay": 1}' >"$work/prefs.json"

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

# Left alone, the runner meets something and dies within 30 seconds.
play 11 30 off >"$work/idle"
grep -q '"playerState":"Dead"\|"state":"Death"' "$work/idle" ||
    fail "a runner with no input survived 30 seconds: $(tail -2 "$work/idle")"
echo "ok"
