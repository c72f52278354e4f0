#!/usr/bin/env bash
# A play-test of the editor's working files (here the shipped catalogue): the start menu leads
# into a run under the play-test HUD; P pauses and resume brings the pause button back after the
# countdown; a runner left alone is offered the free revive, and declining it ends at the
# play-test's own end-of-run screen, whose home button leads back to the start menu, and from
# there the editor button returns to the level editor. The player's real save is left as it was.
# A segment marked "ShouldTest" is then the one the run plays, and the editor's Test button leads
# into a play-test and back.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
levels="$(dirname "$driver")/../assets/levels"

mkdir -p "$work/data"
cp "$levels/tempeditorfile_tiles.json" "$levels/tempeditorfile_segments.json" "$work/data/"
onboarded_prefs '"RunsDone": 5, "Coins": 1234'

replies="$(printf '%s\n' 'step 0.1' 'state' 'step 6' 'tap TapToPlay' 'step 4.5' 'state' 'key p' 'step 0.5' 'state' \
    'tap ResumeButton' 'step 3' 'state' 'until REMenuResurrection 120' 'tap TapToSkip' 'step 5' 'state' 'prefs' \
    'tap HomeButton' 'step 1' 'state' 'events' 'tap Settings' 'step 0.3' 'tap yesButton' 'step 1' 'state' 'prefs' |
    "$driver" --data-dir "$work/data" --seed 5 --prefs "$work/prefs.json" --playtest 2>>"$work/log")" ||
    fail "the driver stopped: $(tail -3 "$work/log")"

grep -q '"scene":"TestingEnvironment"' <<<"$(line 2)" || fail "no play-test scene: $(line 2)"
grep -q '"screens":\["REMenuMain2"\]' <<<"$(line 2)" || fail "the start menu did not show: $(line 2)"
grep -q '"state":"Playing"' <<<"$(line 6)" || fail "tap to play started no run: $(line 6)"
grep -q '"REMenuPlay"\]' <<<"$(line 6)" || fail "the play-test HUD is not on top: $(line 6)"
grep -q 'Tile Name:' <<<"$(line 6)" || fail "the HUD does not tell the tile: $(line 6)"
grep -q '"REMenuPause"\]' <<<"$(line 9)" || fail "P did not pause: $(line 9)"
grep -q '"state":"Pause"' <<<"$(line 9)" || fail "the run went on under the pause menu: $(line 9)"
grep -q '"state":"Playing"' <<<"$(line 12)" || fail "resume did not restart the run: $(line 12)"
grep -q '"PauseButton"' <<<"$(line 12)" || fail "resuming did not bring the pause button back: $(line 12)"
grep -q '"ok":true' <<<"$(line 13)" || fail "no revive prompt for a runner left alone: $(line 13)"
grep -q '"REMenuDeath"\]' <<<"$(line 16)" || fail "declining did not end at the end-of-run screen: $(line 16)"
grep -q '"PlayButton"' <<<"$(line 16)" || fail "the end-of-run screen offers no play again: $(line 16)"
grep -q '"Coins":1234,' <<<"$(line 17)" || fail "the test run touched the real save's coins: $(line 17)"
grep -q '"RunsDone":5,' <<<"$(line 17)" || fail "the test run touched the real save's runs: $(line 17)"
grep -q '"screens":\["REMenuMain2"\]' <<<"$(line 20)" || fail "home did not lead to the start menu: $(line 20)"
grep -q '"errors":\[\]' <<<"$(line 21)" || fail "errors were logged: $(line 21)"
grep -q '"scene":"Editor"' <<<"$(line 26)" || fail "the start menu's editor button did not return: $(line 26)"
grep -q '"Coins":1234,' <<<"$(line 27)" || fail "the real save changed on the way back: $(line 27)"

# "ShouldTest": with one segment marked, the run's main-theme segments are that one.
python3 - "$levels/tempeditorfile_segments.json" "$work/marked/tempeditorfile_segments.json" <<'PY'
import json, os, sys
doc = json.load(open(sys.argv[1]))
for segment in doc["Segments"]:
    if segment["Name"] == "BASE-WATCHTOWERS":
        segment["ShouldTest"] = "True"
os.makedirs(os.path.dirname(sys.argv[2]), exist_ok=True)
json.dump(doc, open(sys.argv[2], "w"), indent=2)
PY
cp "$levels/tempeditorfile_tiles.json" "$work/marked/"
replies="$(printf '%s\n' 'step 6' 'tap TapToPlay' 'step 12' 'state' |
    "$driver" --data-dir "$work/marked" --seed 7 --prefs "$work/prefs.json" --playtest 2>>"$work/log")" ||
    fail "the driver stopped: $(tail -3 "$work/log")"
grep -q '"segment":"BASE-WATCHTOWERS"' <<<"$(line 4)" || fail "the marked segment was not the one played: $(line 4)"

# From the editor and back: its Test button starts the play-test, whose buttons the driver
# presses as in any screen of the game; the pause menu's editor button returns.
replies="$(printf '%s\n' 'step 3' 'tap Test' 'step 7' 'tap TapToPlay' 'step 6' 'state' 'key p' 'step 0.5' \
    'tap SettingsButton' 'step 0.3' 'tap yesButton' 'step 1' 'state' 'events' |
    "$driver" --data-dir "$work/editor" --seed 5 --prefs "$work/prefs.json" --editor --size 1280x800 \
        2>>"$work/log")" || fail "the driver stopped: $(tail -3 "$work/log")"
grep -q '"ok":true' <<<"$(line 4)" || fail "tap to play was not pressed in a play-test from the editor: $(line 4)"
grep -q '"state":"Playing"' <<<"$(line 6)" || fail "the editor's test started no run: $(line 6)"
grep -q '"scene":"Editor"' <<<"$(line 13)" || fail "the pause menu's editor button did not return: $(line 13)"
grep -q '"errors":\[\]' <<<"$(line 14)" || fail "errors were logged: $(line 14)"
echo "ok"
