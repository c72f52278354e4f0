#!/usr/bin/env bash
# The hub in the real game: an onboarded player gets the hub with its buttons, Play pressed twice
# starts one run, which a runner left alone loses; the back key asks before quitting; a player in
# the middle of the onboarding gets the first-run menu's tap-to-play, or at the crate and
# hoverboard lessons is forwarded to them; a brand-new player is sent into the first run by itself.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"

# Runs the commands on standard input with the given saved values.
play() {
    echo "$1" >"$work/prefs.json"
    "$driver" --data-dir "$work/data-$RANDOM$RANDOM" --seed 3 --prefs "$work/prefs.json" 2>>"$work/log"
}

replies="$(printf 'until MenuMain2New 10\nstep 4\nstate\ntap playButton\nstep 0.3\ntap playButton\nstep 6\nstate\nstep 40\nstate\nevents\n' |
    play "{$onboarded, \"Coins\": 123456789}")"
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

# The back key on the hub asks before quitting: NO keeps the hub, YES quits the game.
replies="$(printf 'until MenuMain2New 10\nstep 4\nkey escape\nstep 0.3\nstate\ntap noButton\nstep 0.3\nstate\nkey escape\nstep 0.3\ntap yesButton\nstate\n' |
    play "{$onboarded}")"
asked="$(line 5)"
grep -q '"ARE YOU SURE?"' <<<"$asked" || fail "the back key asked nothing: $asked"
grep -q '"Chad still needs your help!\\nAre you sure you want to quit?"' <<<"$asked" ||
    fail "the quit question does not name the character: $asked"
grep -q '"noButton","yesButton"' <<<"$asked" || fail "the quit question has no answers: $asked"
kept="$(line 8)"
grep -q '"screens":\["MenuMain2New"\]' <<<"$kept" || fail "NO left the hub: $kept"
grep -q 'ARE YOU SURE' <<<"$kept" && fail "the quit question stayed after NO: $kept"
grep -q '"playButton"' <<<"$kept" || fail "the hub's buttons did not come back after NO: $kept"
grep -q '"ok":true' <<<"$(line 11)" || fail "YES could not be pressed: $(line 11)"
[ -z "$(line 12)" ] || fail "the game went on after YES: $(line 12)"

# In the middle of the onboarding: the first-run menu offers Play and waits for it.
replies="$(printf 'until MenuMain 10\nstep 8\nstate\ntap playButton\nstep 5\nstate\n' |
    play '{"FirstPlay": 1, "OnboardingStage": 5}')"
grep -q '"buttons":\["playButton"\]' <<<"$(line 3)" || fail "no tap-to-play: $(line 3)"
grep -q '"state":"MainMenu"' <<<"$(line 3)" || fail "the run started without Play: $(line 3)"
grep -q '"state":"Playing"' <<<"$(line 6)" || fail "tap-to-play started no run: $(line 6)"

# Back at the crate lesson or the hoverboard lesson, the first-run menu forwards the player
# straight to the supply drop or to the item screen's boards, after its loading overlay.
replies="$(printf 'step 2\nstate\nstep 3\nstate\n' | play '{"FirstPlay": 1, "OnboardingStage": 9}')"
grep -q '"screens":\["MenuMain"\]' <<<"$(line 2)" || fail "the crate lesson skipped the loading: $(line 2)"
crates="$(line 4)"
grep -q '"screens":\["MenuMain","MenuSupplyDropNew"\]' <<<"$crates" || fail "no supply drop at the crate lesson: $crates"
grep -q '"Start unlocking your crate!"' <<<"$crates" || fail "the supply drop does not show the lesson: $crates"
grep -q '"tutorialStartUnlockButton"' <<<"$crates" || fail "the lesson's unlock cannot be pressed: $crates"
replies="$(printf 'step 5\nstate\n' | play '{"FirstPlay": 1, "OnboardingStage": 11}')"
boards="$(line 2)"
grep -q '"screens":\["MenuMain","MenuItemSelect"\]' <<<"$boards" || fail "no item screen at the hoverboard lesson: $boards"
grep -q '"Tap to upgrade!"' <<<"$boards" || fail "the item screen does not show the upgrade lesson: $boards"
grep -q '"onboardingUpgradeButton"' <<<"$boards" || fail "the lesson's upgrade cannot be pressed: $boards"

# A brand-new player: the first run starts by itself and the onboarding moves on.
replies="$(printf 'until MenuMain 10\nstep 10\nstate\nprefs\n' | play '{}')"
grep -q '"state":"Playing"' <<<"$(line 3)" || fail "the first run did not start by itself: $(line 3)"
grep -q '"OnboardingStage":2' <<<"$(line 4)" || fail "the onboarding did not move on: $(line 4)"
grep -q '"FirstPlay":1' <<<"$(line 4)" || fail "the first play was not saved: $(line 4)"
echo "ok"
