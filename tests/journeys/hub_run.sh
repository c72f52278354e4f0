#!/usr/bin/env bash
# The hub in the real game: an onboarded player gets the hub with its buttons, Play pressed twice
# starts one run, which a runner left alone loses; a player in the middle of the onboarding gets
# the first-run menu's tap-to-play; a brand-new player is sent into the first run by itself.
set -euo pipefail
driver="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Runs the commands on standard input with the given saved values.
play() {
    echo "$1" >"$work/prefs.json"
    "$driver" --data-dir "$work/data-$RANDOM$RANDOM" --seed 3 --prefs "$work/prefs.json" 2>>"$work/log"
}

replies="$(printf 'until MenuMain2New 10\nstep 4\nstate\ntap playButton\nstep 0.3\ntap playButton\nstep 6\nstate\nstep 40\nstate\nevents\n' |
    play '{"CompletedTutorial": 1, "OnboardingStage": 14, "FirstPlay": 1, "Coins": 123456789}')"
line() { sed -n "${1}p" <<<"$replies"; }
hub="$(line 3)"
for button in playButton charactersButton shopButton careerButton hamburgerButton legendaryCrateButton; do
    grep -q "\"$button\"" <<<"$hub" || fail "the hub lacks $button: $hub"
done
grep -q '"screens":\["MenuMain2New"\]' <<<"$hub" || fail "an onboarded player did not get the hub: $hub"
grep -q '"ok":false' <<<"$(line 6)" || fail "Play could be pressed again while the character walked off"
grep -q '"state":"Playing"' <<<"$(line 8)" || fail "Play started no run: $(line 8)"
grep -q '"playerState":"Dead"' <<<"$(line 10)" || fail "a runner left alone survived: $(line 10)"
runs="$(grep -o '"Run_Event":"Started"' <<<"$(line 11)" | wc -l)"
[ "$runs" -eq 1 ] || fail "Play pressed twice started $runs runs"
grep -q '"errors":\[\]' <<<"$(line 11)" || fail "errors were logged: $(line 11)"

# In the middle of the onboarding: the first-run menu offers Play and waits for it.
replies="$(printf 'until MenuMain 10\nstep 8\nstate\ntap playButton\nstep 5\nstate\n' |
    play '{"FirstPlay": 1, "OnboardingStage": 5}')"
grep -q '"buttons":\["playButton"\]' <<<"$(line 3)" || fail "no tap-to-play: $(line 3)"
grep -q '"state":"MainMenu"' <<<"$(line 3)" || fail "the run started without Play: $(line 3)"
grep -q '"state":"Playing"' <<<"$(line 6)" || fail "tap-to-play started no run: $(line 6)"

# A brand-new player: the first run starts by itself and the onboarding moves on.
replies="$(printf 'until MenuMain 10\nstep 10\nstate\nprefs\n' | play '{}')"
grep -q '"state":"Playing"' <<<"$(line 3)" || fail "the first run did not start by itself: $(line 3)"
grep -q '"OnboardingStage":2' <<<"$(line 4)" || fail "the onboarding did not move on: $(line 4)"
grep -q '"FirstPlay":1' <<<"$(line 4)" || fail "the first play was not saved: $(line 4)"
echo "ok"
