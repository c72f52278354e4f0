#!/usr/bin/env bash
# From an idea to a play-test: in the level editor a new segment (in every main theme) gets a run
# tile with an obstacle, a dynamic switch linked to it and a coin set; it is saved and marked for
# testing; Test plays it; a runner left alone reaches the new tile and is stopped by that obstacle;
# declining the revive, the end-of-run screen, the start menu and its editor button lead back to
# the editor, which has the segment again. The player's own save is untouched.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
onboarded_prefs '"RunsDone": 5, "Coins": 1234'

coproc EDITOR { "$driver" --data-dir "$work/data" --seed 5 --prefs "$work/prefs.json" --editor 2>>"$work/log"; }
say() {
    echo "$1" >&"${EDITOR[1]}"
    IFS= read -r -t 60 reply <&"${EDITOR[0]}" || fail "the driver stopped at '$1': $(tail -5 "$work/log")"
    grep -q '"ok":false' <<<"$reply" && fail "'$1': $reply"
    return 0
}
run() { for c in "$@"; do say "$c"; done; }
field() { python3 -c "import json,sys; d=json.load(sys.stdin); print((d.get('run') or {}).get('$1',''))" <<<"$reply"; }

run 'step 3' 'tap New Seg.' 'step 0.2' 'tap Create' 'step 0.3' 'state'
segment="$(grep -oE '"New Segment [0-9]+"' <<<"$reply" | head -1 | tr -d '"')"
[ -n "$segment" ] || fail "no new segment: $reply"
run 'tap ArmyBase location' 'tap Suburb location' 'tap Forest location' 'step 0.1'
run 'tap Create New Tile' 'step 0.3' 'tap Create' 'step 1' 'state'
tile="$(grep -oE '"New Tile [0-9]+"' <<<"$reply" | head -1 | tr -d '"')"
[ -n "$tile" ] || fail "the segment has no new tile: $reply"
run "tap $tile" 'step 1' 'tap StartTile' 'step 0.2' 'tap Run' 'step 1'
run 'tap + Obstacle' 'step 0.5' 'tap + Dynamic Switch' 'step 0.5' 'tap + Coin Set' 'step 0.5' 'tap +' 'step 0.3'
# One obstacle: the switch's link is already its index, and the obstacle's own box marks it linked.
run 'tap Obstacle: BARREL_ROLLING' 'step 0.5' 'tap Linked Obstacle?#1' 'step 0.2' 'state'
grep -qF '"DynamicSwitch: 0"' <<<"$reply" || fail "no switch under the tile: $reply"
grep -qF '"Coin Set (' <<<"$reply" || fail "no coin set under the tile: $reply"
run 'tap Save' 'step 0.5' 'state'
grep -qF 'saved successfully' <<<"$reply" || fail "the save did not say so: $reply"
saved="$work/data/tempeditorfile_segments.json"
grep -qF "\"$segment\"" "$saved" || fail "the working segments lack $segment"
grep -qF "\"$tile\"" "$work/data/tempeditorfile_tiles.json" || fail "the working tiles lack $tile"
python3 - "$work/data/tempeditorfile_tiles.json" "$tile" <<'PY' || fail "the saved obstacle is not linked"
import json, sys
tile = next(t for t in json.load(open(sys.argv[1]))["Tiles"] if t["Name"] == sys.argv[2])
assert tile["Obstacles"][0]["linkedObstacle"] == "True", tile["Obstacles"]
PY
run 'tap Thanks mate :)' 'step 0.2' 'tap Segments' 'step 0.3' 'tap Search' "type $segment" 'step 0.3' "tap Test $segment" 'step 0.2'

# Test saves the mark and plays the working files.
run 'tap Test' 'step 2' 'state'
grep -q '"scene":"TestingEnvironment"' <<<"$reply" || fail "Test opened no play-test: $reply"
grep -qF "\"Name\": \"$segment\"" "$saved" && grep -A1 "\"Name\": \"$segment\"" "$saved" | grep -qF '"ShouldTest": "True"' ||
    fail "the segment was not saved marked for testing"
run 'step 6' 'tap TapToPlay' 'step 5'
met=""
for _ in $(seq 40); do
    run 'step 0.5' 'state'
    if [ "$(field playerState)" = "Dead" ]; then
        met="$(field segment)/$(field tile)"
        break
    fi
done
[ "$met" = "$segment/$tile" ] || fail "the runner was not stopped on the new tile (at '$met'): $reply"
grep -q 'KILL PLAYER. ObjectHit = Tag:\[Obstacle\], Name:\[barrel\]' "$work/log" || fail "the barrel did not stop the runner"

run 'until REMenuResurrection 10' 'tap TapToSkip' 'step 5' 'state'
grep -q '"REMenuDeath"\]' <<<"$reply" || fail "no end-of-run screen: $reply"
run 'tap HomeButton' 'step 1' 'tap Settings' 'step 0.3' 'tap yesButton' 'step 2' 'state'
grep -q '"scene":"Editor"' <<<"$reply" || fail "the play-test did not return to the editor: $reply"
run 'tap Segments' 'step 0.3' 'tap Search' "type $segment" 'step 0.3' 'state'
grep -qF "\"$segment\"" <<<"$reply" || fail "the editor came back without $segment: $reply"
run 'prefs'
grep -q '"Coins":1234,' <<<"$reply" || fail "the play-test touched the player's coins: $reply"
echo quit >&"${EDITOR[1]}"
wait "$EDITOR_PID" 2>/dev/null || true
echo "editor play-test journey: ok"
