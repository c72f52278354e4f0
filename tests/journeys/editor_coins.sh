#!/usr/bin/env bash
# The contents of a tile in the editor: a new tile gets a power-up and a coin set from its
# inspector; they are listed under the tile, each opens its own inspector, "]" moves the selected
# set one lane right, "Curved" and "Coin Num Offset" change it (six coins, saved among the tile's
# coin locations); choosing Magnet renames the power-up's row, and its remove button takes it
# off the tile; the tile file keeps what is left.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
shot="${EDITOR_SHOT:-$work/coins.png}"

replies="$(printf '%s\n' 'step 3' 'tap New Tile' 'step 0.2' 'tap Create' 'step 1' \
    'tap + Coin Set' 'step 0.5' 'tap + Powerup' 'step 0.5' 'tap +' 'step 1' 'state' \
    'tap Coin Set (0.00, 0.50, 0.00)' 'step 0.5' 'state' 'key ]' 'step 0.2' 'state' \
    'tap Curved' 'step 0.2' 'tap Coin Num Offset' 'step 0.1' 'type 2' 'key return' 'step 0.5' 'state' \
    "shot $shot" 'tap Powerup: Random' 'step 0.5' 'tap Random' 'step 0.3' 'tap Magnet' 'step 1' 'state' \
    'tap Remove Powerup from Tile' 'step 0.5' 'state' 'tap Save' 'step 1' 'state' |
    "$driver" --data-dir "$work/data" --seed 5 --editor --render 2>>"$work/log")" || fail "the driver failed: $(tail -5 "$work/log")"
# The replies that answer "state", in order.
states="$(grep '"buttons"' <<<"$replies")"
state() { sed -n "${1}p" <<<"$states"; }

grep -qF '"Powerup: Random"' <<<"$(state 1)" || fail "no power-up row under the tile: $(state 1)"
grep -qF '"Coin Set (0.00, 0.50, 0.00)"' <<<"$(state 1)" || fail "no coin set row under the tile: $(state 1)"
for label in '"Coin Set Inspector"' '"Curved"' '"X Offset:"' '"Coin Num Offset:"' '"Remove Coin"'; do
    grep -qF "$label" <<<"$(state 2)" || fail "the coin set inspector lacks $label: $(state 2)"
done
grep -qF '"Coin Set (1.50, 0.50, 0.00)"' <<<"$(state 3)" || fail "] did not move the set one lane right: $(state 3)"
grep -qF '"Coin Set Inspector"' <<<"$(state 4)" || fail "the coin set inspector closed: $(state 4)"
grep -qF '"Powerup: Magnet"' <<<"$(state 5)" || fail "the power-up did not become a magnet: $(state 5)"
for label in '"Powerup Inspector"' '"Spawn Chance (%):"' '"Use Global Spawn Chance"' '"Remove Powerup from Tile"'; do
    grep -qF "$label" <<<"$(state 5)" || fail "the power-up inspector lacks $label: $(state 5)"
done
grep -qF '"Powerup: ' <<<"$(state 6)" && fail "the power-up is still on the tile: $(state 6)"
grep -qF '"Coin Set (1.50, 0.50, 0.00)"' <<<"$(state 6)" || fail "the coin set went with the power-up: $(state 6)"
[ -s "$shot" ] || fail "the screenshot is empty"
python3 - "$work/data/tempeditorfile_tiles.json" <<'PY' || fail "the saved tile is not as edited"
import json, sys
tiles = [t for t in json.load(open(sys.argv[1]))["Tiles"] if t.get("Name", "").startswith("New Tile")]
assert len(tiles) == 1, tiles
tile = tiles[0]
assert not tile.get("Powerups"), tile.get("Powerups")
sets = tile["CoinSetData"]
assert len(sets) == 1, sets
assert str(sets[0]["Curved"]) == "True" and str(sets[0]["CoinNumOffset"]) == "2", sets
assert sets[0]["Position"] == "1.50,0.50,0.00", sets
# Six coins of the set, and no others.
assert len(tile["CoinLocations"]) == 6, tile["CoinLocations"]
PY
echo "editor coins journey: ok"
