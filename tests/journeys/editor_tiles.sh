#!/usr/bin/env bash
# Tiles and segments in the level editor: a new segment gets a new tile from its inspector; the
# tile, selected in the hierarchy, shows its model's polygons, takes another type, gets an
# obstacle and a coin set that appear under its row, and stays in its segment when the removal
# is answered "No". The inspectors are drawn off screen into pictures.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
shots="${EDITOR_SHOTS:-$work}"

coproc EDITOR { "$driver" --data-dir "$work/data" --seed 5 --editor --render 2>>"$work/log"; }
say() {
    echo "$1" >&"${EDITOR[1]}"
    IFS= read -r reply <&"${EDITOR[0]}" || fail "the driver stopped at '$1': $(tail -5 "$work/log")"
}
state() { say state; }

say "step 3"
say "tap New Seg."; say "step 0.2"; say "tap Create"; say "step 0.3"
state
grep -qF '"Segment Inspector"' <<<"$reply" || fail "the new segment's inspector is not showing: $reply"
for label in '"Main Locations:"' '"SubLocation:"' '"Min Spawn:"' '"Max Spawn:"' '"Create New Tile"' \
    '"Add Existing Tile"' '"Remove Segment From Workspace"' '"Editor Use Only:"'; do
    grep -qF "$label" <<<"$reply" || fail "the segment inspector has no $label: $reply"
done
say "tap Suburb location"; say "step 0.1"
say "shot $shots/segment_inspector.png"

say "tap Create New Tile"; say "step 0.3"; say "tap Create"; say "step 1"
state
tile="$(grep -oE '"New Tile [0-9]+"' <<<"$reply" | head -1 | tr -d '"')"
[ -n "$tile" ] || fail "the segment has no new tile: $reply"
say "tap $tile"; say "step 1"
state
grep -qF '"Tile Inspector"' <<<"$reply" || fail "the tile's inspector is not showing: $reply"
grep -qE '"Scenery: [1-9][0-9]*"' <<<"$reply" || fail "the tile's model has no polygons: $reply"
grep -qF '"Remove Tile From Segment"' <<<"$reply" || fail "a segment's tile offers no removal from it: $reply"

say "tap StartTile"; say "step 0.2"; say "tap Run"; say "step 1"
say "tap + Obstacle"; say "step 0.5"; say "tap + Coin Set"; say "step 0.5"
say "tap +"; say "step 0.5" # the tile's row: the segment's shows "-"
state
grep -qF '"Run"' <<<"$reply" || fail "the type did not change: $reply"
grep -qF '"Obstacle: ' <<<"$reply" || fail "the obstacle is not under the tile's row: $reply"
grep -qF '"Coin Set (' <<<"$reply" || fail "the coin set is not under the tile's row: $reply"
say "tap $tile"; say "step 0.5"
say "shot $shots/tile_inspector.png"

say "tap Remove Tile From Segment"; say "step 0.3"
state
grep -qF 'Are you sure you want to remove this tile from the segment?' <<<"$reply" ||
    fail "the removal did not ask: $reply"
say "tap No"; say "step 0.3"
state
grep -qF "\"$tile\"" <<<"$reply" || fail "No took the tile out of its segment: $reply"
echo "editor tiles journey: ok"
