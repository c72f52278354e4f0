#!/usr/bin/env bash
# The level editor's shell: the driver starts the editor, which shows its toolbox and an empty
# workspace in a landscape window; "New Seg." opens the dialog that names a new segment, whose
# "Create" adds it to the workspace; the editor is drawn off screen into a picture. "Import" opens
# the file chooser in the data folder, and its "Cancel" closes it again.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
shot="${EDITOR_SHOT:-$work/editor.png}"

replies="$(printf 'step 3\nstate\ntap New Seg.\nstep 0.2\nstate\ntap Create\nstep 0.2\nstate\nshot %s\ntap Import\nstep 0.2\nstate\ntap Cancel\nstep 0.2\nstate\n' "$shot" |
    "$driver" --data-dir "$work/data" --seed 5 --editor --render 2>>"$work/log")" || fail "the driver failed: $(tail -5 "$work/log")"
grep -q '"scene":"Editor"' <<<"$(line 2)" || fail "the editor's scene is not showing: $(line 2)"
for button in '"New Seg."' '"New Tile"' '"Save"' '"Load"' '"Export"' '"Segments"' '"Tiles"' '"Test"' '"Logs"' '"NUKE"'; do
    grep -qF "$button" <<<"$(line 2)" || fail "no toolbox button $button: $(line 2)"
done
grep -q 'Add a new Segment / Tile to the workspace to get started.' <<<"$(line 2)" || fail "no empty-workspace hint: $(line 2)"
grep -q '"ok":true' <<<"$(line 3)" || fail "New Seg. could not be pressed: $(line 3)"
grep -qF '"Create"' <<<"$(line 5)" || fail "the new-segment dialog did not open: $(line 5)"
grep -q '"ok":true' <<<"$(line 6)" || fail "Create could not be pressed: $(line 6)"
grep -qE '"New Segment [0-9]+"' <<<"$(line 8)" || fail "the new segment is not in the workspace: $(line 8)"
grep -q 'Add a new Segment / Tile' <<<"$(line 8)" && fail "the workspace still looks empty: $(line 8)"
grep -q '"ok":true' <<<"$(line 9)" || fail "no screenshot: $(line 9)"
[ -s "$shot" ] || fail "the screenshot is empty"
grep -qF 'Choose JSON File' <<<"$(line 12)" || fail "the file chooser did not open: $(line 12)"
grep -qF 'tempeditorfile_tiles.json' <<<"$(line 12)" || fail "the chooser does not list the working files: $(line 12)"
grep -qF '"Import"' <<<"$(line 12)" && fail "Import shows while the chooser is open: $(line 12)"
grep -qF 'Choose JSON File' <<<"$(line 15)" && fail "Cancel left the chooser open: $(line 15)"
grep -qF '"Import"' <<<"$(line 15)" || fail "Import did not come back: $(line 15)"
echo "editor shell journey: ok"
