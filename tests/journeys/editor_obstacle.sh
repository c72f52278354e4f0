#!/usr/bin/env bash
# An obstacle and a dynamic switch of a shipped tile in the level editor: the tile's row opens on
# its obstacles and switch; a click on an obstacle's row opens the "Obstacle Inspector"; "]" steps
# the selected obstacle one lane right and "," turns it by 90 degrees, which the inspector shows;
# "Add Coin Set" gives the obstacle's row a "+" that opens on its new coin set; the switch's inspector
# links it to the first obstacle, which the saved tile then marks as linked, and the switch's
# row follows the link. EDITOR_ASSETS names another folder of built assets.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
assets=()
[ -n "${EDITOR_ASSETS:-}" ] && assets=(--assets "$EDITOR_ASSETS")

commands=(
    'step 2' 'tap Tiles' 'step 0.3' 'tap Search' 'type Switch And Door 1' 'step 0.3' 'tap Switch And Door 1'
    'step 0.2' 'tap Add To Workspace' 'step 1' 'tap X' 'step 0.3' 'tap +' 'step 0.3'
    'state'                                                    # 15: the tile's rows
    'tap Obstacle: SLIDING_DOOR_HORI_LEFT' 'step 1' 'key ]' 'key ,' 'step 0.2'
    'state'                                                    # 21: the obstacle's inspector
    'tap Add Coin Set' 'step 0.3'
    'state'                                                    # 24: its row, with a "+"
    'tap +' 'step 0.2'
    'state'                                                    # 27: opened on the coin set
    'tap DynamicSwitch: 2' 'step 0.5' 'tap SLIDING_DOOR_HORI_LEFT' 'step 0.2' 'tap BLOCK_GENERIC' 'step 0.2'
    'state'                                                    # 34: the switch linked to the first
    'tap Obstacle: BLOCK_GENERIC' 'step 0.5'
    'state'                                                    # 37: the first obstacle's inspector
    'tap Save' 'step 0.5'
)
replies="$(printf '%s\n' "${commands[@]}" |
    "$driver" --data-dir "$work/data" --seed 5 --editor --render "${assets[@]}" 2>>"$work/log")" ||
    fail "the driver failed: $(tail -5 "$work/log")"
for row in '"Obstacle: BLOCK_GENERIC"' '"Obstacle: SLIDING_DOOR_HORI_LEFT"' '"DynamicSwitch: 2"'; do
    grep -qF "$row" <<<"$(line 15)" || fail "no row $row under the tile: $(line 15 | head -c 600)"
done
grep -qF '"Obstacle Inspector"' <<<"$(line 21)" || fail "no obstacle inspector: $(line 21 | head -c 600)"
# The door starts at x 0: "]" takes it to the right lane; "," turns every node that shares the start.
grep -qF '"X:   1.5   Y:   0   Z:   8.2"' <<<"$(line 21)" || fail "] did not step the start: $(line 21)"
grep -qF '"X:   0   Y:   90   Z:   0"' <<<"$(line 21)" || fail ", did not turn the start: $(line 21)"
grep -qF '"+","Obstacle: SLIDING_DOOR_HORI_LEFT"' <<<"$(line 24)" || fail "no + on the obstacle's row: $(line 24)"
grep -qF '"Coin Set (0.00, 0.50, 0.00)"' <<<"$(line 24)" && fail "the coin set shows before the row opens"
grep -qF '"-","Obstacle: SLIDING_DOOR_HORI_LEFT","Coin Set (0.00, 0.50, 0.00)"' <<<"$(line 27)" ||
    fail "the obstacle's row did not open on its coin set: $(line 27)"
grep -qF '"Dynamic Switch Inspector"' <<<"$(line 34)" || fail "no switch inspector: $(line 34 | head -c 600)"
grep -qF '"DynamicSwitch: 0"' <<<"$(line 34)" || fail "the switch's row did not follow the link: $(line 34)"
grep -qF '"Obstacle Inspector"' <<<"$(line 37)" || fail "no inspector for the first obstacle: $(line 37)"
grep -qF '"Linked Obstacle?"' <<<"$(line 37)" || fail "the first obstacle's inspector has no link box: $(line 37)"
python3 - "$work/data/tempeditorfile_tiles.json" <<'PY' || fail "the saved tile does not hold the switch's link"
import json, sys
tile = next(t for t in json.load(open(sys.argv[1]))["Tiles"] if t["Name"] == "Switch And Door 1")
assert tile["DynamicSwitches"][0]["linkedObstacleIndex"] == 0, tile["DynamicSwitches"]
assert tile["Obstacles"][0]["linkedObstacle"] == "True", tile["Obstacles"][0]
PY
[ -s "$work/log" ] && grep -q 'ParentObjectToTile' "$work/log" && fail "a model was left off its tile"
echo "editor obstacle journey: ok"
