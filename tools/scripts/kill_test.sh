#!/usr/bin/env bash
# Kills the game at random moments and checks that no flushed progress is lost: the game is
# played by the driver's seeded monkey (runs started and lost, rewards, purchases, crates, clock
# jumps) on one data folder and killed with SIGKILL at a random moment, KILLS times over. After each kill the game starts again on that folder and must
# come up with no error logged, and the counters that only ever grow (game opens, runs, lifetime
# coins, distance) must be at least what the last clean start read from the disk.
# Usage: tools/scripts/kill_test.sh [--kills N] [--seed S] [--driver PATH]
#   (defaults: 200 kills, seed 1, build/bin/fernquill-driver)
set -euo pipefail
cd "$(dirname "$0")/../.."
kills=200
source tools/scripts/common.sh
fq_driver_script kills "$@"
RANDOM=$seed
counters=(gameOpens NumberOfRuns RunsDone LifetimeCoins TotalDistance TotalCoins)
declare -A floor
for key in "${counters[@]}"; do floor[$key]=0; done

# A player past the onboarding, so that every run counts.
echo '{"CompletedTutorial": 1, "OnboardingStage": 14, "FirstPlay": 1, "NumberOfRuns": 4}' >"$work/prefs.json"
prefs_flag=(--prefs "$work/prefs.json")

check_start() { # a clean start on the folder: no error, no counter below what was flushed
    local reply
    reply="$(printf 'step 1\nprefs\nevents\nquit\n' | "$driver" --data-dir "$work/data" 2>"$work/start.log")" || {
        echo "FAIL after kill $1: the game did not start again"
        tail -20 "$work/start.log"
        exit 1
    }
    local prefs events
    prefs="$(sed -n 2p <<<"$reply")"
    events="$(sed -n 3p <<<"$reply")"
    grep -q '"errors":\[\]' <<<"$events" || { echo "FAIL after kill $1: errors at start: $events"; exit 1; }
    for key in "${counters[@]}"; do
        local value
        value="$(python3 -c 'import json,sys; print(int(json.loads(sys.argv[1])["prefs"].get(sys.argv[2], 0)))' "$prefs" "$key")"
        if ((value < floor[$key])); then
            echo "FAIL after kill $1: $key went back from ${floor[$key]} to $value"
            exit 1
        fi
        floor[$key]=$value
    done
}

for ((kill = 1; kill <= kills; ++kill)); do
    # The monkey plays for a quarter of an hour of game time (the driver runs as fast as it can:
    # some tens of seconds); the game is killed somewhere in its first fifteen seconds.
    printf 'monkey %s 54000\nquit\n' $((seed * 1000 + kill)) |
        "$driver" --data-dir "$work/data" --seed $((seed * 1000 + kill)) "${prefs_flag[@]}" >/dev/null 2>"$work/play.log" &
    player=$!
    sleep "$((RANDOM % 15)).$((RANDOM % 1000))"
    kill -KILL "$player" 2>/dev/null || true
    wait "$player" 2>/dev/null || true
    prefs_flag=() # the saved keys are written once, before the first start
    check_start "$kill"
done
echo "ok: $kills kills, seed $seed; at the end: $(for k in "${counters[@]}"; do printf '%s=%s ' "$k" "${floor[$k]}"; done)"
