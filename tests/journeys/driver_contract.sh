#!/usr/bin/env bash
# The driver's contract, end to end: flags, one JSON reply a line, the commands' shapes, the
# lock on the data folder, and a picture drawn off screen.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"

# A bad flag: one line, non-zero.
if "$driver" --bogus 2>"$work/err"; then fail "a bad flag was accepted"; fi
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "a bad flag printed more than one line"

echo '{"GameOpens": 3, "Volume": 0.5, "PlayerName": "Quill"}' >"$work/prefs.json"
replies="$(printf 'state\nstep 2\nstate\nprefs\nevents\nstats\nclock -60\nswipe up\nkey space\nnonsense\nstep x\ntap noSuchButton\nservice rewarded earn\nservice rewarded sing\nquit\n' |
    "$driver" --data-dir "$work/data" --seed 7 --now 2025-03-05T10:30:00 --prefs "$work/prefs.json" 2>"$work/log")"
[ "$(wc -l <<<"$replies")" -eq 15 ] || fail "expected 15 replies, got: $replies"
grep -q '"scene":"preloader"' <<<"$(line 1)" || fail "the game does not start at the preloader: $(line 1)"
grep -q '"scene":"main"' <<<"$(line 3)" || fail "the preloader did not hand over to main: $(line 3)"
grep -q '"GameOpens":3' <<<"$(line 4)" || fail "--prefs keys are missing: $(line 4)"
grep -q '"PlayerName":"Quill"' <<<"$(line 4)" || fail "--prefs texts are missing: $(line 4)"
grep -q '"errors":\[\]' <<<"$(line 5)" || fail "errors were logged: $(line 5)"
grep -q '"frames":' <<<"$(line 6)" || fail "stats lack frames: $(line 6)"
grep -q '"drawCalls":[1-9]' <<<"$(line 6)" || fail "headless stats count no draws: $(line 6)"
grep -q '"ok":false' <<<"$(line 10)" || fail "an unknown command succeeded"
grep -q '"ok":false' <<<"$(line 11)" || fail "a bad number succeeded"
grep -q '"error":"no button noSuchButton"' <<<"$(line 12)" || fail "tapping a missing button: $(line 12)"
grep -q '"ok":true' <<<"$(line 13)" || fail "the local rewarded video cannot be steered: $(line 13)"
grep -q '"ok":false' <<<"$(line 14)" || fail "an unknown outcome was accepted"
grep -q '"ok":true' <<<"$(line 15)" || fail "quit failed"

# A second copy on the same data folder is refused while the first runs.
mkfifo "$work/in"
"$driver" --data-dir "$work/data" <"$work/in" >/dev/null 2>&1 &
first=$!
exec 3>"$work/in"
sleep 0.5
if "$driver" --data-dir "$work/data" </dev/null >/dev/null 2>"$work/second"; then fail "a second copy was let in"; fi
grep -qi "data folder" "$work/second" || fail "the refusal does not say why: $(cat "$work/second")"
exec 3>&-
wait "$first"

# Off screen: a picture of the main scene.
reply="$(printf 'step 2\nshot %s\n' "$work/shot.png" | "$driver" --data-dir "$work/data2" --render 2>/dev/null | tail -1)"
if grep -q '"ok":true' <<<"$reply"; then
    [ -s "$work/shot.png" ] || fail "shot wrote no file"
else
    grep -qi "context\|EGL\|display" <<<"$reply" || fail "shot failed: $reply"
fi
echo "driver contract: 1 passed, 0 failed"
