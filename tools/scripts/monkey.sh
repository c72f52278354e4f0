#!/usr/bin/env bash
# A seeded monkey over the real game: the driver's `monkey` command in stretches on one data
# folder, restarting the game whenever the monkey quits it, until FRAMES frames have run. Each
# stretch starts a day after the last on a simulated calendar. It fails on a crash, a balance
# below zero or a screen with no way out, and prints the seed and stretch to replay.
# Usage: tools/scripts/monkey.sh [--frames N] [--seed S] [--driver PATH]
#   (defaults: 1000000 frames, seed 1, build/bin/fernquill-driver)
# Under the sanitizers: --driver build-asan/bin/fernquill-driver.
set -euo pipefail
cd "$(dirname "$0")/../.."
frames=1000000
source tools/scripts/common.sh
fq_driver_script frames "$@"

done_frames=0
stretch=0
errors=0
while ((done_frames < frames)); do
    left=$((frames - done_frames))
    day="$(date -u -d "2026-03-05 +$stretch days" +%Y-%m-%dT10:30:00)"
    stretch_seed=$((seed * 1000 + stretch))
    status=0
    reply="$(printf 'monkey %s %s\nquit\n' "$stretch_seed" "$left" |
        "$driver" --data-dir "$work/data" --seed "$stretch_seed" --now "$day" 2>"$work/log" | head -1)" || status=$?
    if ((status != 0)) || [[ -z "$reply" ]]; then
        echo "FAIL: the game ended with status $status in stretch $stretch (seed $stretch_seed, $day)"
        # A sanitizer's report starts well before the log's end: show its head and stack.
        pattern='ERROR: (Address|Leak|Undefined)Sanitizer|runtime error:'
        if grep -qE "$pattern" "$work/log"; then
            grep -m1 -A60 -E "$pattern" "$work/log"
        else
            tail -20 "$work/log"
        fi
        exit 1
    fi
    if ! grep -q '"ok":true' <<<"$reply"; then
        echo "FAIL in stretch $stretch (seed $stretch_seed, $day): $reply"
        exit 1
    fi
    ran="$(sed -n 's/.*"frames":\([0-9]*\).*/\1/p' <<<"$reply")"
    logged="$(sed -n 's/.*"errors":\([0-9]*\).*/\1/p' <<<"$reply")"
    done_frames=$((done_frames + ran))
    errors=$((errors + logged))
    ((logged == 0)) || grep -E "^(error|exception): " "$work/log" | head -5
    stretch=$((stretch + 1))
    if ((ran == 0)); then
        echo "FAIL: stretch $stretch ran no frame: $reply"
        exit 1
    fi
done
echo "ok: $done_frames frames in $stretch stretches, seed $seed, $errors errors logged"
