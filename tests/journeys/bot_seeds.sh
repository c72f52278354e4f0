#!/usr/bin/env bash
# The bot's long runs: the real game, headless, ten game minutes for each of seeds 1 to 20, a
# player past the onboarding. Over all the runs the seeds played, the median run lasts five
# minutes or more, and no seed logs an error. Prints each seed's runs and the median.
# Usage: bot_seeds.sh BENCH [SEEDS [JOBS]]   (BENCH: the fernquill-run-bench program; SEEDS 20,
# JOBS 4 seeds at a time)
set -euo pipefail
bench="$1"
seeds="${2:-20}"
jobs="${3:-4}"
[[ -x "$bench" ]] || { echo "FAIL: no bench at $bench"; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo '{"CompletedTutorial": 1, "OnboardingStage": 14, "FirstPlay": 1, "NumberOfRuns": 1}' >"$work/player.json"

# Each seed's JSON line goes to seed-N.json and its exit status to seed-N.rc; the figures are
# judged below, from all of them.
export bench work
seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c \
    '"$bench" --seed {} --seconds 600 --prefs "$work/player.json" >"$work/seed-{}.json" 2>"$work/seed-{}.log"
     echo $? >"$work/seed-{}.rc"'

python3 - "$work" "$seeds" <<'PY'
import json, os, statistics, sys
work, seeds = sys.argv[1], int(sys.argv[2])
lengths, failed = [], []
print("seed  runs  run lengths (game s)                     errors")
for seed in range(1, seeds + 1):
    path = os.path.join(work, "seed-%d.json" % seed)
    rc = open(os.path.join(work, "seed-%d.rc" % seed)).read().strip()
    try:
        report = json.loads(open(path).read().strip().splitlines()[-1])
    except (OSError, ValueError, IndexError):
        log = open(os.path.join(work, "seed-%d.log" % seed)).read()[-500:]
        print("%4d  no report (exit %s): %s" % (seed, rc, log))
        failed.append(seed)
        continue
    runs = list(report["runSeconds"])
    if report.get("openRunSeconds", 0) > 0:
        runs.append(report["openRunSeconds"])
    lengths += runs
    errors = report["errors"]
    print("%4d  %4d  %-40s %d" % (seed, len(runs), " ".join("%.1f" % r for r in runs), len(errors)))
    for e in errors[:3]:
        print("        " + e[:300])
    if errors or rc != "0":
        failed.append(seed)
median = statistics.median(lengths) if lengths else 0.0
print("runs: %d, median run: %.1f game s (wanted 300 or more)" % (len(lengths), median))
if failed:
    print("FAIL: seeds %s logged errors or gave no report" % ", ".join(map(str, failed)))
if median < 300:
    print("FAIL: the median run lasted %.1f game s, under five minutes" % median)
sys.exit(1 if failed or median < 300 else 0)
PY
