#!/usr/bin/env bash
# The game's performance figures, measured on this machine and printed as a table:
#   headless: times real time and the 99th percentile of a frame's simulation (bot, 600 game s);
#   drawn at 540 x 960 off screen (the software rasteriser where there is no GPU), in each theme
#   and in the sky dive: median frame, draw calls and triangles, peak resident memory;
#   the first frame's delay; resident memory and object counts over an hour of headless play;
#   with --build also a clean build on 8 cores and the rebuild after one changed source file.
# Usage: tools/scripts/benchmark.sh [--build] [BUILD_DIR]   (BUILD_DIR defaults to build)
# Numbers depend on the machine and on what else it runs: measure on a quiet one.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_too=0
if [[ "${1:-}" == "--build" ]]; then
    build_too=1
    shift
fi
build="${1:-build}"
bench="$build/bin/fernquill-run-bench"
[[ -x "$bench" ]] || { echo "no $bench: build the project first (cmake --preset release && cmake --build build)"; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A player past the onboarding; the fourth run starts with the sky dive.
echo '{"CompletedTutorial": 1, "OnboardingStage": 14, "FirstPlay": 1, "NumberOfRuns": 1}' >"$work/player.json"
echo '{"CompletedTutorial": 1, "OnboardingStage": 14, "FirstPlay": 1, "NumberOfRuns": 3}' >"$work/dive.json"

run() { # NAME ARGS...: one bench run, its JSON line kept as NAME.json
    local name="$1"
    shift
    "$bench" --seed 1 "$@" >"$work/$name.json" 2>"$work/$name.log" || {
        echo "benchmark '$name' failed:"
        tail -5 "$work/$name.log"
        head -c 2000 "$work/$name.json"
        exit 1
    }
}

echo "measuring (about five minutes)..."
run headless --seconds 600 --prefs "$work/player.json"
run hour --seconds 3600 --warmup 600 --prefs "$work/player.json"
for theme in S W A; do
    echo "{\"StartingEnvironment\": \"$theme\"}" >"$work/remote-$theme.json"
    run "drawn-$theme" --render --size 540x960 --seconds 40 --warmup 8 --prefs "$work/player.json" \
        --remote "$work/remote-$theme.json"
done
run drawn-dive --render --size 540x960 --seconds 30 --warmup 4 --prefs "$work/dive.json"

if ((build_too)); then
    echo "building from clean (about ten minutes)..."
    fresh="$work/build"
    start=$(date +%s%N)
    CCACHE_DISABLE=1 cmake --preset release -B "$fresh" >/dev/null
    CCACHE_DISABLE=1 cmake --build "$fresh" -j8 >/dev/null
    end=$(date +%s%N)
    echo "{\"cleanSeconds\": $(((end - start) / 1000000))e-3}" >"$work/build-clean.json"
    touch src/run/controller/cs_hobbin_track.cpp
    start=$(date +%s%N)
    CCACHE_DISABLE=1 cmake --build "$fresh" -j8 >/dev/null
    end=$(date +%s%N)
    echo "{\"oneFileSeconds\": $(((end - start) / 1000000))e-3}" >"$work/build-one.json"
fi

python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]
def load(name):
    path = os.path.join(work, name + ".json")
    return json.load(open(path)) if os.path.exists(path) else None
rows = []
def row(what, value, goal, ok):
    rows.append((what, value, goal, "ok" if ok else "SHORT"))
h = load("headless")
row("headless: times real time", f"{h['timesRealTime']:.0f}x", ">= 50x", h["timesRealTime"] >= 50)
row("headless: frame simulation p99", f"{h['simMs']['p99']:.2f} ms", "< 2 ms", h["simMs"]["p99"] < 2)
row("headless: first frame", f"{h['firstFrameMs']:.0f} ms", "<= 1000 ms", h["firstFrameMs"] <= 1000)
row("headless: peak resident", f"{h['peakRssMb']} MB", "<= 150 MB", h["peakRssMb"] <= 150)
hour = load("hour")
a, b = hour["afterWarmup"], hour["atEnd"]
row("hour: resident 10 min -> 60 min", f"{a['rssMb']} -> {b['rssMb']} MB", "flat (+5%)", b["rssMb"] <= a["rssMb"] * 1.05)
row("hour: scene objects 10 -> 60 min", f"{a['objects']} -> {b['objects']}", "flat (+5%)", b["objects"] <= a["objects"] * 1.05)
row("hour: tracked things 10 -> 60 min", f"{a['tracked']} -> {b['tracked']}", "flat (+5%)", b["tracked"] <= a["tracked"] * 1.05)
names = {"S": "suburb", "W": "forest", "A": "army base"}
for key, label in names.items():
    d = load("drawn-" + key)
    seen = "/".join(d["themes"]) or "none"
    row(f"drawn, {label} (ran {seen}): median frame", f"{d['frameMs']['p50']:.1f} ms", "<= 16.7 ms", d["frameMs"]["p50"] <= 16.7)
    row(f"drawn, {label}: draw calls", str(d["drawCalls"]), "<= 150", d["drawCalls"] <= 150)
    row(f"drawn, {label}: triangles", str(d["triangles"]), "<= 60000", d["triangles"] <= 60000)
    row(f"drawn, {label}: peak resident", f"{d['peakRssMb']} MB", "<= 400 MB", d["peakRssMb"] <= 400)
    row(f"drawn, {label}: first frame", f"{d['firstFrameMs']:.0f} ms", "<= 1000 ms", d["firstFrameMs"] <= 1000)
d = load("drawn-dive")
row(f"drawn, dive ({d['diveSeconds']:.0f} s dived): median frame", f"{d['diveFrameMs']['p50']:.1f} ms", "<= 16.7 ms", d["diveFrameMs"]["p50"] <= 16.7 and d["diveSeconds"] > 0)
row("drawn, dive scene: draw calls", str(d["drawCalls"]), "<= 150", d["drawCalls"] <= 150)
row("drawn, dive scene: triangles", str(d["triangles"]), "<= 60000", d["triangles"] <= 60000)
c, o = load("build-clean"), load("build-one")
if c:
    row("clean build, 8 cores", f"{c['cleanSeconds']:.0f} s", "<= 600 s", c["cleanSeconds"] <= 600)
    row("one changed source file", f"{o['oneFileSeconds']:.0f} s", "<= 20 s", o["oneFileSeconds"] <= 20)
errors = sum(len(load(n)["errors"]) for n in ["headless", "hour", "drawn-S", "drawn-W", "drawn-A", "drawn-dive"])
row("errors logged", str(errors), "0", errors == 0)
width = max(len(r[0]) for r in rows)
for what, value, goal, verdict in rows:
    print(f"{what:<{width}}  {value:>16}  {goal:>12}  {verdict}")
PY
